#pragma once
// How the screens reach an image field from what is selected: the settings panel's
// element number `index`, the LED mode, the rotary position, the RPM map cell. Each rule
// returns nullptr for a selection that names no such field, so a stray number never
// reaches a neighbouring field.
#include <cstdint>

#include "core/image/flash.h"

// index 13..22: the key code of button index - 13.
std::uint8_t* ButtonKey(SVantor_Flash& image, int index);
// index 13..18 and led_mode 1..3 (Green, Orange, Red): that mode's blink effect.
std::uint8_t* ButtonEffect(SVantor_Flash& image, int index, int led_mode);
// index 13..20 and led_mode 0..3: the colour of button index - 13 in that mode.
SLedData* ButtonLed(SVantor_Flash& image, int index, int led_mode);
// index 31..34: extra LED index - 31.
SLedData* ExtraLed(SVantor_Flash& image, int index);
// keyboard_id 0..15: the key code of a rotary position (0..7 left, 8..15 right).
std::uint8_t* RotaryKey(SVantor_Flash& image, int keyboard_id);
// row 0..9, column 0..8 of the RPM light map.
SLedData* RpmCell(SVantor_Flash& image, int row, int column);

// The colour the LED write command sends: LED number 0..7 with led_mode 0..3 is a
// button colour, 18..21 an extra LED (any led_mode). Other numbers name no colour.
SLedData* HledColour(SVantor_Flash& image, int led_number, int led_mode);
