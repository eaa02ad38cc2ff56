// vantorctl's words for the difference of two setups, one line a group of fields.
#include "cli/difference_words.h"

#include <gtest/gtest.h>

#include "core/image/brightness.h"

namespace {

using Field = DifferenceField;
using Place = DifferencePlace;

// Each row pairs a hand-built difference with the exact lines expected for it, and one test feeds
// every row to both the text and the JSON writer. An element difference holds a place, an index, a
// position and its fields; a field holds its kind, mode, first and last LED, and the values before
// and after. Values left out, as for the owner name, are zero.
struct WordsCase {
    const char* name;
    std::vector<ElementDifference> difference;
    std::vector<std::string> lines;
};

// Indexes and keys count from 0 and print one higher, so key 6 reads "key 7"; key 16 reads "no
// key". The mode slot picks the brightness in the hub's row. In the row of several fields, key and
// value both carry mode 0 yet print apart, since a key has no mode.
const WordsCase kWordsCases[] = {
    {"equal setups", {}, {}},
    {"a key", {{Place::element, 15, 0, {{Field::key, 0, 0, 0, 6, 1}}}}, {"Round button 3: key 7 -> key 2"}},
    {"a key taken away",
     {{Place::element, 21, 0, {{Field::key, 0, 0, 0, 0, 16}}}},
     {"Side key left: key 1 -> no key"}},
    {"a hue", {{Place::element, 15, 0, {{Field::hue, 1, 0, 0, 120, 0}}}}, {"Round button 3, Green: hue 120 -> 0"}},
    {"several fields of one mode on one line, another mode on its own",
     {{Place::element,
       13,
       0,
       {{Field::key, 0, 0, 0, 0, 1},
        {Field::blink, 3, 0, 0, 0, 1},
        {Field::saturation, 3, 0, 0, 100, 50},
        {Field::value, 0, 0, 0, 100, 0}}}},
     {"Round button 1: key 1 -> key 2", "Round button 1, Red: blink off -> on, sat 100 -> 50",
      "Round button 1, Light: val 100 -> 0"}},
    {"an extra LED has no mode",
     {{Place::element, 32, 0, {{Field::hue, 0, 0, 0, 0, 120}}}},
     {"Extra LED 2: hue 0 -> 120"}},
    {"a rotary position",
     {{Place::rotary_position, 24, 2, {{Field::key, 0, 0, 0, 3, 4}}}},
     {"Right rotary position 3: key 4 -> key 5"}},
    {"LEDs of an RPM row",
     {{Place::rpm_row, 3, 0, {{Field::rpm_colours, 0, 1, 2}, {Field::rpm_colours, 0, 8, 8}}}},
     {"RPM row 4, LEDs 2-3: colour", "RPM row 4, LED 9: colour"}},
    {"a threshold",
     {{Place::threshold, 4, 0, {{Field::threshold, 0, 0, 0, 5000, 5200}}}},
     {"Threshold 5: 5000 -> 5200"}},
    {"the hub's settings, each on its own line",
     {{Place::hub,
       0,
       0,
       {{Field::keypad_mode, 0, 0, 0, 0, 1},
        {Field::brightness, static_cast<int>(Brightness::rpm_leds), 0, 0, 255, 200},
        {Field::power_up_lock, 0, 0, 0, 0, 1},
        {Field::flash_level, 0, 0, 0, 4, 6},
        {Field::owner_name}}}},
     {"Keypad mode: A -> B", "RPM LED brightness: 255 -> 200", "Power-up lock: keep -> reset",
      "Shift warning flash: 4 -> 6", "Owner name"}},
};

TEST(DifferenceWords, OneLineAGroupOfFieldsOfAnElement)
{
    for (const WordsCase& c : kWordsCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DifferenceLines(c.difference), c.lines);
        EXPECT_EQ(DifferenceJson(c.difference).size(), [&] {
            std::size_t fields = 0;
            // JSON does not group: the row with four fields makes three lines but four objects.
            for (const ElementDifference& element : c.difference)
                fields += element.fields.size();
            return fields;
        }()) << "one JSON object a field";
    }
}

}  // namespace
