/*
 * Works out the bar in two stages, first for an engine speed and then for a moment in time.
 * ShiftBarAt takes the row from ShiftRow, scales that row's colours and sets the flash level.
 * ShiftLedsAt and NextFlashTurn then apply the blinking to the finished bar, both from the same
 * half period, so a redraw timed by one matches what the other shows. Nothing is kept between
 * calls, and only OrderRowsByThreshold changes the image.
 */
#include "core/rpm/shift_lights.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr int kFullBrightness = 255;
constexpr std::uint64_t kSecondMs = 1000;

// Lit and unlit halves of one blink at flash level `level` (1..10).
std::uint64_t HalfBlinkMs(int level)
{
    // Whole milliseconds, fractions dropped: level 3 gives 166. Level 0 would divide by zero, so
    // callers test for it first.
    return kSecondMs / (2 * static_cast<std::uint64_t>(level));
}

bool AllUnset(const ShiftThresholds& thresholds)
{
    return std::all_of(thresholds.begin(), thresholds.end(), [](std::uint16_t t) { return t == 0; });
}

}  // namespace

std::optional<int> ShiftRow(const ShiftThresholds& thresholds, int rpm)
{
    const bool all_unset = AllUnset(thresholds);
    std::optional<int> row;
    for (int r = 0; r < kRpmRows; ++r) {
        const int threshold = thresholds[static_cast<std::size_t>(r)];
        // With thresholds 9000, 8000 and otherwise 0, a speed of 8500 skips row 0 as too high and
        // the zeros as unset, which leaves row 1.
        if ((threshold == 0 && !all_unset) || threshold > rpm)
            continue;
        // Strictly greater: of equal thresholds the first, upper, row stays.
        if (!row || threshold > thresholds[static_cast<std::size_t>(*row)])
            row = r;
    }
    return row;
}

ShiftThresholds ImageThresholds(const SVantor_Flash& image)
{
    ShiftThresholds thresholds{};
    std::copy(std::begin(image.rpm_interval), std::end(image.rpm_interval), thresholds.begin());
    return thresholds;
}

bool OrderRowsByThreshold(SVantor_Flash& image)
{
    const ShiftThresholds thresholds = ImageThresholds(image);
    std::array<int, kRpmRows> rows{};
    for (int r = 0; r < kRpmRows; ++r)
        rows[static_cast<std::size_t>(r)] = r;
    std::stable_sort(rows.begin(), rows.end(), [&thresholds](int a, int b) {
        return thresholds[static_cast<std::size_t>(a)] > thresholds[static_cast<std::size_t>(b)];
    });
    if (std::is_sorted(rows.begin(), rows.end()))
        return false;
    // The loop overwrites rows that later steps still have to read, so it reads from a copy.
    const SVantor_Flash before = image;
    for (int r = 0; r < kRpmRows; ++r) {
        const int from = rows[static_cast<std::size_t>(r)];
        image.rpm_interval[r] = before.rpm_interval[from];
        std::copy_n(before.rpm_map + kRpmColumns * from, kRpmColumns, image.rpm_map + kRpmColumns * r);
    }
    return true;
}

SLedData AtBrightness(SLedData led, std::uint8_t brightness)
{
    // Adding half the divisor rounds to the nearest: value 200 at brightness 128 is 25727 / 255,
    // giving 100.
    led.val = static_cast<std::uint8_t>((led.val * brightness + kFullBrightness / 2) / kFullBrightness);
    return led;
}

ShiftBar ShiftBarAt(const SVantor_Flash& image, const ShiftThresholds& thresholds, int rpm)
{
    ShiftBar bar{ShiftRow(thresholds, rpm), {}, 0};
    if (!bar.row)
        return bar;
    for (int c = 0; c < kShiftLeds; ++c) {
        const SLedData cell = AtBrightness(image.rpm_map[*bar.row * kRpmColumns + c], image.led_brightness);
        bar.leds[static_cast<std::size_t>(c)] = {cell.hue, cell.sat, cell.val};
    }
    // The top row is the one the highest threshold selects.
    const std::uint16_t highest = *std::max_element(thresholds.begin(), thresholds.end());
    // Rows are compared, not speeds, so with all thresholds 0 the upper row counts as the top one
    // and flashes at any speed.
    if (bar.row == ShiftRow(thresholds, highest))
        bar.flash = std::min<int>(image.rpm_interval_extra, kFlashMax);
    return bar;
}

ShiftLeds ShiftLedsAt(const ShiftBar& bar, std::uint64_t ms)
{
    if (bar.flash == 0 || (ms / HalfBlinkMs(bar.flash)) % 2 == 0)
        return bar.leds;
    return {};
}

std::optional<std::uint64_t> NextFlashTurn(const ShiftBar& bar, std::uint64_t ms)
{
    if (bar.flash == 0)
        return std::nullopt;
    const std::uint64_t half = HalfBlinkMs(bar.flash);
    // Exactly on a turn this is a whole half, never 0. Level 10 at 120 ms gives 50 - 20 = 30.
    return half - ms % half;
}

std::optional<int> SweepSpeed(const ShiftThresholds& thresholds, std::uint64_t elapsed_ms)
{
    if (elapsed_ms > kSweepMs)
        return std::nullopt;
    const std::uint64_t peak = *std::max_element(thresholds.begin(), thresholds.end()) * std::uint64_t{11} / 10;
    const std::uint64_t half = kSweepMs / 2;
    // Time from the nearer end of the sweep: with a highest threshold of 10000 the peak is 11000,
    // and both 1000 and 3000 ms give 5500.
    const std::uint64_t from_rest = elapsed_ms <= half ? elapsed_ms : kSweepMs - elapsed_ms;
    return static_cast<int>(peak * from_rest / half);
}
