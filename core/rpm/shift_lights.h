#pragma once
// What the wheel's bar of nine shift lights shows at an engine speed, worked out from the
// map, the thresholds, the flash setting and the RPM LED brightness, so the studio can
// show the bar without an engine and before the map is saved. This is the studio's model
// of the hub, not a copy of its firmware; where a hub shows something else, it differs
// from one of the rules below.
//
// - The row: the one whose threshold is the greatest threshold not above the engine
//   speed; of equal thresholds the upper row (the lower row number) wins. Below every
//   threshold the bar is dark. A threshold of 0 counts as unset and is skipped, unless
//   all ten are 0: then every row's threshold is 0 and the upper row shows at any speed.
// - The LEDs: LED c shows cell (row, c) of the map, dark when the cell's value is 0, its
//   value scaled by the RPM LED brightness (255 = as stored).
// - The flash: at the top row (the one the highest threshold selects), a flash level n
//   of 1..10 blinks the lit LEDs n times a second, half the period lit. How the hub
//   itself flashes is not known: this blinking is an approximation.
#include <array>
#include <cstdint>
#include <optional>

#include "core/image/counts.h"
#include "core/image/flash.h"
#include "core/image/limits.h"

inline constexpr int kShiftLeds = kRpmColumns;

// An LED's colour as a brightness setting shows it: its value scaled by `brightness`
// (255 = as stored). The shift lights follow the RPM LED brightness, the buttons the
// button LED brightness.
SLedData AtBrightness(SLedData led, std::uint8_t brightness);

using ShiftThresholds = std::array<std::uint16_t, kRpmRows>;

// One LED as the bar shows it; a value of 0 is dark.
struct ShiftLed {
    std::uint16_t hue;
    std::uint8_t sat;
    std::uint8_t val;
    bool operator==(const ShiftLed&) const = default;
};
using ShiftLeds = std::array<ShiftLed, kShiftLeds>;

// The bar at one engine speed, before the flash's blinking.
struct ShiftBar {
    // The map row shown; none below every threshold.
    std::optional<int> row;
    ShiftLeds leds;
    // The flash level that blinks the lit LEDs: 0 unless the top row is shown.
    int flash;
    bool operator==(const ShiftBar&) const = default;
};

// The row that `rpm` selects, by the rule above.
std::optional<int> ShiftRow(const ShiftThresholds& thresholds, int rpm);

// The thresholds the image holds.
ShiftThresholds ImageThresholds(const SVantor_Flash& image);

// Puts the map's rows in the order the studio edits them, the highest threshold at the
// top, each row moved with its threshold and rows of equal thresholds kept in their
// order: by the rules above the lights then show the same at every engine speed. Returns
// whether any row moved.
bool OrderRowsByThreshold(SVantor_Flash& image);

// The bar for `rpm`: the row by `thresholds` (the image's, or the editor's boxes as
// typed), the colours, flash setting and brightness from the image.
ShiftBar ShiftBarAt(const SVantor_Flash& image, const ShiftThresholds& thresholds, int rpm);

// The LEDs lit at `ms` on any steady clock: all dark in the unlit half of a blink.
ShiftLeds ShiftLedsAt(const ShiftBar& bar, std::uint64_t ms);

// The milliseconds until the blinking of `bar` next turns at `ms`; none when it does not
// blink.
std::optional<std::uint64_t> NextFlashTurn(const ShiftBar& bar, std::uint64_t ms);

// The editor's sweep: an engine speed from 0 up to 10 % above the highest threshold and
// back down, evenly, over kSweepMs; none once it is over.
inline constexpr std::uint64_t kSweepMs = 4000;
std::optional<int> SweepSpeed(const ShiftThresholds& thresholds, std::uint64_t elapsed_ms);
