// The difference of two setups, field by field and grouped by element: one field of each
// kind changed from the full setup, several changes in one element, and equal setups.
#include "core/setup/setup_difference.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "core/image/brightness.h"
#include "tests/core/setup/setup_test_image.h"

namespace {

using Field = DifferenceField;
using Place = DifferencePlace;

// A threshold is two bytes, so row 4 starts 8 bytes into rpm_interval. Copying bytes works at an
// odd address too.
void SetThreshold(SVantor_Flash& image, int row, std::uint16_t threshold)
{
    std::memcpy(ImageBytes(image) + offsetof(SVantor_Flash, rpm_interval) + 2 * row, &threshold, 2);
}

struct DifferenceCase {
    const char* name;
    // The full setup, except ...
    std::function<void(SVantor_Flash&)> change;
    // Compared whole and in order, so a change reported twice or under another element fails as
    // well. Empty means the setups count as equal.
    std::vector<ElementDifference> want;
};

// The last two numbers of a wanted change are the value before and after: 12, 1 is a key that went
// from 12 to 1. Buttons are numbered from 13, so button[2] is 15 and button[9] is 22. key_extra
// runs in eights, so index 9 is position 1, counted from 0, of the second switch. A blink reports
// effect[i] as i + 1, while a colour keeps the index of its led.
const DifferenceCase kDifferenceCases[] = {
    {"equal setups", [](SVantor_Flash&) {}, {}},
    {"a button's key",
     [](SVantor_Flash& s) { s.haltech.button[2].key = 1; },
     {{Place::element, 15, 0, {{Field::key, 0, 0, 0, 12, 1}}}}},
    {"a rotary position's key",
     [](SVantor_Flash& s) { s.haltech.key_extra[9] = 3; },
     {{Place::rotary_position, 24, 1, {{Field::key, 0, 0, 0, 13, 3}}}}},
    {"a blink effect",
     [](SVantor_Flash& s) { s.haltech.button[1].effect[2] = 0; },
     {{Place::element, 14, 0, {{Field::blink, 3, 0, 0, 1, 0}}}}},
    {"a hue",
     [](SVantor_Flash& s) { s.haltech.button[2].led[1].hue = 0; },
     {{Place::element, 15, 0, {{Field::hue, 1, 0, 0, 86, 0}}}}},
    {"an extra LED's value",
     [](SVantor_Flash& s) { s.haltech.extra_led[3].val = 40; },
     {{Place::element, 34, 0, {{Field::value, 0, 0, 0, 100, 40}}}}},
    {"a threshold",
     [](SVantor_Flash& s) { SetThreshold(s, 4, 5200); },
     {{Place::threshold, 4, 0, {{Field::threshold, 0, 0, 0, 5007, 5200}}}}},
    {"RPM colours of neighbouring LEDs and one apart",
     [](SVantor_Flash& s) {
         // A row has nine LEDs, so 9 * 3 + 1 is LED 1 of row 3. LEDs 1 and 2 are neighbours and
         // come back as one range, although one changed in hue and the other in saturation; LED 8
         // gets a range of its own.
         s.rpm_map[9 * 3 + 1].hue = 1;
         s.rpm_map[9 * 3 + 2].sat = 0;
         s.rpm_map[9 * 3 + 8].val = 0;
     },
     {{Place::rpm_row, 3, 0, {{Field::rpm_colours, 0, 1, 2}, {Field::rpm_colours, 0, 8, 8}}}}},
    {"the keypad mode",
     [](SVantor_Flash& s) { s.haltech.hmode = 0; },
     {{Place::hub, 0, 0, {{Field::keypad_mode, 0, 0, 0, 1, 0}}}}},
    {"a brightness",
     [](SVantor_Flash& s) { s.button_brightness = 7; },
     {{Place::hub, 0, 0, {{Field::brightness, static_cast<int>(Brightness::button_leds), 0, 0, 201, 7}}}}},
    {"the power-up lock",
     [](SVantor_Flash& s) { s.keil_reset = 1; },
     {{Place::hub, 0, 0, {{Field::power_up_lock, 0, 0, 0, 0, 1}}}}},
    {"the flash level",
     [](SVantor_Flash& s) { s.rpm_interval_extra = 3; },
     {{Place::hub, 0, 0, {{Field::flash_level, 0, 0, 0, 10, 3}}}}},
    {"the owner's name",
     [](SVantor_Flash& s) { std::strcpy(s.factory.user_name, "Team Red"); },
     {{Place::hub, 0, 0, {{Field::owner_name}}}}},
    {"several changes of one button, in the file's order",
     [](SVantor_Flash& s) {
         // Made in the order colour, key, blink, but expected as key, blink, colour: the order of
         // the result does not depend on the order of the edits.
         s.haltech.button[0].led[3] = {1, 2, 3};
         s.haltech.button[0].key = 0;
         s.haltech.button[0].effect[0] = 1;
     },
     {{Place::element,
       13,
       0,
       {{Field::key, 0, 0, 0, 14, 0},
        {Field::blink, 1, 0, 0, 0, 1},
        {Field::hue, 3, 0, 0, 20, 1},
        {Field::saturation, 3, 0, 0, 3, 2},
        {Field::value, 3, 0, 0, 97, 3}}}}},
    {"changes of several elements, the hub's first",
     [](SVantor_Flash& s) {
         // The button is changed before the hub's brightness, and the hub still has to come first.
         s.haltech.button[9].key = 4;
         s.led_brightness = 9;
     },
     {{Place::hub, 0, 0, {{Field::brightness, static_cast<int>(Brightness::rpm_leds), 0, 0, 50, 9}}},
      {Place::element, 22, 0, {{Field::key, 0, 0, 0, 16, 4}}}}},
    {"what a setup does not carry", [](SVantor_Flash& s) { s.device_id = 77; }, {}},
};

TEST(SetupDifference, NamesEachChangedFieldUnderItsElement)
{
    const SVantor_Flash before = FullSetup();
    for (const DifferenceCase& c : kDifferenceCases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, so no change carries over into the next one.
        SVantor_Flash after = before;
        c.change(after);
        EXPECT_EQ(SetupDifference(before, after), c.want);
    }
}

}  // namespace
