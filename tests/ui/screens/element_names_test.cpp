// How the screens name the hub's elements, inputs and keys and word a step of the
// history, in either language: in English as the diagnostics log does.
#include "ui/screens/element_names.h"

#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

#include "core/edit/edit_history.h"
#include "tests/ui/support/qt_test_app.h"
#include "ui/controls/language.h"

namespace {

// Runs each test body once per language. SetUp switches to the language under test before the body
// starts, so names the body asks for already come in that language, and TearDown returns to
// English for whatever suite runs next.
class ElementNamesTest : public ::testing::TestWithParam<Language> {
protected:
    static void SetUpTestSuite() { StartQtTests(); }
    void SetUp() override { SetLanguage(GetParam()); }
    void TearDown() override { SetLanguage(Language::kEnglish); }

    // Picks the expected text by the test's parameter rather than by asking the code under test
    // which language is on.
    QString InLanguage(const char* english, const char* chinese) const
    {
        return QString::fromUtf8(GetParam() == Language::kChinese ? chinese : english);
    }
};

TEST_P(ElementNamesTest, NamesElementsInputsModesAndKeys)
{
    // The names are worked out while this table is built, after SetUp has set the language. A
    // static table would keep the words of whichever language ran first. Rotary inputs run through
    // both switches, eight positions each, so input 10 is 8 + 2, the third position on the right.
    // Element 46 and LED mode 4 have no name and must give an empty string.
    const struct {
        QString name;
        const char* english;
        const char* chinese;
    } cases[] = {
        {ElementName(15), "Round button 3", "圆形按键 3"},
        {ElementName(19), "Small button left", "左侧小按键"},
        {ElementName(22), "Side key right", "右侧侧键"},
        {ElementName(23), "Rotary switch left", "左侧旋钮"},
        {ElementName(33), "Extra LED 3", "附加灯 3"},
        {ElementName(46), "", ""},
        {LedModeName(0), "Light", "照明"},
        {LedModeName(2), "Orange", "橙色"},
        {LedModeName(4), "", ""},
        {InputName({KeyInput::Kind::rotary_position, 10}), "Right rotary position 3", "右侧旋钮位置 3"},
        {KeyName(6), "Key 7", "键位 7"},
    };
    // The trace shows the English name in both runs, so a failure in Chinese still points to its
    // row.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.english);
        EXPECT_EQ(c.name, InLanguage(c.english, c.chinese));
    }
}

TEST_P(ElementNamesTest, StepNamesTheElementAndWhatChanged)
{
    // In the key rows the last list holds the key that is named: {7} reads "key 8", while {15} and
    // {16} both read as no key. The number after the index is a rotary position for elements 23
    // and 24, a colour mode for LED rows, and for brightness it tells the RPM LEDs (1) from the
    // buttons (0).
    const struct {
        EditRecord record;
        const char* english;
        const char* chinese;
    } cases[] = {
        {{EditKind::key, 15, 0, 0, {16}, {7}}, "button 3, key 8", "圆形按键 3，键位 8"},
        {{EditKind::key, 23, 2, 0, {16}, {4}}, "left rotary position 3, key 5", "左侧旋钮位置 3，键位 5"},
        {{EditKind::key, 24, 7, 0, {4}, {15}}, "right rotary position 8, no key", "右侧旋钮位置 8，无按键"},
        {{EditKind::key, 22, 0, 0, {4}, {16}}, "side key right, no key", "右侧侧键，无按键"},
        {{EditKind::led_colour, 15, 1, 0, {}, {}}, "button 3, Green colour", "圆形按键 3，绿色模式颜色"},
        {{EditKind::led_colour, 19, 3, 0, {}, {}}, "small button left, Red colour", "左侧小按键，红色模式颜色"},
        {{EditKind::led_colour, 33, 0, 0, {}, {}}, "extra LED 3, colour", "附加灯 3，颜色"},
        {{EditKind::effect, 18, 2, 0, {}, {}}, "button 6, Orange blinking", "圆形按键 6，橙色模式闪烁"},
        {{EditKind::keypad_mode, 0, 0, 0, {}, {}}, "Haltech keypad mode", "Haltech 键盘模式"},
        {{EditKind::brightness, 0, 1, 0, {}, {}}, "RPM LED brightness", "LED功能灯亮度"},
        {{EditKind::brightness, 0, 0, 0, {}, {}}, "Button LED brightness", "按钮灯光亮度"},
        {{EditKind::power_up_lock, 0, 0, 0, {}, {}}, "power-up lock", "重新上电后按钮锁定状态"},
        {{EditKind::rpm_map, 0, 0, 0, {}, {}}, "RPM light map", "转速灯映射"},
        {{EditKind::rpm_thresholds, 0, 0, 0, {}, {}}, "RPM thresholds", "转速阈值"},
        {{EditKind::flash_level, 0, 0, 0, {}, {}}, "shift warning", "换挡提示"},
        {{EditKind::setup, 0, 0, 0, {}, {}}, "setup load", "载入设置"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.english);
        EXPECT_EQ(StepName({{c.record}}), InLanguage(c.english, c.chinese));
    }
    // A step without records has nothing to name, and must give an empty string rather than read a
    // first record.
    EXPECT_TRUE(StepName({}).isEmpty());
}

// Every element number, mode and key the edit layer may record, and those it never
// should.
void ForEveryStep(const std::function<void(const EditStep&)>& check)
{
    // Makes 4 kinds x 51 indexes x 10 modes x 5 keys, 10,200 steps in all. Mode -1 and the high
    // indexes reach past what has a name, so the wording must cope with them too.
    for (const EditKind kind : {EditKind::key, EditKind::led_colour, EditKind::effect, EditKind::brightness}) {
        for (int index = 0; index <= 50; ++index) {
            for (int mode = -1; mode <= 8; ++mode) {
                for (const std::uint8_t key : {0, 14, 15, 16, 255}) {
                    const EditStep step{{{kind, index, mode, 0, {}, {key}}}};
                    // The trace lasts until the end of this pass of the loop, so a failure inside
                    // check reports the step it was given.
                    SCOPED_TRACE(StepLogName(step));
                    check(step);
                }
            }
        }
    }
}

// The screens' words in English stay the log's, so neither drifts from the other.
TEST_P(ElementNamesTest, StepSaysWhatTheLogSaysInEnglishAndLeavesNoEnglishWordInChinese)
{
    // Names and units that stay as they are in Chinese.
    static const QRegularExpression kept(QStringLiteral("Haltech|LED|RPM"));
    // A single Latin letter is enough to show that an English word was left in.
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    ForEveryStep([&](const EditStep& step) {
        const QString name = StepName(step);
        if (GetParam() == Language::kEnglish)
            EXPECT_EQ(name, QString::fromStdString(StepLogName(step)));
        else {
            // Without this an empty name would pass the letter check below, having no letters at
            // all.
            EXPECT_FALSE(name.isEmpty());
            // remove() changes the string it is called on, so it works on a copy and the message
            // still shows the full name. "LED功能灯亮度" becomes "功能灯亮度", which passes.
            EXPECT_FALSE(QString(name).remove(kept).contains(latin)) << name.toStdString();
        }
    });
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ElementNamesTest,
                         ::testing::Values(Language::kEnglish, Language::kChinese), [](const auto& info) {
                             // The returned word ends the test's name, so it must differ for each
                             // parameter and hold only characters that a test name allows.
                             return info.param == Language::kChinese ? "Chinese" : "English";
                         });

}  // namespace
