// The main window with its link worker running against the simulated hub: what the
// user sees of connecting, the firmware gate, unplugging and plugging in again.
#include "core/colour/palette_store.h"
#include "core/device/command_items.h"
#include "core/device/image_access.h"
#include "tests/core/app/worker_fixture.h"
#include "tests/ui/support/qt_test_app.h"
#include "ui/app/vantor_studio.h"
#include "ui/colour/palette_location.h"
#include "ui/controls/my_label.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <filesystem>
#include <vector>

namespace {

// Counts how often a control was shown.
class ShowCounter : public QObject {
public:
    int shows = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        return false;
    }
};

class WindowLinkTest : public LinkTest {
protected:
    static void SetUpTestSuite() { StartQtTests(); }

    void TearDown() override
    {
        window.reset();
        LinkTest::TearDown();
    }

    // Builds the window; `dialog` replaces the firmware dialog before any report runs.
    void Open(std::function<void(QWidget*, CHubSetUp&)> dialog = {},
              VANTOR_STUDIO::Panels panels = VANTOR_STUDIO::Panels::AtOnce)
    {
        window = std::make_unique<VANTOR_STUDIO>(QStringList{}, panels);
        if (dialog)
            window->firmware_dialog = std::move(dialog);
        QObject::connect(window.get(), &VANTOR_STUDIO::ScreensRefreshed, [this] { ++refreshes; });
        window->panel_home.l[9]->installEventFilter(&overlay_shows);
        window->show();
    }

    bool OverlayShown() const { return !window->panel_home.l[9]->isHidden(); }
    QString Version() const { return window->panel_home.l[5]->text(); }
    long Count(std::uint8_t command, std::uint8_t subcommand) const
    {
        long count = 0;
        for (const auto& received : hub.Received())
            count += received.report.command == command && received.report.subcommand == subcommand;
        return count;
    }

    std::unique_ptr<VANTOR_STUDIO> window;
    ShowCounter overlay_shows;
    int refreshes = 0;
};

TEST_F(WindowLinkTest, HubAttachedAtStartIsReadOnceAndShown)
{
    Open();
    // The lock panel starts with "重置" marked whatever the image holds...
    ASSERT_EQ(ReadField(vantor, flash.keil_reset), 0);
    EXPECT_EQ(window->lock_panel.limage[2]->size(), QSize(16, 16));
    ASSERT_TRUE(SpinEventsUntil([&] { return refreshes == 1; }));
    // ...and shows the image's "保持" once the hub has been read.
    EXPECT_EQ(window->lock_panel.limage[3]->size(), QSize(16, 16));
    EXPECT_EQ(window->lock_panel.limage[2]->size(), QSize(12, 12));
    EXPECT_EQ(Version(), "V4");
    EXPECT_FALSE(OverlayShown());
    // The connecting overlay may cover the read, but never comes back once the hub is shown.
    EXPECT_LE(overlay_shows.shows, 1);
    const std::uint64_t later = clock.NowMs() + 1000;
    ASSERT_TRUE(SpinEventsUntil([&] { return clock.NowMs() > later; }));
    EXPECT_EQ(Count(kRead, item::kKey), 1);
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(window->isVisible());
    // The settings panel follows the refresh and the live input.
    EXPECT_EQ(window->setting_panel.l[48]->text(), "Vantor Racing's VANTOR");
    EXPECT_EQ(window->setting_panel.l[12]->text(), "3500");
}

// The start-up's order: the home panel paints first, with the hub attached; the other
// panels, the undo buttons in front of them and the link follow at once, so the hub is
// read once and shown as with every panel built first.
TEST_F(WindowLinkTest, PanelsBuiltAfterTheFirstPaintShowTheHubAsIfBuiltBefore)
{
    Open({}, VANTOR_STUDIO::Panels::AfterFirstPaint);
    EXPECT_EQ(window->setting_panel.l[0], nullptr);
    ASSERT_TRUE(SpinEventsUntil([&] { return refreshes == 1; }));
    ASSERT_NE(window->setting_panel.l[0], nullptr);
    EXPECT_TRUE(window->setting_panel.l[0]->isVisible());
    EXPECT_EQ(Version(), "V4");
    EXPECT_EQ(Count(kRead, item::kKey), 1);
    const QWidget* undo = window->HistoryButtons().undo;
    const QObjectList& siblings = undo->parentWidget()->children();
    EXPECT_GT(siblings.indexOf(undo), siblings.indexOf(window->lock_panel.base));
    EXPECT_GT(siblings.indexOf(undo), siblings.indexOf(window->rpm_panel.l[0]));
}

TEST_F(WindowLinkTest, APaletteSlotFilledFromTheFileStartsWithoutTheEmptySlotFrame)
{
    // The palette beside the test, as beside the studio: slot 1, empty at start-up, red.
    SlotArray palette = StartupSlots();
    palette[1].empty = 0;
    palette[1].color = {0, 100, 100};
    const std::filesystem::path file = PaletteFile();
    ASSERT_TRUE(SavePalette(palette, file));
    Open();
    std::filesystem::remove(file);
    for (Nled_panel::Cled_panel* panel : {&window->keil_panel.led_panel, &window->rpm_panel.led_panel}) {
        for (int k : {0, 1}) {
            SCOPED_TRACE(k);
            EXPECT_TRUE(panel->color_slot[k].base->Image().isNull());
            EXPECT_TRUE(panel->color_slot[k].slot->isVisibleTo(panel->color_slot[k].base));
        }
        EXPECT_FALSE(panel->color_slot[2].base->Image().isNull());
        EXPECT_FALSE(panel->color_slot[2].slot->isVisibleTo(panel->color_slot[2].base));
    }
    ResetPalette();
}

TEST_F(WindowLinkTest, OtherReleaseOpensTheGateAndEndsWithoutAnUpdate)
{
    struct Case {
        const char* name;
        std::uint16_t release;
        const char* label;
    };
    const Case cases[] = {{"newer minor", 0x0401, "V4"}, {"older", 0x0300, "V3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vantor.Reset();
        hub.ClearReceived();
        hub.Change([&](SimConfig& config) { config.release = c.release; });
        int dialogs = 0;
        QString label_at_dialog;
        Open([&](QWidget*, CHubSetUp&) {
            ++dialogs;
            label_at_dialog = Version();
            EXPECT_TRUE(vantor.updating);
        });
        ASSERT_TRUE(SpinEventsUntil([&] { return dialogs == 1; }));
        EXPECT_EQ(label_at_dialog, c.label);
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(Count(kRead, item::kKey), 0);
        EXPECT_EQ(refreshes, 0);
        window.reset();
    }
}

// The hub sends only replies here: on the manual clock the paused worker's loop makes
// time fly, and streamed input would bury the sequence's replies.
TEST_F(WindowLinkTest, CompletedUpdateReadsTheHubAndRefreshes)
{
    hub.Change([](SimConfig& config) {
        config.live_period_ms = 0;
        config.release = 0x0300;
        config.image.rpm_interval[0] = 6543;
    });
    Open([&](QWidget*, CHubSetUp&) {
        hub.Change([](SimConfig& config) { config.release = kVantorRelease; });
        vantor.replied = true;
        vantor.updating = false;
    });
    ASSERT_TRUE(SpinEventsUntil([&] { return refreshes == 1; }));
    EXPECT_TRUE(window->isVisible());
    // The label follows the restarted hub without waiting for it to be plugged in again.
    EXPECT_EQ(Version(), "V4");
    EXPECT_EQ(flash.rpm_interval[0], 6543);
    EXPECT_EQ(Count(kRead, item::kKey), 1);
    EXPECT_EQ(Count(kWrite, item::kKey), 26) << "the Haltech reset gives every button and rotary position its key";
}

TEST_F(WindowLinkTest, UnplugShowsTheOverlayAndReplugReadsAgain)
{
    Open();
    ASSERT_TRUE(SpinEventsUntil([&] { return refreshes == 1; }));
    for (int cycle = 2; cycle <= 3; ++cycle) {
        SCOPED_TRACE(cycle);
        hub.Unplug();
        ASSERT_TRUE(SpinEventsUntil([&] { return OverlayShown(); }));
        EXPECT_EQ(Version(), "V4");
        hub.Replug();
        ASSERT_TRUE(SpinEventsUntil([&] { return refreshes == cycle; }));
        EXPECT_FALSE(OverlayShown());
        EXPECT_EQ(Count(kRead, item::kKey), cycle);
    }
}

TEST_F(WindowLinkTest, TheGearOpensTheLockPanelInFrontAndTheOwnerLineItsEditor)
{
    Open();
    ASSERT_TRUE(SpinEventsUntil([&] { return refreshes == 1; }));
    MyLabel* panel = window->lock_panel.base;
    MyLabel* owner = window->setting_panel.l[48];
    struct Case {
        const char* name;
        MyLabel* opener;
        const char* tip;
        // Else the owner's editor opens.
        bool lock_panel;
    };
    const Case cases[] = {
        {"gear", window->setting_panel.l[51], "Steering wheel settings", true},
        {"owner line", window->setting_panel.l[52], "Click to change the owner's name", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(panel->isHidden());
        // Where the user sees it, nothing lies in front of it.
        const QPoint centre = c.opener->mapTo(window.get(), c.opener->rect().center());
        ASSERT_EQ(window->childAt(centre), c.opener);
        EXPECT_EQ(c.opener->toolTip(), c.tip);
        QTest::mouseClick(c.opener, Qt::LeftButton);
        EXPECT_EQ(panel->isVisible(), c.lock_panel);
        EXPECT_EQ(window->setting_panel.OwnerEditor()->isVisible(), !c.lock_panel);
        if (c.lock_panel) {
            EXPECT_EQ(window->childAt(panel->mapTo(window.get(), QPoint(600, 300))), panel);
            panel->hide();
        } else {
            QTest::keyClick(window->setting_panel.OwnerEditor(), Qt::Key_Escape);
        }
    }
    // The gear sits just after the owner's name, on its line.
    const QRect gear = window->setting_panel.l[51]->geometry();
    EXPECT_GT(gear.left(), owner->geometry().right());
    EXPECT_LT(gear.left(), owner->geometry().right() + 12);
    EXPECT_NEAR(gear.center().y(), owner->geometry().center().y(), 1);
    EXPECT_EQ(window->setting_panel.l[52]->geometry(), owner->geometry());
}

TEST_F(WindowLinkTest, EscapeClosesThePanelInFront)
{
    Open();
    ASSERT_TRUE(SpinEventsUntil([&] { return refreshes == 1; }));
    EXPECT_EQ(window->panel_home.l[5]->toolTip(), "Hub firmware release 4");
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const auto escape = [&] { QTest::keyClick(window.get(), Qt::Key_Escape); };
    setting_panel::Csetting_panel& settings = window->setting_panel;
    struct Case {
        const char* name;
        std::function<void()> open;
        MyLabel* panel;
        // Labels that lie partly beside the panel: while it is open none of them shows.
        std::vector<const QWidget*> covered;
    };
    const std::vector<const QWidget*> beside_overlays = {settings.l[12], settings.button_brightness.add,
                                                         window->keil_panel.BackArrow()};
    const Case cases[] = {
        {"lock panel", [&] { window->ShowLock(nullptr, nullptr); }, window->lock_panel.base, beside_overlays},
        {"RPM editor", [&] { window->rpm_panel.Show(); }, window->rpm_panel.l[0], beside_overlays},
        {"side panel",
         [&] { settings.l[15]->MouseUp(settings.l[15], nullptr); },
         window->keil_panel.l[0],
         {settings.l[35], settings.l[36], settings.l[37]}},
        {"rotary switch panel", [&] { settings.l[23]->MouseUp(settings.l[23], nullptr); },
         window->encoder_panel.l[0], beside_overlays},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The side panel's back arrow lies beside the overlays only while it is open.
        settings.l[15]->MouseUp(settings.l[15], nullptr);
        c.open();
        ASSERT_TRUE(c.panel->isVisible());
        for (const QWidget* label : c.covered) {
            const QRect seen = QRect(label->mapTo(window.get(), QPoint()), label->size());
            for (const QPoint corner : {seen.topLeft(), seen.topRight(), seen.bottomLeft(), seen.bottomRight()}) {
                const QWidget* front = window->childAt(corner);
                EXPECT_TRUE(front != label && !label->isAncestorOf(front)) << label->objectName().toStdString();
            }
        }
        escape();
        EXPECT_FALSE(c.panel->isVisible());
        escape();
    }
    // With nothing open, Escape changes nothing.
    escape();
    EXPECT_TRUE(window->isVisible());
}

TEST_F(WindowLinkTest, HubWithoutAccessRightsIsNamedOnTheOverlay)
{
    hub.Change([](SimConfig& config) { config.open_fault = SimOpenFault::refused; });
    Open();
    ASSERT_TRUE(SpinEventsUntil([&] { return OverlayShown() && window->panel_home.l[12]->isVisible(); }));
}

}  // namespace
