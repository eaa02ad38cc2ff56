/*
 * Builds a test configuration by overwriting DefaultFlash() with values computed from the indices,
 * so neighbouring entries differ and a shifted copy shows up in a comparison.
 */
#pragma once
// A setup that uses every field with a value of its own, all inside their domains.
#include <cstring>

#include "core/image/flash.h"

inline SVantor_Flash FullSetup()
{
    SVantor_Flash image = DefaultFlash();
    S_Haltech& haltech = image.haltech;
    haltech.hmode = 1;
    image.led_brightness = 50;
    image.button_brightness = 201;
    image.keil_reset = 0;
    for (int k = 0; k < 10; ++k) {
        // Buttons 0 to 8 take 14 down to 6; button 9 breaks the run with 16.
        haltech.button[k].key = static_cast<std::uint8_t>(k == 9 ? 16 : 14 - k);
        for (int m = 0; m < 3; ++m)
            haltech.button[k].effect[m] = static_cast<std::uint8_t>((k + m) % 2);
        for (int m = 0; m < 4; ++m) {
            // The hue wraps to stay within 0 to 359: k = 0, m = 0 gives 359, and m = 1 gives 366 %
            // 360 = 6.
            haltech.button[k].led[m] = {static_cast<std::uint16_t>((k * 40 + m * 7 + 359) % 360),
                                        static_cast<std::uint8_t>(k * 10 + m),
                                        static_cast<std::uint8_t>(100 - k - m)};
        }
    }
    for (int p = 0; p < 16; ++p)
        haltech.key_extra[p] = static_cast<std::uint8_t>(p == 15 ? 16 : (p * 3 + 1) % 15);
    for (int e = 0; e < 4; ++e)
        haltech.extra_led[e] = {static_cast<std::uint16_t>(359 - e), static_cast<std::uint8_t>(100 - e), 100};
    // Falling from the top row, as the studio keeps them, from the highest the hub holds.
    for (int r = 0; r < 10; ++r) {
        // Row 1 gets 8007 and row 9 gets 7.
        const std::uint16_t threshold = r == 0 ? 65535 : static_cast<std::uint16_t>(1000 * (9 - r) + 7);
        // Copying bytes to the row's offset, two per row, needs no aligned 16-bit access.
        std::memcpy(ImageBytes(image) + offsetof(SVantor_Flash, rpm_interval) + 2 * r, &threshold, 2);
    }
    image.rpm_interval_extra = 10;
    for (int e = 0; e < 90; ++e) {
        image.rpm_map[e] = {static_cast<std::uint16_t>(e * 4), static_cast<std::uint8_t>(e % 101),
                            static_cast<std::uint8_t>((e * 7) % 101)};
    }
    std::strcpy(image.factory.user_name, "Team Blue");
    return image;
}
