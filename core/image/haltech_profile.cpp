/*
 * Overwrites button colours only; keys and effects keep their values.
 */
#include "core/image/haltech_profile.h"

void ApplyProfileButtonLeds(SVantor_Flash& image)
{
    for (int k = 0; k < kProfileLedButtons; ++k)
        for (int m = 0; m < 4; ++m)
            image.haltech.button[k].led[m] = kProfileButtonLeds[m];
}
