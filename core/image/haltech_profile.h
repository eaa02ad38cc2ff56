#pragma once
// The Haltech default profile a hub gets after a firmware update: the same four colours
// on every button LED, white extra LEDs, keypad mode A, and key codes in order (the key
// codes are only sent, never stored; the full read that follows brings them back).
#include "core/image/counts.h"
#include "core/image/flash.h"

inline constexpr SLedData kProfileWhite{0, 0, 100};
// Light, Green, Orange, Red.
inline constexpr SLedData kProfileButtonLeds[kLedModes] = {
    {0, 0, 100}, {90, 100, 100}, {45, 100, 100}, {0, 100, 100}};

// Stores the profile's colours of the buttons with LEDs in the image (extra LEDs and mode
// apart, since the reset sequence stores those one by one as it sends them).
void ApplyProfileButtonLeds(SVantor_Flash& image);
