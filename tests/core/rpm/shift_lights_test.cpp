/*
 * Turns engine speeds into shift light states and compares them with worked-out results. ShiftRow
 * picks a row from ten thresholds; ShiftBarAt adds that row's cells from the image, dimmed by
 * led_brightness, and a flash level from rpm_interval_extra. ShiftLedsAt and NextFlashTurn take
 * the finished bar and a time in milliseconds, so they need no image. SweepSpeed gives the speeds
 * of a timed run up and down, and OrderRowsByThreshold is judged by comparing an image's bars
 * before and after it.
 */
#include "core/rpm/shift_lights.h"

#include <string>

#include <gtest/gtest.h>

namespace {

// A sorted map as the editor leaves it: row 0, the top one, at 9000 down to row 9 at 1800.
constexpr ShiftThresholds kSorted{9000, 8200, 7400, 6600, 5800, 5000, 4200, 3400, 2600, 1800};

TEST(ShiftLights, TheRowIsTheOneOfTheGreatestThresholdNotAboveTheSpeed)
{
    struct Case {
        std::string name;
        ShiftThresholds thresholds;
        int rpm;
        std::optional<int> want;
    };
    // 5799 misses row 4 at 5800, so row 5 at 5000 is the greatest threshold reached. A 0 means
    // unset as long as another row is set: at 4999 the zeros lie below the speed, yet no row is
    // chosen. Among equal thresholds the smallest row index wins.
    const Case cases[] = {
        {"at rest", kSorted, 0, {}},
        {"just below the lowest threshold", kSorted, 1799, {}},
        {"exactly at the lowest threshold", kSorted, 1800, 9},
        {"between two thresholds", kSorted, 5799, 5},
        {"exactly at a threshold", kSorted, 5800, 4},
        {"exactly at the highest", kSorted, 9000, 0},
        {"far above the highest", kSorted, 65535, 0},
        {"equal thresholds: the upper row", {9000, 8000, 6000, 6000, 6000, 4000, 3000, 2000, 1500, 1000}, 7000, 2},
        {"equal thresholds, below them", {9000, 8000, 6000, 6000, 6000, 4000, 3000, 2000, 1500, 1000}, 5999, 5},
        {"all zero: the upper row at rest", {}, 0, 0},
        {"all zero: the upper row at speed", {}, 7000, 0},
        {"unset rows are skipped", {0, 0, 7000, 0, 5000, 0, 0, 0, 0, 0}, 4999, {}},
        {"unset rows are skipped, above", {0, 0, 7000, 0, 5000, 0, 0, 0, 0, 0}, 12000, 2},
        {"unsorted: by value, not by place", {2000, 9000, 4000, 7000, 1000, 0, 0, 0, 0, 0}, 5000, 2},
        {"unsorted: the lowest in the top row", {1000, 9000, 4000, 7000, 3000, 0, 0, 0, 0, 0}, 2999, 0},
        {"unsorted: equal values far apart", {5000, 9000, 4000, 7000, 5000, 0, 0, 0, 0, 0}, 6000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShiftRow(c.thresholds, c.rpm), c.want);
    }
}

// The normal image: every cell its own colour, full brightness, no flash.
class ShiftBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Hue and saturation both follow the cell number, so a wrong cell shows up in a
        // comparison. The last of the 90 cells gets hue 267 and saturation 89, inside the limits
        // of 359 and 100.
        for (int n = 0; n < kRpmRows * kRpmColumns; ++n)
            image.rpm_map[n] = {static_cast<std::uint16_t>(n * 3), static_cast<std::uint8_t>(n), 100};
        std::copy(kSorted.begin(), kSorted.end(), image.rpm_interval);
        image.led_brightness = 255;
    }

    ShiftBar At(int rpm) const { return ShiftBarAt(image, ImageThresholds(image), rpm); }

    SVantor_Flash image{};
};

TEST_F(ShiftBarTest, EachLedShowsItsCellOfTheRowAtTheBrightness)
{
    // A speed of 6000 lies between 5800 in row 4 and 6600 in row 3, so the bar takes cells 36 to
    // 44. Cell 36 has hue 108 and cell 44 has hue 132.
    image.rpm_map[4 * 9 + 2].val = 0;
    image.rpm_map[4 * 9 + 3].val = 40;
    ShiftBar bar = At(6000);
    ASSERT_EQ(bar.row, 4);
    EXPECT_EQ(bar.leds[0], (ShiftLed{108, 36, 100}));
    EXPECT_EQ(bar.leds[8], (ShiftLed{132, 44, 100}));
    EXPECT_EQ(bar.leds[2].val, 0) << "a cell with value 0 is dark";
    EXPECT_EQ(bar.leds[3].val, 40);

    struct Case {
        int brightness;
        std::uint8_t full;  // a cell at 100
        std::uint8_t part;  // the cell at 40
    };
    // Rounded to the nearest: 40 x 50 / 255 = 7.8.
    const Case cases[] = {{255, 100, 40}, {128, 50, 20}, {50, 20, 8}, {1, 0, 0}, {0, 0, 0}};
    // 100 x 128 / 255 is 50.2 and gives 50; at brightness 1 the same cell comes to 0.4 and goes
    // dark.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.brightness);
        image.led_brightness = static_cast<std::uint8_t>(c.brightness);
        bar = At(6000);
        EXPECT_EQ(bar.leds[0], (ShiftLed{108, 36, c.full})) << "hue and saturation stay";
        EXPECT_EQ(bar.leds[3].val, c.part);
        EXPECT_EQ(bar.leds[2].val, 0);
    }
}

TEST_F(ShiftBarTest, BelowEveryThresholdTheBarIsDarkAndDoesNotFlash)
{
    // A level is set so that the flash of 0 below comes from the missing row and not from the
    // image.
    image.rpm_interval_extra = 10;
    const ShiftBar bar = At(1799);
    EXPECT_EQ(bar.row, std::nullopt);
    EXPECT_EQ(bar.leds, ShiftLeds{});
    EXPECT_EQ(bar.flash, 0);
    EXPECT_EQ(NextFlashTurn(bar, 0), std::nullopt);
}

TEST_F(ShiftBarTest, OnlyTheTopRowBlinksItsLitLedsAtTheFlashLevel)
{
    image.rpm_interval_extra = 4;
    EXPECT_EQ(At(8999).flash, 0);
    const ShiftBar top = At(9000);
    EXPECT_EQ(top.flash, 4);
    // Four blinks a second: 125 ms lit, 125 ms dark.
    EXPECT_EQ(ShiftLedsAt(top, 0), top.leds);
    EXPECT_EQ(ShiftLedsAt(top, 124), top.leds);
    // The turn itself belongs to the new phase: 124 is still lit, 125 is dark and 250 is lit
    // again.
    EXPECT_EQ(ShiftLedsAt(top, 125), ShiftLeds{});
    EXPECT_EQ(ShiftLedsAt(top, 249), ShiftLeds{});
    EXPECT_EQ(ShiftLedsAt(top, 250), top.leds);
    EXPECT_EQ(NextFlashTurn(top, 0), 125u);
    // The result is the time left, not the time of the turn: from 130 the next turn at 250 is 120
    // away.
    EXPECT_EQ(NextFlashTurn(top, 130), 120u);

    image.rpm_interval_extra = 0;
    const ShiftBar steady = At(9000);
    EXPECT_EQ(steady.flash, 0);
    EXPECT_EQ(ShiftLedsAt(steady, 125), steady.leds);

    // A level the slider cannot show counts as its highest.
    image.rpm_interval_extra = 200;
    EXPECT_EQ(At(9000).flash, 10);
}

TEST_F(ShiftBarTest, TheTopRowIsTheOneTheHighestThresholdSelects)
{
    image.rpm_interval_extra = 3;
    const ShiftThresholds unsorted{2000, 9000, 9000, 7000, 1000, 0, 0, 0, 0, 0};
    // Rows 1 and 2 share the highest threshold, and the upper of them flashes. A speed of 8000
    // reaches only 7000 in row 3, so it stays steady.
    EXPECT_EQ(ShiftBarAt(image, unsorted, 9500).row, 1);
    EXPECT_EQ(ShiftBarAt(image, unsorted, 9500).flash, 3);
    EXPECT_EQ(ShiftBarAt(image, unsorted, 8000).flash, 0);
    // With every threshold unset the upper row shows throughout, and it is the top.
    EXPECT_EQ(ShiftBarAt(image, ShiftThresholds{}, 0).flash, 3);
}

TEST_F(ShiftBarTest, TheThresholdsGivenWinOverTheImages)
{
    ShiftThresholds typed = kSorted;
    typed[9] = 1000;
    EXPECT_EQ(ShiftBarAt(image, typed, 1500).row, 9);
    EXPECT_EQ(At(1500).row, std::nullopt);
}

TEST(ShiftLights, TheSweepRisesToTenPercentAboveTheHighestAndFallsBack)
{
    struct Case {
        std::uint64_t ms;
        std::optional<int> want;
    };
    // The peak is 9000 plus a tenth, 9900, at 2000 ms, with a straight line on both sides. At 3999
    // the line stands at 4.95 and the fraction is dropped. At 4000 the speed is still 0; only
    // after that is there none.
    const Case cases[] = {
        {0, 0}, {1000, 4950}, {2000, 9900}, {3000, 4950}, {3999, 4}, {4000, 0}, {4001, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(SweepSpeed(kSorted, c.ms), c.want);
    }
    // The highest threshold wherever it stands, up to the hub's largest.
    EXPECT_EQ(SweepSpeed({1000, 65535}, 2000), 72088);
    EXPECT_EQ(SweepSpeed({}, 2000), 0);
}

}  // namespace

namespace {

TEST(ShiftLights, RowsPutInOrderWithTheirThresholdsShowTheSameAtEverySpeed)
{
    struct Case {
        std::string name;
        ShiftThresholds thresholds;
        bool moved;
        ShiftThresholds want;
    };
    const Case cases[] = {
        {"running upwards",
         {1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000},
         true,
         {10000, 9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1000}},
        {"in order already", kSorted, false, kSorted},
        {"equal ones keep their order",
         {3000, 6000, 3000, 9000, 1000, 1000, 500, 400, 300, 200},
         true,
         {9000, 6000, 3000, 3000, 1000, 1000, 500, 400, 300, 200}},
        {"unset ones go below the set",
         {0, 5000, 0, 7000, 0, 0, 0, 0, 0, 0},
         true,
         {7000, 5000, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"all unset", {}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SVantor_Flash image{};
        // With brightness 0 every bar would be dark, and with level 0 none would flash, so the
        // comparisons below would pass without proving anything.
        image.led_brightness = 255;
        image.rpm_interval_extra = 3;
        for (int r = 0; r < kRpmRows; ++r) {
            image.rpm_interval[r] = c.thresholds[static_cast<std::size_t>(r)];
            // Each row's cells tell the rows apart.
            for (int col = 0; col < kRpmColumns; ++col)
                image.rpm_map[kRpmColumns * r + col] = {static_cast<std::uint16_t>(10 * r + col), 100, 100};
        }
        SVantor_Flash ordered = image;
        EXPECT_EQ(OrderRowsByThreshold(ordered), c.moved);
        EXPECT_EQ(ImageThresholds(ordered), c.want);
        for (int rpm = 0; rpm <= 11000; rpm += 50) {
            // Row numbers are not compared, because a moved row has a new one. Equal thresholds
            // must keep their order for the bars to match: of two rows at 3000 the upper one shows
            // at 3500, and it must still be the upper one afterwards.
            const ShiftBar was = ShiftBarAt(image, ImageThresholds(image), rpm);
            const ShiftBar now = ShiftBarAt(ordered, ImageThresholds(ordered), rpm);
            ASSERT_EQ(now.leds, was.leds) << rpm;
            ASSERT_EQ(now.flash, was.flash) << rpm;
        }
    }
}

}  // namespace
