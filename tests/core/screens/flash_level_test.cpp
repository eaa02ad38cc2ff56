/*
 * Pins down a slider whose knob rows 0 to 360 stand for levels 10 down to 1. One rule turns a row
 * into a level, one turns a level back into a row, and the third decides what letting go of the
 * knob sets. The first two have to agree, or a knob redrawn at its snapped row would read as
 * another level.
 */
#include "core/screens/flash_level.h"

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(FlashLevel, ReleasedKnobSnapsToItsLevel)
{
    struct Band {
        int first_y;
        int last_y;
        int level;
    };
    // Knob tops are 40 rows apart, and a band runs from 23 rows above its top to 16 below: level 9
    // sits at 40 and owns 17 to 56. The ends of the slider cut the first and last bands short.
    const Band bands[] = {{0, 16, 10},   {17, 56, 9},   {57, 96, 8},   {97, 136, 7},  {137, 176, 6},
                          {177, 216, 5}, {217, 256, 4}, {257, 296, 3}, {297, 336, 2}, {337, 360, 1}};
    for (const auto& band : bands) {
        for (int y = band.first_y; y <= band.last_y; ++y)
            ASSERT_EQ(FlashLevelAt(y), band.level) << "y " << y;
    }
    EXPECT_EQ(FlashLevelAt(-40), 10) << "above the slider";
    EXPECT_EQ(FlashLevelAt(500), 1) << "below the slider";
}

TEST(FlashLevel, KnobTopOfALevel)
{
    EXPECT_EQ(FlashKnobTop(10), 0);
    EXPECT_EQ(FlashKnobTop(9), 40);
    EXPECT_EQ(FlashKnobTop(1), 360);
    for (int level = 1; level <= kFlashMax; ++level)
        EXPECT_EQ(FlashLevelAt(FlashKnobTop(level)), level) << "a snapped knob keeps its level";
}

TEST(FlashLevel, ShortClickSwitchesOffAndOn)
{
    struct Case {
        std::string name;
        int level;
        int knob_y;
        int held_ms;
        int want;
    };
    const Case cases[] = {
        {"dragged to 17 from 4", 4, 17, 450, 9},
        {"dragged to 16", 4, 16, 450, 10},
        {"short click while on", 4, 240, 120, 0},
        {"short click while off: the knob's level", 0, 240, 120, 4},
        {"a press of exactly 200 ms is no click", 4, 40, 200, 9},
        {"199 ms is", 4, 40, 199, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FlashLevelOnRelease(c.level, c.knob_y, c.held_ms), c.want);
    }
}

}  // namespace
