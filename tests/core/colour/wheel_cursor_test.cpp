// The colour wheel's cursor: placed for a colour, and where a drag puts it.
#include <gtest/gtest.h>

#include "core/colour/wheel_cursor.h"

namespace {

TEST(WheelCursor, PlacedForTheTruncatedColour)
{
    struct Case {
        double H, S;
        WheelCursor want;
    };
    // Fractions are cut off before the cursor is placed: 45.9 gives the corner of hue 45. In the
    // case of 37.8 the saturation counts as 37, which makes a radius of 27 pixels and the corner
    // (61.5, 51.6), truncated to (61, 51).
    const Case cases[] = {
        {0, 100, {150, 75}},   {45.9, 100, {128, 21}}, {90, 100, {75, 0}}, {180, 100, {0, 74}},
        {270, 100, {75, 150}}, {120, 37.8, {61, 51}},  {0, 0, {75, 75}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.H << ", " << c.S);
        EXPECT_EQ(CursorFor(c.H, c.S), c.want);
    }
}

// The corner aimed at is the pointer minus the grab point: 160 - 10 and 85 - 10 give (150, 75),
// the right rim.
TEST(WheelCursor, DragsTheCornerUnderTheGrabPointAndStaysOnTheDisc)
{
    struct Case {
        const char* name;
        int pointer_x, pointer_y, grab_x, grab_y;
        WheelCursor cursor;
        int H, S;  // truncated
    };
    // For the corner (100, 50) the offset from the centre is 25 both ways, a distance of 35.36 out
    // of 75, hence hue 45 and saturation 47. The expected hues 89 and 134 are values just below 90
    // and 135 after truncation.
    const Case cases[] = {
        {"right rim", 160, 85, 10, 10, {150, 75}, 0, 100},
        {"far right stays on the rim", 1000, 85, 10, 10, {150, 75}, 0, 100},
        {"left rim", 10, 85, 10, 10, {0, 75}, 180, 100},
        {"top", 85, 10, 10, 10, {75, 0}, 89, 100},
        {"bottom", 80, 155, 5, 5, {75, 150}, 270, 100},
        {"inside, upper right", 110, 60, 10, 10, {100, 50}, 45, 47},
        {"upper-left corner is pulled onto the rim", 20, 20, 10, 10, {21, 21}, 134, 100},
        {"far upper left stays on the rim", -500, -500, 10, 10, {21, 21}, 134, 100},
        {"centre", 85, 85, 10, 10, {75, 75}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WheelDrag drag = DragTo(c.pointer_x, c.pointer_y, c.grab_x, c.grab_y);
        EXPECT_EQ(drag.cursor, c.cursor);
        EXPECT_EQ(static_cast<int>(drag.H), c.H);
        EXPECT_EQ(static_cast<int>(drag.S), c.S);
    }
}

TEST(WheelCursor, APressKeepsTheCornerWithinTheWheel)
{
    struct Case {
        const char* name;
        int pointer_x, pointer_y;
    };
    // A press is a drag's first step, grabbing the cursor 10 pixels from its corner.
    const Case cases[] = {
        {"inside", 60, 70}, {"near the top-left corner", 2, 3}, {"below the bottom right", 169, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WheelCursor corner = DragTo(c.pointer_x, c.pointer_y, 10, 10).cursor;
        EXPECT_GE(corner.x, 0);
        EXPECT_LE(corner.x, 150);
        EXPECT_GE(corner.y, 0);
        EXPECT_LE(corner.y, 150);
    }
    // Here 60 - 10 and 70 - 10 give a corner inside the disc, so it is not moved.
    EXPECT_EQ(DragTo(60, 70, 10, 10).cursor, (WheelCursor{50, 60}));
}

TEST(WheelCursor, StoredColourKeepsTheLowBitsOfTheTruncatedParts)
{
    const SLedData stored = StoredColour(359.99, 47.14, 100);
    EXPECT_EQ(stored.hue, 359);
    EXPECT_EQ(stored.sat, 47);
    EXPECT_EQ(stored.val, 100);
    // Hue keeps 16 bits and saturation 8, so 65536 + 12 is stored as 12 and 256 + 3 as 3.
    EXPECT_EQ(StoredColour(65536 + 12, 256 + 3, 0).hue, 12);
    EXPECT_EQ(StoredColour(65536 + 12, 256 + 3, 0).sat, 3);
}

}  // namespace
