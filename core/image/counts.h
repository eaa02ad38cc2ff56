#pragma once
// How many of each part the hub has, as its configuration image holds them. The image's
// records are sized by the hub, not by these numbers, so each count is checked against
// its record below: a count can never disagree with the layout.
#include <type_traits>

#include "core/image/flash.h"

// Buttons 0..9: the round buttons first, then the two small buttons, then the two side
// keys. Only the round buttons blink; the round and the small buttons carry LEDs, the
// side keys a key alone.
inline constexpr int kRoundButtons = 6;
inline constexpr int kSmallButtons = 2;
inline constexpr int kSideKeys = 2;
inline constexpr int kLedButtons = kRoundButtons + kSmallButtons;
inline constexpr int kButtons = kLedButtons + kSideKeys;
// The blink effects reply carries the first five round buttons' effects; the sixth's is
// sent but never read.
inline constexpr int kReadEffectButtons = 5;
// Light, Green, Orange, Red; every mode but Light has a blink effect.
inline constexpr int kLedModes = 4;
inline constexpr int kEffectModes = kLedModes - 1;

inline constexpr int kRotarySwitches = 2;
// Positions of each switch; the image holds the left switch's first.
inline constexpr int kRotaryPositions = 8;
inline constexpr int kExtraLeds = 4;

// The RPM light map: one row per threshold, one column per shift light.
inline constexpr int kRpmRows = 10;
inline constexpr int kRpmColumns = 9;

// The keys of the emulated Haltech keypad, codes 0..14.
inline constexpr int kKeypadKeys = 15;

inline constexpr int kNames = 28;
inline constexpr int kNameBytes = 50;

static_assert(kReadEffectButtons <= kRoundButtons);
static_assert(std::extent_v<decltype(S_Haltech::button)> == kButtons);
static_assert(std::extent_v<decltype(SHButtonData::led)> == kLedModes);
static_assert(std::extent_v<decltype(SHButtonData::effect)> == kEffectModes);
static_assert(std::extent_v<decltype(S_Haltech::key_extra)> == kRotarySwitches * kRotaryPositions);
static_assert(std::extent_v<decltype(S_Haltech::extra_led)> == kExtraLeds);
static_assert(std::extent_v<decltype(SVantor_Flash::rpm_map)> == kRpmRows * kRpmColumns);
static_assert(std::extent_v<decltype(SVantor_Flash::rpm_interval)> == kRpmRows);
static_assert(std::extent_v<decltype(SVantor_Flash::names), 0> == kNames);
static_assert(std::extent_v<decltype(SVantor_Flash::names), 1> == kNameBytes);
