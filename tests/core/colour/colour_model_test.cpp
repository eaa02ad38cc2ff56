#include "core/colour/colour_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

void PrintTo(const Rgb& c, std::ostream* os)
{
    *os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

Rgb Convert(int h, int s, int v)
{
    std::uint8_t r = 1, g = 1, b = 1;
    HSVtoRGB(r, g, b, h, s, v);
    return {r, g, b};
}

TEST(HSVtoRGB, KnownColours)
{
    struct Case {
        int h, s, v;
        Rgb want;
    };
    const std::vector<Case> cases = {
        {0, 100, 100, {255, 0, 0}},
        {10, 100, 100, {255, 42, 0}},
        {45, 100, 100, {255, 191, 0}},
        {60, 100, 100, {255, 255, 0}},
        {90, 100, 100, {127, 255, 0}},
        {100, 100, 100, {85, 255, 0}},
        {120, 100, 100, {0, 255, 0}},
        {180, 100, 100, {0, 255, 255}},
        {240, 50, 100, {127, 127, 255}},
        {300, 100, 100, {255, 0, 255}},
        {359, 100, 100, {255, 0, 4}},
        {0, 0, 100, {255, 255, 255}},
        {0, 100, 50, {127, 0, 0}},
        {30, 50, 50, {127, 95, 63}},
        {200, 30, 80, {142, 183, 204}},
        // A hue from the hub beyond the wheel falls into the last sixth.
        {360, 100, 100, {255, 0, 255}},
        {419, 100, 100, {255, 0, 4}},
        {65535, 100, 100, {255, 0, 191}},
        // Values above 100 keep the low 8 bits of each component.
        {0, 0, 200, {254, 254, 254}},
        {0, 100, 101, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("h=" + std::to_string(c.h) + " s=" + std::to_string(c.s) + " v=" + std::to_string(c.v));
        EXPECT_EQ(Convert(c.h, c.s, c.v), c.want);
    }
}

TEST(HSVtoRGB, ZeroValueIsBlackForEveryHueAndSaturation)
{
    for (int h = 0; h < 360; ++h) {
        for (int s = 0; s <= 100; s += 10) {
            SCOPED_TRACE("h=" + std::to_string(h) + " s=" + std::to_string(s));
            ASSERT_EQ(Convert(h, s, 0), (Rgb{0, 0, 0}));
        }
    }
}

TEST(HSVtoRGB, ExtremeInputsStayDefined)
{
#ifndef VANTOR_SANITIZED
    // The components are bytes, so any result is in range: what can go wrong is undefined
    // arithmetic on the way (an overflow, a double too large for its integer), which only
    // the sanitizers see.
    GTEST_SKIP() << "only the sanitizer builds can tell";
#endif
    // Values the hub could hold in corrupted fields; the sanitizers check the arithmetic.
    const std::vector<std::int32_t> extremes = {INT32_MIN, -1, 0, 100, 65535, INT32_MAX};
    for (std::int32_t h : extremes) {
        for (std::int32_t s : extremes) {
            for (std::int32_t v : extremes) {
                Convert(h, s, v);
            }
        }
    }
}

struct Corner {
    int x, y;
    bool operator==(const Corner&) const = default;
};

void PrintTo(const Corner& c, std::ostream* os)
{
    *os << "(" << c.x << ", " << c.y << ")";
}

TEST(HSV2Location, CursorCornersTruncated)
{
    struct Case {
        int h, s;
        Corner want;
    };
    const std::vector<Case> cases = {
        {0, 100, {150, 75}},   {45, 100, {128, 21}},   {90, 100, {75, 0}},    {180, 100, {0, 74}},
        {270, 100, {75, 150}}, {315, 100, {128, 128}}, {120, 37, {61, 51}},   {0, 0, {75, 75}},
        {90, 99, {75, 1}},     {91, 100, {73, 0}},     {269, 100, {73, 149}}, {359, 100, {149, 76}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("h=" + std::to_string(c.h) + " s=" + std::to_string(c.s));
        double x = -1, y = -1;
        HSV2Location(c.h, c.s, x, y);
        EXPECT_EQ((Corner{static_cast<int>(x), static_cast<int>(y)}), c.want);
    }
}

TEST(HSV2Location, LeftOfCentreOnlyFrom91To269)
{
    // Straight up and straight down belong to the right half: x is not below 75.
    const std::vector<std::pair<int, bool>> cases = {
        {89, false}, {90, false}, {91, true}, {180, true}, {269, true}, {270, false}, {271, false},
    };
    for (const auto& [h, left] : cases) {
        SCOPED_TRACE("h=" + std::to_string(h));
        double x = 0, y = 0;
        HSV2Location(h, 100, x, y);
        EXPECT_EQ(x < 75, left) << "x=" << x;
    }
}

TEST(HSV2Location, HalfLeftOfCentreAt180IsJustAboveTheAxis)
{
    double x = 0, y = 0;
    HSV2Location(180, 100, x, y);
    EXPECT_NEAR(y, 74.9999997, 1e-7);
    EXPECT_LT(y, 75.0);
}

struct HueSat {
    const char* name;
    double x, y;
    double hue, sat;
    double moved_x, moved_y;
    int stored_hue;
};

TEST(Location2HSV, KnownCorners)
{
    const std::vector<HueSat> cases = {
        {"right rim", 150, 75, 0, 100, 150, 75, 0},
        {"far right pulled to the rim", 200, 75, 0, 100, 150, 75, 0},
        {"one pixel right", 76, 75, 0, 1.3333333333, 76, 75, 0},
        {"left rim", 0, 75, 180, 100, 0, 75, 180},
        {"top rim", 75, 0, 89.9999999, 100, 75, 0, 89},
        {"bottom rim", 75, 150, 270.0000001, 100, 75, 150, 270},
        {"upper right inside", 100, 50, 45.00000005, 47.1404520791, 100, 50, 45},
        {"upper left outside", 10, 10, 134.99999995, 100, 21.9669914, 21.9669914, 134},
        {"centre", 75, 75, 0, 0, 75, 75, 0},
    };
    for (const HueSat& c : cases) {
        SCOPED_TRACE(c.name);
        double x = c.x, y = c.y, hue = -1, sat = -1;
        Location2HSV(x, y, hue, sat);
        EXPECT_NEAR(hue, c.hue, 1e-8);
        EXPECT_NEAR(sat, c.sat, 1e-8);
        EXPECT_NEAR(x, c.moved_x, 1e-6);
        EXPECT_NEAR(y, c.moved_y, 1e-6);
        EXPECT_EQ(static_cast<int>(hue), c.stored_hue);
    }
}

TEST(Location2HSV, PointsOutsideTheRimArePulledOntoItAlongTheirDirection)
{
    struct Case {
        double x, y;
    };
    const std::vector<Case> cases = {
        {75, -500},
        {75, 1000},
        {-300, 75},
        {172, 172},
        {-1e6, -1e6},
        {151, 76},
        {0, 0},
        {171, 3},
        // A fractional pointer straight above the centre: moved onto the rim it can land a
        // rounding step beyond it.
        {75, -153.63532732556814},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        double x = c.x, y = c.y, hue = 0, sat = 0;
        Location2HSV(x, y, hue, sat);
        EXPECT_NEAR(std::hypot(x - 75, y - 75), 75, 1e-9);
        EXPECT_NEAR(sat, 100, 1e-9);
        EXPECT_NEAR(std::atan2(y - 75, x - 75), std::atan2(c.y - 75, c.x - 75), 1e-12);
        EXPECT_GE(hue, 0);
        EXPECT_LT(hue, 360);
    }
}

TEST(Location2HSV, EveryPointerPositionGivesAColourOnTheWheel)
{
    // Dragging goes anywhere on the screen; the result must never be NaN, which the
    // callers' truncation to integers cannot take. The grid crosses both axes and both
    // diagonals through the centre, where the rim is reached exactly.
    for (double px = -1000; px <= 1000; px += 5) {
        for (double py = -1000; py <= 1000; py += 5) {
            double x = px, y = py, hue = 0, sat = 0;
            Location2HSV(x, y, hue, sat);
            ASSERT_TRUE(hue >= 0 && hue < 360) << px << "," << py << " hue " << hue;
            ASSERT_TRUE(sat >= 0 && sat <= 100 + 1e-9) << px << "," << py << " sat " << sat;
            ASSERT_LE(std::hypot(x - 75, y - 75), 75 + 1e-9);
        }
    }
    // Pointers report fractional positions too; along the axes through the centre the
    // pull onto the rim is most sensitive to rounding.
    for (double far = -5000; far <= 5000; far += 0.013) {
        for (const auto& [px, py] : {std::pair{75.0, far}, std::pair{far, 75.0}}) {
            double x = px, y = py, hue = 0, sat = 0;
            Location2HSV(x, y, hue, sat);
            ASSERT_TRUE(hue >= 0 && hue < 360) << px << "," << py << " hue " << hue;
        }
    }
}

// The wheel must hand back the colour it was given: the cursor placed for (h, s) reads
// as (h, s) again, to within the one pixel the placement truncates.
TEST(WheelRoundTrip, EveryHueAndSaturationComesBack)
{
    for (int h = 0; h < 360; ++h) {
        for (int s = 0; s <= 100; ++s) {
            double x = 0, y = 0, hue = 0, sat = 0;
            HSV2Location(h, s, x, y);
            const double placed_x = x, placed_y = y;
            Location2HSV(x, y, hue, sat);
            SCOPED_TRACE("h=" + std::to_string(h) + " s=" + std::to_string(s));
            ASSERT_TRUE(std::isfinite(placed_x) && std::isfinite(placed_y));
            ASSERT_NEAR(x, placed_x, 1e-9) << "a corner on the wheel stays put";
            ASSERT_NEAR(y, placed_y, 1e-9);
            ASSERT_NEAR(sat, s, 1.0 + 1e-9);
            ASSERT_GE(hue, 0);
            ASSERT_LT(hue, 360);
            if (s * 75 / 100 > 0) {
                const double apart = std::abs(hue - h);
                ASSERT_LT(std::min(apart, 360 - apart), 1.0);
            }
        }
    }
}

}  // namespace
