// What the screens say of the core's data in the user's language: a setup file's
// problem, a history entry not kept, a setting, what an exchange with the hub came to.
// The English is what vantorctl and the log say; the Chinese is all Chinese but for the
// file's own keys and the system's words.
#include <gtest/gtest.h>

#include "tests/ui/support/qt_test_app.h"
#include "ui/controls/language.h"
#include "ui/screens/hub_read_texts.h"
#include "ui/screens/setup_words.h"

namespace {

// Each test builds a problem, setting or result by hand and compares its wording in English and,
// through InChinese, in Chinese. No file, folder or hub is touched, so a failure here points at
// the wording functions or their translations.
class CoreWordsTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so Qt is started a single time for them all.
    static void SetUpTestSuite() { StartQtTests(); }
    // The language is set by a free function and so outlives the fixture. Each test begins by
    // expecting English; putting it back here, which gtest does even after a failed assertion,
    // keeps one test from changing the next.
    void TearDown() override { SetLanguage(Language::kEnglish); }
};

TEST_F(CoreWordsTest, ASetupProblemNamesTheFilesKeyInEitherLanguage)
{
    using Kind = SetupProblem::Kind;
    struct Case {
        // Designated initialisers must follow the member order of SetupProblem, and a member left
        // out takes its default. A row therefore names just what its kind of problem needs.
        SetupProblem problem;
        const char* english;
        const char* chinese;
    };
    // Indexes in a path count from 0 and the spoken names from 1: buttons[3] is round button 4,
    // rpm.thresholds[9] is row 10. buttons[9] still has a name while buttons[10] has none, which
    // pins the end of the range. 1048577 is one byte over 1 MiB. The "%2" row matters because
    // chained QString::arg calls would take a value holding "%2" for the next placeholder.
    const Case cases[] = {
        {{.kind = Kind::outside, .path = "buttons[3].led.green.hue", .value = "400", .low = 0, .high = 359},
         "Round button 4 (buttons[3].led.green.hue): 400 is outside 0..359",
         "圆形按键 4（buttons[3].led.green.hue）：400 超出 0..359 范围"},
        {{.kind = Kind::not_key_code, .path = "buttons[9].key", .value = "20"},
         "Side key right (buttons[9].key): 20 is not a key code: 0..14 send keys 1..15, 15 and 16 none",
         "右侧侧键（buttons[9].key）：20 不是按键代码：0..14 发送按键 1..15，15 和 16 表示无按键"},
        {{.kind = Kind::not_whole_number, .path = "rotary.right[7]", .low = 0, .high = 16},
         "Right rotary position 8 (rotary.right[7]): must be a whole number in 0..16",
         "右侧旋钮位置 8（rotary.right[7]）：必须是 0..16 范围内的整数"},
        {{.kind = Kind::not_colour, .path = "extra_leds[0]"},
         "Extra LED 1 (extra_leds[0]): must be a colour {\"hue\": 0..359, \"sat\": 0..100, \"val\": 0..100}",
         "附加灯 1（extra_leds[0]）：必须是颜色 {\"hue\": 0..359, \"sat\": 0..100, \"val\": 0..100}"},
        {{.kind = Kind::outside, .path = "rpm.thresholds[9]", .value = "70000", .low = 0, .high = 65535},
         "RPM row 10 (rpm.thresholds[9]): 70000 is outside 0..65535",
         "转速灯图第 10 行（rpm.thresholds[9]）：70000 超出 0..65535 范围"},
        {{.kind = Kind::outside, .path = "brightness.rpm_leds", .value = "10", .low = 50, .high = 255},
         "brightness.rpm_leds: 10 is outside 50..255 (20-100 % in the studio)",
         "brightness.rpm_leds：10 超出 50..255 范围（本程序中为 20-100 %）"},
        // An entry number that names no part leaves the key alone.
        {{.kind = Kind::missing, .path = "buttons[10].key"},
         "buttons[10].key: is missing",
         "buttons[10].key：缺失"},
        {{.kind = Kind::empty}, "file: is empty", "文件是空的"},
        {{.kind = Kind::unreadable, .system = "No such file or directory"},
         "file: cannot be read (No such file or directory)",
         "文件无法读取（No such file or directory）"},
        {{.kind = Kind::too_large, .found = 1048577},
         "file: is 1048577 bytes, larger than a setup file can be (1 MiB)",
         "文件有 1048577 字节，超过设置文件的上限（1 MiB）"},
        {{.kind = Kind::damaged, .line = 2, .column = 13},
         "file: is damaged at line 2, column 13: it is not a setup file's text",
         "文件在第 2 行第 13 列处损坏：不是设置文件的内容"},
        {{.kind = Kind::wrong_count, .path = "buttons", .count = 10, .found = 9},
         "buttons: holds 9 entries instead of 10",
         "buttons：有 9 项，应为 10 项"},
        // A value from the file that looks like a placeholder stays as written.
        {{.kind = Kind::not_choice, .path = "keypad_mode", .value = "\"%2\"", .choices = {"A", "B"}},
         "keypad_mode: \"%2\" is not \"A\" or \"B\"",
         "keypad_mode：\"%2\" 不是 \"A\" 或 \"B\""},
        {{.kind = Kind::wrong_version, .path = "version", .value = "2"},
         "version: 2 is not supported; this studio reads version 1",
         "version：不支持 2；本程序只能读取版本 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        // English is checked first on every pass, so from the second row on this also relies on
        // InChinese having put the language back.
        EXPECT_EQ(SetupProblemText(c.problem), c.english);
        EXPECT_EQ(InChinese([&] { return SetupProblemText(c.problem); }), c.chinese);
    }
}

TEST_F(CoreWordsTest, AHistoryProblemNamesTheFileAndTheSystemsWords)
{
    // The members are given by position: kind, path, then the system's own words, which stay
    // untranslated in both sentences.
    const HistoryProblem problem{HistoryProblem::Kind::folder_not_made, "/h/history-2A01", "Permission denied"};
    EXPECT_EQ(HistoryProblemText(problem),
              "the setup history folder /h/history-2A01 cannot be made (Permission denied)");
    EXPECT_EQ(InChinese([&] { return HistoryProblemText(problem); }),
              "无法创建设置历史文件夹 /h/history-2A01（Permission denied）");
}

TEST_F(CoreWordsTest, ASettingIsNamedAsTheCoreNamesItInEnglish)
{
    // The English has to equal the core's own text, so renaming a setting on one side alone fails
    // here. The list is written by hand; a new HubSetting is not covered until it is added.
    for (const HubSetting setting :
         {HubSetting::haltech_switch, HubSetting::keys, HubSetting::rpm_map, HubSetting::identity}) {
        SCOPED_TRACE(SettingText(setting));
        EXPECT_EQ(SettingName(setting).toStdString(), SettingText(setting));
    }
    EXPECT_EQ(InChinese([] { return SettingName(HubSetting::rpm_map); }), "转速灯图");
    EXPECT_EQ(InChinese([] { return SettingName(HubSetting::identity); }), "设备识别码");
}

TEST_F(CoreWordsTest, ALinkResultIsWordedAsTheLogWordsIt)
{
    using Kind = LinkResult::Kind;
    struct Case {
        // There is no English column: the expected English comes from the result's own Text(), so
        // that check is one of agreement. Only the Chinese is spelled out.
        LinkResult result;
        const char* chinese;
    };
    // About() supplies what the sentence speaks of, and Failed() the reason. The numbers 3 and 7
    // with rpm_map_request come out as part 3/7, and the system's message, as in "Connection timed
    // out", is carried over unchanged.
    const Case cases[] = {
        {LinkResult::Failed(Kind::no_hub).About({LinkItem::led_colour}), "灯光颜色未发送：未连接方向盘"},
        {LinkResult::Failed(Kind::write_failed, "Connection timed out").About({LinkItem::key}),
         "按键无法发送：Connection timed out"},
        {LinkResult::Failed(Kind::read_failed).About({LinkItem::keys_request}), "读取按键请求时方向盘断开了"},
        {LinkResult::Failed(Kind::no_answer).About({LinkItem::rpm_map_request, 3, 7}),
         "转速灯图请求（第 3/7 段）没有应答"},
        {LinkResult::Failed(Kind::held).About({LinkItem::rest_of_setup}), "其余设置未读取：方向盘正忙于其他工作"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result.Text());
        EXPECT_EQ(LinkResultText(c.result).toStdString(), c.result.Text());
        EXPECT_EQ(InChinese([&] { return LinkResultText(c.result); }), c.chinese);
    }
}

}  // namespace
