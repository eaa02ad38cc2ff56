/*
 * Builds the start-up image from zeroed bytes, for the global's initialisation and for each later
 * reset.
 */
#include "core/image/flash.h"

#include <cstring>

SVantor_Flash DefaultFlash()
{
    SVantor_Flash image{};
    image.led_brightness = 255;
    image.button_brightness = 255;
    std::memcpy(image.factory.reserved1, &kReserved1, sizeof kReserved1);
    return image;
}

SVantor_Flash flash = DefaultFlash();

void ResetFlash()
{
    flash = DefaultFlash();
}
