// The side panels' rows of like elements, at the anchor points the layout gives.
#include <gtest/gtest.h>

#include "core/screens/side_panel_layout.h"

namespace {

struct PlaceCase {
    const char* name;
    // The placing rule under test; the rules share one signature, index in and point out, so one
    // table covers them.
    PanelPoint (*rule)(int);
    int n;
    PanelPoint want;
};

TEST(SidePanelLayout, RowsOfLikeElementsLandOnTheirAnchors)
{
    // Keys stand five to a row, 30 across and 29 down: key 7 is column 2 of row 1, at 8 + 2 * 30 =
    // 68 and 8 + 29 = 37. Palette slots stand seven to a row, 51 across and 42 down. Rotary
    // indices 8 to 15 belong to the right switch and repeat the left one's places 564 further
    // right, two to a row with 128 between rows.
    const PlaceCase cases[] = {
        {"first key", KeyPlace, 0, {8, 8}},
        {"last key of the first row", KeyPlace, 4, {128, 8}},
        {"first key of the second row", KeyPlace, 5, {8, 37}},
        {"key 7", KeyPlace, 7, {68, 37}},
        {"last key", KeyPlace, 14, {128, 66}},
        {"first slot", PaletteSlotPlace, 0, {5, 270}},
        {"last slot of the top row", PaletteSlotPlace, 6, {311, 270}},
        {"first slot of the bottom row", PaletteSlotPlace, 7, {5, 312}},
        {"last slot", PaletteSlotPlace, 13, {311, 312}},
        {"left switch, position 1", RotarySelectorPlace, 0, {43, 78}},
        {"left switch, position 2", RotarySelectorPlace, 1, {388, 78}},
        {"left switch, position 8", RotarySelectorPlace, 7, {388, 462}},
        {"right switch, position 1", RotarySelectorPlace, 8, {607, 78}},
        {"right switch, position 2", RotarySelectorPlace, 9, {952, 78}},
        {"right switch, position 7", RotarySelectorPlace, 14, {607, 462}},
        {"number 1 of the left switch", RotaryNumberPlace, 0, {23, 115}},
        {"number 2 of the left switch", RotaryNumberPlace, 1, {560, 115}},
        {"number 5 of the left switch", RotaryNumberPlace, 4, {23, 371}},
        {"number 1 of the right switch", RotaryNumberPlace, 8, {587, 115}},
        {"number 8 of the right switch", RotaryNumberPlace, 15, {1124, 499}},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.rule(c.n), c.want);
    }
}

// Each left edge is the one before it plus that tab's width: 10 + 38 = 48, 48 + 42 = 90, 90 + 49 =
// 139. The last width, 29, moves nothing.
TEST(SidePanelLayout, TabsStartWhereThePreviousOneEnds)
{
    // "Light", "Green", "Orange", "Red" of some widths, from the panel's left at 10.
    EXPECT_EQ((RowLefts<4>(10, {38, 42, 49, 29})), (std::array<int, 4>{10, 48, 90, 139}));
}

// With 55 passed in, the numbers add up as 188 + 12 + 5 = 205, 205 + 55 + 10 = 270 and 270 + 16 +
// 5 = 291.
TEST(SidePanelLayout, EffectSelectorFollowsItsCaptions)
{
    // The "Constant" dot is 12 wide when placed, the "Blinking" dot 16.
    EXPECT_EQ(EffectSelectorLefts(55), (std::array<int, 4>{188, 205, 270, 291}));
}

}  // namespace
