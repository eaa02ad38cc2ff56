// What the studio says of the difference of two setups: one field of each kind, several
// fields of one element and mode on one line, the hub's own settings each on theirs, and
// nothing for equal setups; in Chinese with the element names of the screens.
#include "ui/screens/difference_words.h"

#include <gtest/gtest.h>

#include "tests/ui/support/qt_test_app.h"
#include "ui/controls/language.h"

namespace {

// Qt is started once for the whole suite, while the language is put back after each test. The
// language is a shared setting, so a test that switched it to Chinese would otherwise leave the
// tests after it comparing English lines against Chinese output.
class DifferenceWordsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { StartQtTests(); }
    void TearDown() override { SetLanguage(Language::kEnglish); }
};

using Field = FieldDifference;
using Place = DifferencePlace;
using Kind = DifferenceField;

// An element is given as its place, its index, a second number that the rotary position case uses,
// and its fields. Indexes, keys and LEDs count from zero and the words count from one: threshold 4
// reads "Threshold 5", key 6 reads "Key 7", and LEDs 1 to 2 of row 3 read "RPM row 4, LEDs 2-3".
TEST_F(DifferenceWordsTest, WordsEachKindOfFieldGroupedByElement)
{
    const struct {
        const char* name;
        ElementDifference element;
        QStringList want;
    } cases[] = {
        {"key",
         {Place::element, 15, 0, {Field{.field = Kind::key, .before = 6, .after = 1}}},
         {"Round button 3: Key 7 -> Key 2"}},
        {"two fields of one mode",
         {Place::element,
          15,
          0,
          {Field{.field = Kind::hue, .mode = 1, .before = 120, .after = 0},
           Field{.field = Kind::saturation, .mode = 1, .before = 100, .after = 50}}},
         {"Round button 3, Green: hue 120 -> 0, saturation 100 -> 50"}},
        {"blink in two modes",
         {Place::element,
          14,
          0,
          {Field{.field = Kind::blink, .mode = 1, .before = 0, .after = 1},
           Field{.field = Kind::blink, .mode = 3, .before = 1, .after = 0}}},
         {"Round button 2, Green: blink off -> on", "Round button 2, Red: blink on -> off"}},
        {"extra LED",
         {Place::element, 32, 0, {Field{.field = Kind::value, .before = 10, .after = 20}}},
         {"Extra LED 2: value 10 -> 20"}},
        {"rotary position",
         {Place::rotary_position, 23, 2, {Field{.field = Kind::key, .before = 6, .after = 255}}},
         {"Left rotary position 3: Key 7 -> no key"}},
        {"RPM colours",
         {Place::rpm_row, 3, 0, {Field{.field = Kind::rpm_colours, .first = 1, .last = 2}}},
         {"RPM row 4, LEDs 2-3: colour"}},
        {"threshold",
         {Place::threshold, 4, 0, {Field{.field = Kind::threshold, .before = 5000, .after = 5200}}},
         {"Threshold 5: 5000 -> 5200"}},
        {"hub",
         {Place::hub,
          0,
          0,
          {Field{.field = Kind::keypad_mode, .before = 0, .after = 1}, Field{.field = Kind::owner_name}}},
         {"Keypad mode: A -> B", "Owner name"}},
    };
    // Comparing whole lists checks the number and order of lines as well as their words. Two
    // fields of one mode must share a line, while blink in modes 1 and 3 must give two.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DifferenceLines({row.element}), row.want);
    }
    EXPECT_TRUE(DifferenceLines({}).isEmpty());
}

TEST_F(DifferenceWordsTest, SpeaksChinese)
{
    // The switch has to come before the lines are made, since the words are chosen inside that
    // call.
    SetLanguage(Language::kChinese);
    const ElementDifference element{
        Place::element, 15, 0, {Field{.field = Kind::hue, .mode = 1, .before = 120, .after = 0}}};
    // value(0) gives an empty string when the list is empty, so a missing line fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(DifferenceLines({element}).value(0), QString::fromUtf8("圆形按键 3，绿色：色相 120 -> 0"));
}

}  // namespace
