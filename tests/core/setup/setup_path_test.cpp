// A setup file's key path names the hub's part it is in, by the file's own numbers, and
// no part for a number beyond the list or a path that only looks like an entry.
#include <gtest/gtest.h>

#include "core/setup/setup_path.h"

namespace {

TEST(SetupPath, APathNamesThePartItIsIn)
{
    using Kind = SetupPathPlace::Kind;
    struct Case {
        const char* path;
        SetupPathPlace want;
    };
    const Case cases[] = {
        {"buttons[0].key", {Kind::button, 0}},
        {"buttons[9].led.red.hue", {Kind::button, 9}},
        {"buttons[10].key", {}},
        {"buttons[-1].key", {}},
        {"buttons[3", {}},
        {"buttons[]", {}},
        {"buttons", {}},
        {"rotary.left[0]", {Kind::rotary_position, 0}},
        {"rotary.left[7]", {Kind::rotary_position, 7}},
        {"rotary.right[0]", {Kind::rotary_position, 8}},
        {"rotary.right[7]", {Kind::rotary_position, 15}},
        {"rotary.right[8]", {}},
        {"extra_leds[3].hue", {Kind::extra_led, 3}},
        {"extra_leds[4]", {}},
        {"rpm.map[9][8]", {Kind::rpm_row, 9}},
        {"rpm.thresholds[0]", {Kind::rpm_row, 0}},
        {"rpm.thresholds[10]", {}},
        {"brightness.rpm_leds", {}},
        {"keypad_mode", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(PlaceOfPath(c.path), c.want);
    }
}

}  // namespace
