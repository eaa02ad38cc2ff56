/*
 * Checks the arithmetic of a slider: pointer to value while dragging, value to knob offset for
 * drawing, value to percentage, and stepping. Both position conversions round down, so one test
 * feeds the first into the second and limits the drift.
 */
#include "core/screens/slider_position.h"

#include <string>

#include <gtest/gtest.h>

namespace {

// The 205 steps of this range lie on 263 pixels of travel, so some neighbouring pixels give the
// same value.
constexpr int kMin = 50;
constexpr int kMax = 255;

TEST(SliderPosition, DragGivesTheValueUnderTheKnob)
{
    struct Case {
        std::string name;
        int pointer_x;
        // Where inside the knob the press began; taking it off pointer_x keeps the knob from
        // jumping when grabbed.
        int grab_x;
        int want;
    };
    const Case cases[] = {
        {"left end", 7, 7, 50},
        {"far left of the track", -300, 7, 50},
        {"right end", 263 + 7, 7, 255},
        {"far right of the track", 900, 7, 255},
        {"one pixel in", 1 + 7, 7, 50},  // 205 / 263 truncates to 0
        {"two pixels in", 2, 0, 51},
        {"middle", 130 + 3, 3, 151},  // 205 x 130 / 263 = 101.3
        {"one short of the right end", 262, 0, 254},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SliderValueAt(c.pointer_x, c.grab_x, kMin, kMax), c.want);
    }
}

TEST(SliderPosition, KnobOffsetForAValue)
{
    struct Case {
        int value;
        int want;
    };
    // The way back is 263 x (value - 50) / 205, rounded down: 152 gives 130.9 and is drawn at 130.
    const Case cases[] = {{50, 0}, {51, 1}, {152, 130}, {254, 261}, {255, 263}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(SliderKnobOffset(c.value, kMin, kMax), c.want);
    }
    // The knob redrawn for the value a drag gives stays within two pixels behind the pointer.
    for (int x = 0; x <= kSliderTravel; ++x) {
        // At x 5 the value is 53, which is drawn at 3, the full two pixels behind.
        const int offset = SliderKnobOffset(SliderValueAt(x, 0, kMin, kMax), kMin, kMax);
        ASSERT_LE(offset, x) << x;
        ASSERT_GE(offset, x - 2) << x;
    }
}

// The percentage counts from 0, not from the slider's lowest value, and rounds to the nearest.
TEST(SliderPosition, BrightnessReadsAsAPercentageOfFull)
{
    struct Case {
        int value;
        int want;
    };
    // 50 is 19.6 %, 128 is 50.2 %, 191 is 74.9 %; 1 % is 2.55 steps.
    const Case cases[] = {{0, 0}, {1, 0}, {2, 1}, {50, 20}, {128, 50}, {191, 75}, {254, 100}, {255, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(BrightnessPercent(c.value), c.want);
    }
}

TEST(SliderPosition, PlusAndMinusStayInRange)
{
    struct Case {
        std::string name;
        int value;
        int step;
        std::optional<int> want;
    };
    // No value means the slider already stood at that end. A step that overshoots is cut short and
    // still counts: 250 + 13 gives 255, while 255 + 13 gives nothing.
    const Case cases[] = {
        {"plus", 100, 1, 101},
        {"plus to the top", 254, 1, 255},
        {"plus at the top", 255, 1, std::nullopt},
        {"minus", 100, -1, 99},
        {"minus to the bottom", 51, -1, 50},
        {"minus at the bottom", 50, -1, std::nullopt},
        {"a click's step", 100, kBrightnessClickStep, 113},
        {"a click's step back", 100, -kBrightnessClickStep, 87},
        {"a click's step stops at the top", 250, kBrightnessClickStep, 255},
        {"a click's step stops at the bottom", 55, -kBrightnessClickStep, 50},
        {"a click's step at the top", 255, kBrightnessClickStep, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SteppedSliderValue(c.value, c.step, kMin, kMax), c.want);
    }
}

}  // namespace
