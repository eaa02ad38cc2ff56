#pragma once
// The items of the command set: the subcommand that names what a read (group 17) or a
// write (group 18) request carries, and the one item of identification (group 20). The
// commands, the simulated hub and the tests all name the items by these.
#include <algorithm>
#include <array>
#include <cstdint>

#include "core/image/counts.h"

namespace item {
inline constexpr std::uint8_t kLedColourA = 1;  // function colours A, then both brightnesses
inline constexpr std::uint8_t kFunction = 2;
inline constexpr std::uint8_t kBrightness = 3;  // write only
inline constexpr std::uint8_t kCar = 4;
inline constexpr std::uint8_t kName = 5;
inline constexpr std::uint8_t kCan = 6;
inline constexpr std::uint8_t kLedColourB = 7;  // read only: the second half of kLedColourA
inline constexpr std::uint8_t kRpmMap = 8;
inline constexpr std::uint8_t kRpmInterval = 9;
inline constexpr std::uint8_t kUserName = 16;
inline constexpr std::uint8_t kDistributor = 17;
inline constexpr std::uint8_t kKeilReset = 20;
inline constexpr std::uint8_t kKey = 21;
inline constexpr std::uint8_t kHled = 22;
inline constexpr std::uint8_t kHEffect = 23;
inline constexpr std::uint8_t kHMode = 24;
inline constexpr std::uint8_t kHaltechEnable = 25;
// Group 20.
inline constexpr std::uint8_t kDeviceId = 1;
}  // namespace item

// The RPM map travels in 7 chunks of 13 colours, the last with the 12 left over: chunk k
// carries map entries 13k onwards.
inline constexpr int kRpmChunks = 7;
inline constexpr int kRpmChunkColours = 13;
// The hub gets this long after each write of these, in the Haltech reset, a setup load
// and the RPM editor alike.
inline constexpr std::uint32_t kKeyPauseMs = 10;
inline constexpr std::uint32_t kEffectPauseMs = 10;
inline constexpr std::uint32_t kLedPauseMs = 20;
inline constexpr std::uint32_t kSettingPauseMs = 10;
inline constexpr std::uint32_t kRpmChunkPauseMs = 10;
inline constexpr int kRpmColours = kRpmRows * kRpmColumns;

constexpr int RpmChunkColours(int chunk)
{
    return std::min(kRpmChunkColours, kRpmColours - kRpmChunkColours * chunk);
}

static_assert(RpmChunkColours(kRpmChunks - 1) == 12);
static_assert(kRpmChunkColours * (kRpmChunks - 1) + RpmChunkColours(kRpmChunks - 1) == kRpmColours);

// The LED colours come in three replies to one request, told apart by their part number:
// part 0 carries buttons 0..2 and button 3's light colour, part 1 buttons 3..5 and button
// 6's light colour, part 2 buttons 6 and 7 and the four extra LEDs.
inline constexpr int kHledParts = 3;
// Which of the parts arrived, by part number.
using HledParts = std::array<bool, kHledParts>;

// Whether the parts that arrived brought button `button`'s colour (0..7) in LED mode `mode`.
constexpr bool HledColourArrived(const HledParts& arrived, int button, int mode)
{
    const int part = button / 3;
    return arrived[part] || (mode == 0 && button % 3 == 0 && button > 0 && arrived[part - 1]);
}
