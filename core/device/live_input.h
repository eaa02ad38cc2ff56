#pragma once
// The hub's live input report (command 19): its keypad's lamps and keys and the engine
// speed, sent on its own while it is connected.
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/device/hid_data.h"

inline constexpr std::size_t kInputEntries = 83;
using LiveInput = std::array<std::int32_t, kInputEntries>;

// Entries of the live input as the screens read them.
inline constexpr std::size_t kLampEntries = 45;    // key k: 3k green, 3k + 1 orange, 3k + 2 red
inline constexpr std::size_t kKeysLowEntry = 45;   // bit k: key k (0..7) pressed
inline constexpr std::size_t kKeysHighEntry = 46;  // bit k - 8: key k (8..14) pressed
inline constexpr std::size_t kRpmLowEntry = 48;
inline constexpr std::size_t kRpmHighEntry = 49;

// Copies the values a live input report carries into `input` and returns true; any
// other report changes nothing. The report names its count itself (arg16 + 6); only the
// 52 values a report can carry are taken, however many it claims.
bool ApplyLiveInput(const HidData_t& report, LiveInput& input);
