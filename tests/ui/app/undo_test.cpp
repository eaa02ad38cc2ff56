// Undo and redo in the main window, with its link worker running against the simulated
// hub: each gesture is one step, played back on the hub with the edit's own reports and
// shown on the screens, kept over a replug of the same hub and cleared for another.
#include "core/device/command_items.h"
#include "core/device/image_access.h"
#include "core/image/address.h"
#include "tests/core/app/worker_fixture.h"
#include "tests/ui/support/pointer.h"
#include "tests/ui/support/qt_test_app.h"
#include "ui/app/vantor_studio.h"
#include "ui/controls/my_label.h"
#include "ui/controls/my_text_box_a.h"

#include <QLineEdit>
#include <QTest>
#include <cstring>

namespace {

class UndoTest : public LinkTest {
protected:
    static void SetUpTestSuite() { StartQtTests(); }

    void SetUp() override
    {
        LinkTest::SetUp();
        // What no full read fills starts as the hub holds it, so the whole image can be
        // compared with the hub's.
        flash = hub.Image();
        window = std::make_unique<VANTOR_STUDIO>();
        QObject::connect(window.get(), &VANTOR_STUDIO::ScreensRefreshed, [this] { ++refreshes; });
        window->show();
        ASSERT_TRUE(SpinEventsUntil([&] { return refreshes == 1; }));
        // Gestures end once their release's handlers have run.
        QCoreApplication::processEvents();
    }

    void TearDown() override
    {
        window.reset();
        LinkTest::TearDown();
    }

    // Lets the release's end of the step and the sends behind it run.
    void Settle()
    {
        QCoreApplication::processEvents();
        window->edits.WaitForSends();
    }

    // The hub holds exactly the image, which is `expected`.
    ::testing::AssertionResult HubAndImageAre(const SVantor_Flash& expected)
    {
        Settle();
        const SVantor_Flash held = hub.Image();
        const SVantor_Flash image = ImageCopy(vantor, flash);
        if (std::memcmp(&held, &image, sizeof image) != 0)
            return ::testing::AssertionFailure() << "the hub holds another image than the studio";
        if (std::memcmp(&expected, &image, sizeof image) != 0)
            return ::testing::AssertionFailure() << "the image is not as expected";
        return ::testing::AssertionSuccess();
    }

    std::vector<std::uint8_t> WrittenItems()
    {
        Settle();
        std::vector<std::uint8_t> items;
        for (const SimReceived& received : hub.Received()) {
            if (received.report.command == kWrite)
                items.push_back(received.report.subcommand);
        }
        hub.ClearReceived();
        return items;
    }

    void Select(int element)
    {
        Click(window->setting_panel.l[element]);
        Settle();
    }

    std::unique_ptr<VANTOR_STUDIO> window;
    int refreshes = 0;
};

struct GestureCase {
    const char* name;
    std::function<void(VANTOR_STUDIO&)> gesture;
    std::vector<std::uint8_t> reports;
    const char* step;
};

TEST_F(UndoTest, EachGestureIsOneStepPlayedBackWithTheEditsOwnReports)
{
    const GestureCase cases[] = {
        {"a key clicked for button 1",
         [](VANTOR_STUDIO& w) {
             const int code = (*ButtonKey(w.edits.Image(), 13) + 1) % 15;
             Click(w.keil_panel.keyboard.key[code].base);
         },
         {item::kKey},
         "Undo: button 1, key"},
        {"a drag over the colour wheel",
         [](VANTOR_STUDIO& w) {
             MyLabel* wheel = w.keil_panel.led_panel.Wheel();
             Press(wheel, {30, 75});
             for (int x = 40; x <= 140; x += 20)
                 Move(wheel, {x, 75});
             Release(wheel, {140, 75});
         },
         {item::kHled},
         "Undo: button 1, Light colour (Ctrl+Z)"},
        {"a drag of the button brightness knob",
         [](VANTOR_STUDIO& w) {
             MyLabel* knob = w.setting_panel.button_brightness.back_slider;
             Press(knob, {4, 7});
             for (int x = -20; x >= -140; x -= 40)
                 Move(knob, {x, 7});
             Release(knob, {-140, 7});
         },
         {item::kBrightness},
         "Undo: Button LED brightness (Ctrl+Z)"},
    };
    Select(13);
    for (const GestureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SVantor_Flash before = ImageCopy(vantor, flash);
        WrittenItems();
        c.gesture(*window);
        Settle();
        const SVantor_Flash after = ImageCopy(vantor, flash);
        ASSERT_NE(std::memcmp(&before, &after, sizeof flash), 0);
        EXPECT_TRUE(HubAndImageAre(after));
        hub.ClearReceived();
        EXPECT_TRUE(window->HistoryButtons().undo->toolTip().startsWith(QString::fromLatin1(c.step)))
            << window->HistoryButtons().undo->toolTip().toStdString();

        window->UndoStep();
        EXPECT_TRUE(HubAndImageAre(before));
        EXPECT_EQ(WrittenItems(), c.reports);
        window->RedoStep();
        EXPECT_TRUE(HubAndImageAre(after));
        EXPECT_EQ(WrittenItems(), c.reports);
    }
    // Three steps, and undoing them all returns the screens to the image as read.
    window->UndoStep();
    window->UndoStep();
    window->UndoStep();
    EXPECT_FALSE(window->history.CanUndo());
    EXPECT_FALSE(window->HistoryButtons().undo->isEnabled());
    EXPECT_EQ(window->setting_panel.button_brightness.value, flash.button_brightness);
}

TEST_F(UndoTest, RpmStepsGoOutAsTheEditorSendsThem)
{
    const SVantor_Flash before = ImageCopy(vantor, flash);
    Click(window->setting_panel.l[46]);
    Click(window->rpm_panel.l[10]);
    Settle();
    EXPECT_TRUE(WrittenItems().empty()) << "the editor sends only when left";
    // Undo with the editor open waits for it to be left too.
    window->UndoStep();
    EXPECT_TRUE(WrittenItems().empty());
    window->RedoStep();
    Click(window->rpm_panel.l[12]);
    Settle();
    const SVantor_Flash cleared = ImageCopy(vantor, flash);
    EXPECT_TRUE(HubAndImageAre(cleared));
    hub.ClearReceived();

    // With the editor closed, undo sends what Save sends.
    window->UndoStep();
    EXPECT_TRUE(HubAndImageAre(before));
    std::vector<std::uint8_t> save(kRpmChunks, item::kRpmMap);
    save.push_back(item::kRpmInterval);
    EXPECT_EQ(WrittenItems(), save);
}

TEST_F(UndoTest, UndoingALoadLoadsTheSetupFromBeforeIt)
{
    const SVantor_Flash before = ImageCopy(vantor, flash);
    SVantor_Flash setup = ImageCopy(vantor, flash);
    setup.button_brightness = 66;
    *ButtonKey(setup, 15) = static_cast<std::uint8_t>((*ButtonKey(setup, 15) + 3) % 15);
    window->lock_panel.setup.Load(setup);
    ASSERT_TRUE(SpinEventsUntil([&] { return !window->lock_panel.setup.Loading(); }));
    Settle();
    const SVantor_Flash loaded = ImageCopy(vantor, flash);
    EXPECT_TRUE(HubAndImageAre(loaded));

    window->UndoStep();
    EXPECT_TRUE(window->lock_panel.setup.Loading()) << "with the progress of a load";
    EXPECT_EQ(window->lock_panel.setup.Message(), "Undoing the Load: sending the setup from before it...");
    ASSERT_TRUE(SpinEventsUntil([&] { return !window->lock_panel.setup.Loading(); }));
    EXPECT_TRUE(HubAndImageAre(before));
    EXPECT_TRUE(window->history.CanRedo());
    // What the read back found follows; the start says what was played.
    EXPECT_TRUE(window->lock_panel.setup.Message().startsWith("Load undone"))
        << window->lock_panel.setup.Message().toStdString();

    window->RedoStep();
    ASSERT_TRUE(SpinEventsUntil([&] { return !window->lock_panel.setup.Loading(); }));
    EXPECT_TRUE(HubAndImageAre(loaded));
    EXPECT_TRUE(window->lock_panel.setup.Message().startsWith("Load redone"))
        << window->lock_panel.setup.Message().toStdString();
}

TEST_F(UndoTest, TheHistoryOutlivesAReplugOfTheSameHubAndGoesForAnother)
{
    window->edits.SetBrightness(Brightness::rpm_leds, 120);
    Settle();
    hub.Unplug();
    ASSERT_TRUE(SpinEventsUntil([&] { return !vantor.opened; }));
    // Undo while the hub is away changes the image only...
    window->UndoStep();
    window->RedoStep();
    hub.Replug();
    ASSERT_TRUE(SpinEventsUntil([&] { return refreshes == 2; }));
    EXPECT_TRUE(window->history.CanUndo()) << "the same hub, as the history left it";

    // ...and another hub's image ends the history.
    hub.Unplug();
    ASSERT_TRUE(SpinEventsUntil([&] { return !vantor.opened; }));
    hub.Change([](SimConfig& config) {
        std::uint8_t& key = *ButtonKey(config.image, 14);
        key = static_cast<std::uint8_t>((key + 1) % 15);
    });
    hub.Replug();
    ASSERT_TRUE(SpinEventsUntil([&] { return refreshes == 3; }));
    EXPECT_FALSE(window->history.CanUndo());
    EXPECT_FALSE(window->HistoryButtons().undo->isEnabled());
}

TEST_F(UndoTest, CtrlZInAThresholdBoxUndoesTheTypingFirst)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->edits.SetBrightness(Brightness::button_leds, 70);
    Settle();
    Click(window->setting_panel.l[46]);
    QLineEdit* box = window->rpm_panel.rpm_interval.textbox[0];
    box->setFocus();
    const QString shown = box->text();
    box->selectAll();
    QTest::keyClicks(box, "45");
    ASSERT_EQ(box->text(), "45");
    // The box's own undo goes first, as far as it can...
    for (int n = 0; n < 3 && box->text() != shown; ++n)
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->text(), shown);
    EXPECT_EQ(flash.button_brightness, 70);
    // ...then the studio's.
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    Settle();
    EXPECT_NE(flash.button_brightness, 70);
    // From a box with no typing of its own, both redo chords redo the studio's step.
    QLineEdit* untouched = window->rpm_panel.rpm_interval.textbox[1];
    untouched->setFocus();
    QTest::keyClick(untouched, Qt::Key_Y, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(flash.button_brightness, 70);
    QTest::keyClick(untouched, Qt::Key_Z, Qt::ControlModifier);
    Settle();
    EXPECT_NE(flash.button_brightness, 70);
    QTest::keyClick(untouched, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    Settle();
    EXPECT_EQ(flash.button_brightness, 70);
}

}  // namespace
