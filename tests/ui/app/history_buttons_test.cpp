// The undo and redo buttons: greyed with nothing to play, and their tooltips naming the
// step they play and its keys, in either language.
#include "core/edit/edit_history.h"
#include "tests/ui/support/qt_test_app.h"
#include "ui/app/history_buttons.h"
#include "ui/controls/language.h"
#include "ui/controls/my_label.h"
#include "ui/screens/element_names.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(HistoryButtons, TooltipsNameTheStepAndItsKeysInEitherLanguage)
{
    // Needed before the first widget, as Qt can't create one without an application object.
    StartQtTests();
    EditRecord record{};
    record.kind = EditKind::rpm_map;
    // One step holding one record. The cases keep a pointer to it, so it has to outlive them.
    const EditStep step{{record}};
    struct Case {
        Language language;
        const EditStep* step;
        bool enabled;
        // The step's name goes between the two halves.
        const char* undo_before;
        const char* undo_after;
        const char* redo_before;
        const char* redo_after;
    };
    // The Chinese halves use full-width colons and brackets with no spaces around them, so the
    // keys can't be appended in one shared form.
    const Case cases[] = {
        {Language::kEnglish, nullptr, false, "Nothing to undo", "", "Nothing to redo", ""},
        {Language::kEnglish, &step, true, "Undo: ", " (Ctrl+Z)", "Redo: ", " (Ctrl+Shift+Z)"},
        {Language::kChinese, nullptr, false, "没有可撤销的操作", "", "没有可重做的操作", ""},
        {Language::kChinese, &step, true, "撤销：", "（Ctrl+Z）", "重做：", "（Ctrl+Shift+Z）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.undo_before);
        // The language is chosen before the buttons are built and before StepName is called, so
        // tooltip and expected name are in the same one.
        SetLanguage(c.language);
        QWidget window;
        CHistoryButtons buttons(&window, 0, 0);
        // One step serves as both the undo and the redo step; null stands for nothing to play.
        buttons.Show(c.step, c.step);
        const QString name = c.step ? StepName(*c.step) : QString();
        EXPECT_EQ(buttons.undo->isEnabled(), c.enabled);
        EXPECT_EQ(buttons.redo->isEnabled(), c.enabled);
        EXPECT_EQ(buttons.undo->toolTip(),
                  QString::fromUtf8(c.undo_before) + name + QString::fromUtf8(c.undo_after));
        EXPECT_EQ(buttons.redo->toolTip(),
                  QString::fromUtf8(c.redo_before) + name + QString::fromUtf8(c.redo_after));
    }
    // The language outlives this test, so English is put back for the tests that follow.
    SetLanguage(Language::kEnglish);
}

}  // namespace
