// The demo's hub window: its title and what it says of the simulated hub follow the hub's
// state in either language, and its button unplugs and plugs the hub in.
#include "sim/sim_hub.h"
#include "tests/ui/support/qt_test_app.h"
#include "ui/app/demo_control.h"
#include "ui/controls/language.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Whether `window` holds a widget of type W that shows `text`.
template <typename W> bool Shows(const QWidget& window, const char* text)
{
    const QString wanted = QString::fromUtf8(text);
    for (const W* widget : window.findChildren<W*>()) {
        if (widget->text() == wanted)
            return true;
    }
    return false;
}

TEST(DemoControl, SaysWhetherTheHubIsPluggedInAndTogglesItInEitherLanguage)
{
    StartQtTests();
    struct Case {
        Language language;
        const char* title;
        const char* plugged;
        const char* unplug;
        const char* unplugged;
        const char* plug_in;
    };
    const Case cases[] = {
        {Language::kEnglish, "Simulated hub", "The simulated hub is plugged in.", "Unplug (space)",
         "The simulated hub is unplugged.", "Plug in (space)"},
        {Language::kChinese, "模拟方向盘", "模拟方向盘已连接。", "拔出（空格键）", "模拟方向盘已拔出。",
         "连接（空格键）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        SetLanguage(c.language);
        SimHub hub;
        CDemo_control control(hub);
        EXPECT_EQ(control.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_TRUE(Shows<QLabel>(control, c.plugged));
        EXPECT_TRUE(Shows<QPushButton>(control, c.unplug));

        for (QPushButton* button : control.findChildren<QPushButton*>()) {
            if (button->text() == QString::fromUtf8(c.unplug))
                QTest::mouseClick(button, Qt::LeftButton);
        }
        EXPECT_FALSE(hub.Plugged());
        EXPECT_TRUE(Shows<QLabel>(control, c.unplugged));
        EXPECT_TRUE(Shows<QPushButton>(control, c.plug_in));
    }
    SetLanguage(Language::kEnglish);
}

}  // namespace
