/*
 * Overwrites all four mode colours of buttons 0..7, leaving their keys and effects alone.
 */
#include "core/image/haltech_profile.h"

void ApplyProfileButtonLeds(SVantor_Flash& image)
{
    for (int k = 0; k < kLedButtons; ++k)
        for (int m = 0; m < kLedModes; ++m)
            image.haltech.button[k].led[m] = kProfileButtonLeds[m];
}
