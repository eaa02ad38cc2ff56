// The main window with its worker against the simulated hub, for what happens to an
// edit the hub did not take: it reaches the same hub after its full read, another hub
// drops it with a word naming it, and closing while it waits asks first.
#include "core/device/command_items.h"
#include "core/image/address.h"
#include "core/image/element.h"
#include "tests/core/app/worker_fixture.h"
#include "tests/ui/support/qt_test_app.h"
#include "ui/app/vantor_studio.h"
#include "ui/controls/language.h"
#include "ui/controls/my_label.h"
#include "ui/screens/hub_read_texts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace {

constexpr int kRoundButton3 = kFirstButton + 2;

class WaitingEditsTest : public LinkTest {
protected:
    static void SetUpTestSuite() { StartQtTests(); }

    void SetUp() override
    {
        LinkTest::SetUp();
        window = std::make_unique<VANTOR_STUDIO>();
        QObject::connect(window.get(), &VANTOR_STUDIO::ScreensRefreshed, [this] { ++refreshes; });
        window->show();
        ASSERT_TRUE(SpinEventsUntil([&] { return refreshes == 1; }));
    }

    void TearDown() override
    {
        // Nothing may wait when the window goes, or closing it would ask.
        window->edits.DropPending();
        window.reset();
        LinkTest::TearDown();
    }

    // Every message box over the window now.
    QList<QMessageBox*> Boxes() const { return window->findChildren<QMessageBox*>(); }

    std::unique_ptr<VANTOR_STUDIO> window;
    int refreshes = 0;
};

TEST_F(WaitingEditsTest, AKeyTheHubDidNotTakeReachesTheSameHubOnceItIsReadAgain)
{
    hub.Change([](SimConfig& config) {
        config.stall_write_once.insert(SimCode(kWrite, item::kKey));
        // The test clock jumps with every thread's sleep, and on a loaded machine the live
        // reports of such a jump can fill the hub's bounded queue ahead of a read's
        // answer; a read that misses one setting makes the history differ from the hub.
        config.live_period_ms = 0;
    });
    window->history.BeginStep();
    window->edits.SetKey(kRoundButton3, 0, 7);
    window->history.EndStep();
    EXPECT_FALSE(window->edits.Pending().Empty());
    // The link closed with the failed write; the worker finds the hub again and reads it.
    ASSERT_TRUE(SpinEventsUntil([&] { return refreshes == 2; }));
    EXPECT_TRUE(window->edits.Pending().Empty());
    EXPECT_EQ(hub.Image().haltech.button[2].key, 7);
    EXPECT_EQ(flash.haltech.button[2].key, 7);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(window->history.CanUndo()) << "the step is the hub's, so it stays";
}

TEST_F(WaitingEditsTest, AWaitingEditMarksItsElementAndSaysSoInItsTooltip)
{
    hub.Unplug();
    ASSERT_TRUE(SpinEventsUntil([&] { return !vantor.opened; }));
    window->edits.SetLedColour(kRoundButton3, 1, {120, 100, 100});
    ASSERT_TRUE(SpinEventsUntil([&] {
        const MyLabel* mark = window->setting_panel.WaitingMark(kRoundButton3);
        return mark && !mark->isHidden();
    }));
    MyLabel* element = window->setting_panel.l[kRoundButton3];
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(element, &enter);
    EXPECT_TRUE(element->toolTip().contains(QStringLiteral(
        "Not on the hub yet: button 3, Green colour (the LED colour was not sent: no hub is connected)")))
        << element->toolTip().toStdString();

    hub.Replug();
    ASSERT_TRUE(SpinEventsUntil([&] { return refreshes == 2; }));
    EXPECT_TRUE(window->setting_panel.WaitingMark(kRoundButton3)->isHidden());
    EXPECT_EQ(hub.Image().haltech.button[2].led[1].hue, 120);
}

TEST_F(WaitingEditsTest, AnotherHubDropsWhatWaitedAndSaysWhat)
{
    hub.Change([](SimConfig& config) {
        config.stall_write_once.insert(SimCode(kWrite, item::kKey));
        // Whoever finds the hub after the failed write finds another one.
        config.image.device_id = 0x3B02;
    });
    window->edits.SetKey(kRoundButton3, 0, 7);
    ASSERT_TRUE(SpinEventsUntil([&] { return refreshes == 2; }));
    EXPECT_TRUE(window->edits.Pending().Empty());
    EXPECT_NE(hub.Image().haltech.button[2].key, 7);
    const QList<QMessageBox*> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0]->text().contains(QStringLiteral("Another hub is connected.")))
        << boxes[0]->text().toStdString();
    EXPECT_TRUE(boxes[0]->text().contains(QStringLiteral("button 3, key 8")));
}

TEST_F(WaitingEditsTest, ClosingWhileEditsWaitAsksAndCancelKeepsTheWindow)
{
    hub.Unplug();
    ASSERT_TRUE(SpinEventsUntil([&] { return !vantor.opened; }));
    window->edits.SetKeypadMode(1);
    ASSERT_FALSE(window->edits.Pending().Empty());
    QString asked;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        asked = box->text();
        box->button(QMessageBox::Cancel)->click();
    });
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(asked.contains(QStringLiteral("keypad mode"))) << asked.toStdString();
}

// Closing over unsent work: the box's three answers, each done as it says.
TEST_F(WaitingEditsTest, SendAndCloseSendsTheRpmEditorsEditsAsItsSaveDoesThenCloses)
{
    window->rpm_panel.Show();
    window->rpm_panel.session.Press({0, 0});
    window->rpm_panel.session.Extend({3, 2});
    window->rpm_panel.session.Light(42);
    ASSERT_TRUE(window->rpm_panel.session.HasUnsent());
    QString asked;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        asked = box->text();
        EXPECT_EQ(box->button(QMessageBox::Save)->text(), QStringLiteral("Send and close"));
        EXPECT_EQ(box->button(QMessageBox::Discard)->text(), QStringLiteral("Close without sending"));
        EXPECT_EQ(box->button(QMessageBox::Cancel)->text(), QStringLiteral("Stay"));
        box->button(QMessageBox::Save)->click();
    });
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(asked.contains(QStringLiteral("RPM light map editor"))) << asked.toStdString();
    EXPECT_FALSE(window->rpm_panel.session.HasUnsent());
    EXPECT_TRUE(window->edits.Pending().Empty());
    SVantor_Flash held = hub.Image();
    EXPECT_EQ(RpmCell(held, 2, 3)->val, 42);
    EXPECT_EQ(RpmCell(held, 0, 0)->val, 42);
}

TEST_F(WaitingEditsTest, SendAndCloseThatFailsSaysWhyAndStays)
{
    hub.Unplug();
    ASSERT_TRUE(SpinEventsUntil([&] { return !vantor.opened; }));
    window->edits.SetKeypadMode(1);
    QString told;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // The box that says what failed opens over the question once Send is clicked.
        QTimer::singleShot(0, [&] {
            auto* failed = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(failed, nullptr);
            told = failed->text();
            failed->button(QMessageBox::Ok)->click();
        });
        box->button(QMessageBox::Save)->click();
    });
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(told.contains(QStringLiteral("could not be sent"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("keypad mode"))) << told.toStdString();
    EXPECT_FALSE(window->edits.Pending().Empty()) << "what was not sent still waits";
}

TEST_F(WaitingEditsTest, CloseWithoutSendingClosesAndSendsNothing)
{
    hub.Unplug();
    ASSERT_TRUE(SpinEventsUntil([&] { return !vantor.opened; }));
    window->edits.SetKeypadMode(1);
    hub.ClearReceived();
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->button(QMessageBox::Discard)->click();
    });
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(hub.Received().empty());
}

TEST(HubReadTexts, SayWhatTheReadWaitsForInTheUsersLanguage)
{
    struct Case {
        Language language;
        HubSetting setting;
        std::uint64_t waited_ms;
        QString want;
    };
    const Case cases[] = {
        {Language::kEnglish, HubSetting::rpm_map, 200, QStringLiteral("Reading the RPM map...")},
        {Language::kEnglish, HubSetting::rpm_map, 4300,
         QStringLiteral("Reading the RPM map: no answer yet (4 s)")},
        {Language::kChinese, HubSetting::brightness, 1000, QStringLiteral("正在读取亮度：尚无应答（1 秒）")},
        {Language::kChinese, HubSetting::keys, 0, QStringLiteral("正在读取按键…")},
    };
    for (const Case& c : cases) {
        SetLanguage(c.language);
        EXPECT_EQ(ReadingText(c.setting, c.waited_ms), c.want);
    }
    SetLanguage(Language::kEnglish);
}

}  // namespace
