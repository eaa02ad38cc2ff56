// What the accessible controls say of a colour and of a live key, in English and in
// Chinese.
#include "ui/screens/access_words.h"

#include <gtest/gtest.h>

#include "core/image/flash.h"
#include "tests/ui/support/qt_test_app.h"
#include "ui/controls/language.h"

namespace {

class AccessWordsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { StartQtTests(); }
    // The language outlives a single test, so English is put back after each one. Without this,
    // the English wordings expected here would depend on which test ran before.
    void TearDown() override { SetLanguage(Language::kEnglish); }
};

TEST_F(AccessWordsTest, ColourReadsAsItsHueSaturationAndBrightness)
{
    struct Case {
        SLedData colour;
        const char* want;
    };
    // Each colour is hue, saturation, brightness, and the rows sit on the edges where the wording
    // changes. Hue 14 is still red and 15 is orange. Saturation 9 reads as plain white with its
    // hue dropped, while 10 names the hue again. Brightness is said only below 100, and 0 gives
    // "off" whatever the hue.
    const Case cases[] = {
        {{120, 100, 100}, "green, hue 120 degrees, full saturation"},
        {{0, 100, 100}, "red, hue 0 degrees, full saturation"},
        {{14, 100, 100}, "red, hue 14 degrees, full saturation"},
        {{15, 100, 100}, "orange, hue 15 degrees, full saturation"},
        {{359, 100, 100}, "red, hue 359 degrees, full saturation"},
        // The hub takes 360 as red again.
        {{360, 100, 100}, "red, hue 0 degrees, full saturation"},
        {{240, 55, 100}, "blue, hue 240 degrees, saturation 55 %"},
        {{240, 9, 100}, "white"},
        {{240, 10, 100}, "blue, hue 240 degrees, saturation 10 %"},
        {{60, 100, 40}, "yellow, hue 60 degrees, full saturation, brightness 40 %"},
        {{60, 0, 1}, "white, brightness 1 %"},
        {{60, 100, 0}, "off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(ColourWords(c.colour).toStdString(), c.want);
    }
}

TEST_F(AccessWordsTest, LiveKeyNamesItsNumberItsStateAndItsLitLamps)
{
    // The key index counts from zero and the spoken number from one, so 3 reads as "Key 4". The
    // flags after it are pressed, then the green, orange and red lamps.
    EXPECT_EQ(MonitorKeyWords(3, true, true, false, false).toStdString(), "Key 4, pressed, green lamp on");
    EXPECT_EQ(MonitorKeyWords(14, false, false, true, true).toStdString(),
              "Key 15, released, orange lamp on, red lamp on");
    EXPECT_EQ(MonitorKeyWords(0, false, false, false, false).toStdString(), "Key 1, released");
}

TEST_F(AccessWordsTest, ChineseSaysEveryPartInChinese)
{
    SetLanguage(Language::kChinese);
    for (const QString& said : {ColourWords({120, 100, 100}), ColourWords({240, 55, 40}), ColourWords({0, 0, 0}),
                                MonitorKeyWords(3, true, true, true, true), NameOf(ControlName::undo)}) {
        SCOPED_TRACE(said.toStdString());
        bool latin_word = false;
        // Only two ASCII letters side by side count as a Latin word, so digits, signs and a lone
        // letter pass. Stopping one short of the end keeps the look at the next character inside
        // the string.
        for (qsizetype at = 0; at + 1 < said.size(); ++at)
            latin_word |= said[at].isLetter() && said[at].unicode() < 0x80 && said[at + 1].isLetter() &&
                said[at + 1].unicode() < 0x80;
        EXPECT_FALSE(latin_word);
    }
}

}  // namespace
