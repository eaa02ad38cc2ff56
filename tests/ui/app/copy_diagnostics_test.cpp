// "Copy diagnostics" on the power-up lock panel: its label in either language, what a
// click puts on the clipboard and says, and the hub the main window names in the text.
#include "tests/ui/screens/screen_fixture.h"
#include "ui/app/vantor_studio.h"
#include "ui/screens/lock_panel.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

class CopyDiagnosticsTest : public ScreenTest {
protected:
    void Build()
    {
        panel = std::make_unique<Clock_panel>(flash, edits);
        panel->parent = base.get();
        panel->diagnostics = [] { return QStringLiteral("Vantor Studio 1.0\nHub: no hub connected\n"); };
        panel->Set();
        panel->base->show();
    }

    void TearDown() override
    {
        panel.reset();
        ScreenTest::TearDown();
    }

    std::unique_ptr<Clock_panel> panel;
};

TEST_F(CopyDiagnosticsTest, AClickPutsTheTextOnTheClipboardAndSaysSoInsideThePanel)
{
    Show();
    struct Case {
        Language language;
        const char* label;
        const char* copied;
    };
    const Case cases[] = {
        {Language::kEnglish, "Copy diagnostics", "Diagnostics copied to the clipboard"},
        {Language::kChinese, "复制诊断信息", "诊断信息已复制到剪贴板"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SetLanguage(c.language);
        Build();
        QGuiApplication::clipboard()->clear();
        EXPECT_EQ(panel->copy_diagnostics->text(), QString::fromUtf8(c.label));
        EXPECT_EQ(panel->copy_diagnostics->accessibleName(), QString::fromUtf8(c.label));
        EXPECT_FALSE(panel->copy_diagnostics->toolTip().isEmpty());
        EXPECT_TRUE(panel->copied->isHidden());

        Press(panel->copy_diagnostics, {2, 2});
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "Vantor Studio 1.0\nHub: no hub connected\n");
        EXPECT_TRUE(panel->copied->isVisible());
        EXPECT_EQ(panel->copied->text(), QString::fromUtf8(c.copied));
        // On the label's line after it, and all of it inside the panel.
        EXPECT_EQ(panel->copied->y(), panel->copy_diagnostics->y());
        EXPECT_GT(panel->copied->x(), panel->copy_diagnostics->x() + panel->copy_diagnostics->width());
        EXPECT_TRUE(panel->base->rect().contains(panel->copied->geometry()));
        EXPECT_TRUE(Writes().empty());
    }
}

class CopyDiagnosticsWindowTest : public LinkTest {
protected:
    static void SetUpTestSuite() { StartQtTests(); }

    void TearDown() override
    {
        window.reset();
        LinkTest::TearDown();
    }

    std::unique_ptr<VANTOR_STUDIO> window;
};

TEST_F(CopyDiagnosticsWindowTest, TheTextNamesTheConnectedHubOrNone)
{
    window = std::make_unique<VANTOR_STUDIO>();
    window->show();
    // Once the hub has been read and has said who it is.
    ASSERT_TRUE(SpinEventsUntil([&] { return window->vantor_worker.LastIdentity().has_value(); }));
    EXPECT_TRUE(window->lock_panel.diagnostics().contains("\nHub: identity 2A01, firmware release V4 (0x0400)\n"))
        << window->lock_panel.diagnostics().toStdString();

    hub.Unplug();
    ASSERT_TRUE(SpinEventsUntil([&] { return !vantor.opened; }));
    EXPECT_TRUE(window->lock_panel.diagnostics().contains("\nHub: no hub connected\n"));
}

}  // namespace
