#pragma once
// What the settings panel shows of the live input: the Haltech keypad's 15 keys and
// 45 lamps, and the engine speed.
#include <array>
#include <cstdint>

#include "core/device/live_input.h"
#include "core/image/counts.h"

// Three lamps a key: green, orange, red.
static_assert(kLampEntries == std::size_t{3} * kKeypadKeys);

struct KeypadState {
    std::array<std::int32_t, kKeypadKeys> key_data;   // 1 = key j pressed
    std::array<std::int32_t, kLampEntries> led_data;  // non-zero = lamp lit, 3k + c of key k
    bool operator==(const KeypadState&) const = default;
};

struct LiveView {
    KeypadState keypad;
    int engine_speed;  // revolutions per minute
    bool operator==(const LiveView&) const = default;
};

// Entries 0..44 are the lamps as they stand, bit k % 8 of entry 45 + k / 8 is key k (bit 7
// of entry 46 and entry 47 mean nothing here), entries 49:48 the engine speed.
LiveView DecodeLiveInput(const LiveInput& input);
