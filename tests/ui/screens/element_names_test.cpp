// How the screens word a step of the history: as the diagnostics log does, in English in
// either language until the steps are translated.
#include "ui/screens/element_names.h"

#include <gtest/gtest.h>

#include "core/edit/edit_history.h"
#include "ui/controls/language.h"

namespace {

class StepNameTest : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override { SetLanguage(GetParam()); }
    void TearDown() override { SetLanguage(Language::kEnglish); }
};

TEST_P(StepNameTest, NamesTheElementAndWhatChanged)
{
    const struct {
        EditRecord record;
        const char* name;
    } cases[] = {
        {{EditKind::key, 15, 0, 0, {16}, {7}}, "button 3, key 8"},
        {{EditKind::key, 23, 2, 0, {16}, {4}}, "left rotary position 3, key 5"},
        {{EditKind::key, 24, 7, 0, {4}, {15}}, "right rotary position 8, no key"},
        {{EditKind::key, 22, 0, 0, {4}, {16}}, "side key right, no key"},
        {{EditKind::led_colour, 15, 1, 0, {}, {}}, "button 3, Green colour"},
        {{EditKind::led_colour, 19, 3, 0, {}, {}}, "small button left, Red colour"},
        {{EditKind::led_colour, 33, 0, 0, {}, {}}, "extra LED 3, colour"},
        {{EditKind::effect, 18, 2, 0, {}, {}}, "button 6, Orange blinking"},
        {{EditKind::keypad_mode, 0, 0, 0, {}, {}}, "Haltech keypad mode"},
        {{EditKind::brightness, 0, 1, 0, {}, {}}, "RPM LED brightness"},
        {{EditKind::brightness, 0, 0, 0, {}, {}}, "Button LED brightness"},
        {{EditKind::power_up_lock, 0, 0, 0, {}, {}}, "power-up lock"},
        {{EditKind::rpm_map, 0, 0, 0, {}, {}}, "RPM light map"},
        {{EditKind::rpm_thresholds, 0, 0, 0, {}, {}}, "RPM thresholds"},
        {{EditKind::flash_level, 0, 0, 0, {}, {}}, "shift warning"},
        {{EditKind::setup, 0, 0, 0, {}, {}}, "setup load"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StepName({{c.record}}), QString::fromUtf8(c.name));
    }
    EXPECT_TRUE(StepName({}).isEmpty());
}

// Every element number, mode and key the edit layer may record, and those it never
// should: the screens' words stay the log's, so neither drifts from today's texts.
TEST_P(StepNameTest, SaysWhatTheLogSaysOfEveryElementAndMode)
{
    for (const EditKind kind : {EditKind::key, EditKind::led_colour, EditKind::effect, EditKind::brightness}) {
        for (int index = 0; index <= 50; ++index) {
            for (int mode = -1; mode <= 8; ++mode) {
                for (const std::uint8_t key : {0, 14, 15, 16, 255}) {
                    const EditStep step{{{kind, index, mode, 0, {}, {key}}}};
                    SCOPED_TRACE(StepLogName(step));
                    EXPECT_EQ(StepName(step), QString::fromStdString(StepLogName(step)));
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, StepNameTest, ::testing::Values(Language::kEnglish, Language::kChinese),
                         [](const auto& info) {
                             return info.param == Language::kChinese ? "Chinese" : "English";
                         });

}  // namespace
