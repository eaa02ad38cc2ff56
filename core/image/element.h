#pragma once
// What an element number of the settings panel (`index`) stands for: which kind of hub
// element it is, which colour the editing screens work on, and which LED number the LED
// write command names for it. Each rule answers "none" for a number that names no such
// thing, so a stray number never reaches a neighbouring field or LED.
#include <cstdint>
#include <optional>

#include "core/image/counts.h"
#include "core/image/flash.h"

enum class ElementKind { none, round_button, small_button, side_key, rotary_switch, extra_led, rpm_strip };

// The numbers that start each run of elements; the commands name the elements by them.
// The buttons run in the image's order, so element kFirstButton + k is button k.
inline constexpr int kFirstButton = 13;
inline constexpr int kFirstSmallButton = kFirstButton + kRoundButtons;
inline constexpr int kFirstSideKey = kFirstSmallButton + kSmallButtons;
inline constexpr int kLeftRotarySwitch = kFirstSideKey + kSideKeys;
inline constexpr int kRightRotarySwitch = kLeftRotarySwitch + 1;
inline constexpr int kFirstExtraLed = 31;
inline constexpr int kRpmStrip = 46;
static_assert(kRightRotarySwitch == kLeftRotarySwitch + kRotarySwitches - 1);
static_assert(kRightRotarySwitch < kFirstExtraLed);

// 13..18 round buttons, 19..20 small buttons, 21..22 side keys, 23..24 rotary switches,
// 31..34 extra LEDs, 46 the RPM strip; every other number (0 included) is none.
ElementKind KindOf(int index);

// The colour the settings panel, the LED colour panel and the palette edit for `index`
// in LED mode `led_mode`: led[led_mode] of a round or small button (led_mode 0..3), the
// extra LED whatever led_mode says (an extra LED has mode 0 only). Side keys carry a key
// and no light, so they have no working colour, nor do the rotary switches and the strip.
SLedData* WorkingColour(SVantor_Flash& image, int index, int led_mode);

// The LED number the LED write command sends for `index`: index - 13, that is 0..7 for
// the round and small buttons and 18..21 for the extra LEDs. Nothing else has an LED.
std::optional<int> LedNumber(int index);

// The LED mode the LED write command sends with it: an extra LED always goes as mode 0.
int LedModeSent(int index, int led_mode);

// The key code entry a click in a key selector assigns: `key` of button index - 13 for
// the buttons and side keys (13..22), rotary position `keyboard_id` (0..15) for either
// rotary switch (23, 24), whose panel shows both switches' selectors at once.
std::uint8_t* AssignedKey(SVantor_Flash& image, int index, int keyboard_id);
