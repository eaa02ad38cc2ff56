// The main window by keyboard alone, its link worker running against the simulated hub:
// Tab walks each panel in its layout's order and stays inside an open panel, and keys
// alone assign a key, change a colour, step a brightness, recolour an RPM cell and save
// a setup, each checked on what the hub received or on the file. Clicks still take no
// focus mark.
#include "core/device/image_access.h"
#include "core/image/address.h"
#include "core/image/brightness.h"
#include "core/image/counts.h"
#include "core/image/element.h"
#include "core/image/limits.h"
#include "core/screens/slider_position.h"
#include "core/setup/setup_file.h"
#include "tests/core/app/worker_fixture.h"
#include "tests/ui/support/pointer.h"
#include "tests/ui/support/qt_test_app.h"
#include "ui/app/studio_keys.h"
#include "ui/app/vantor_studio.h"
#include "ui/controls/my_label.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// Each test gets a new window over the hub that LinkTest sets up. A test moves the focus with Key
// and TabTo, acts on the widget that has it, then calls HubImage to see what reached the hub.
// SetUp returns only once the screens have refreshed and the window is active.
class KeyboardTest : public LinkTest {
protected:
    static void SetUpTestSuite() { StartQtTests(); }

    void SetUp() override
    {
        LinkTest::SetUp();
        window = std::make_unique<VANTOR_STUDIO>();
        // Connected before show(), so the first refresh cannot go uncounted; the wait below needs
        // the count to reach 1.
        QObject::connect(window.get(), &VANTOR_STUDIO::ScreensRefreshed, [this] { ++refreshes; });
        window->show();
        ASSERT_TRUE(SpinEventsUntil([&] { return refreshes == 1; }));
        window->activateWindow();
        // QApplication::focusWidget() gives null while no window of the application is active, so
        // Focused() would be of no use without this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void TearDown() override
    {
        // The window goes first, while what LinkTest set up for it still stands.
        window.reset();
        LinkTest::TearDown();
    }

    static QWidget* Focused() { return QApplication::focusWidget(); }

    // Sends the key to the focused widget, or to the window itself while nothing has the focus.
    void Key(Qt::Key key, Qt::KeyboardModifiers held = Qt::NoModifier)
    {
        QTest::keyClick(Focused() ? Focused() : window.get(), key, held);
    }

    // Tabs on until `target` has the focus, at most once round the open panel.
    ::testing::AssertionResult TabTo(const QWidget* target)
    {
        // Read afresh at each call, so the limit fits the panel open now. With 3 stops the loop
        // presses Tab at most 4 times, which leaves one press for coming in from outside the
        // order; a target already focused takes none.
        const std::size_t stops = window->Keys()->TabOrder().size();
        for (std::size_t n = 0; n <= stops && Focused() != target; ++n)
            Key(Qt::Key_Tab);
        if (Focused() != target)
            return ::testing::AssertionFailure() << "Tab never reaches it";
        return ::testing::AssertionSuccess();
    }

    // The controls Tab gives the focus to, from the one focused now, once round.
    std::vector<QWidget*> TabWalk(std::size_t stops)
    {
        std::vector<QWidget*> walked;
        for (std::size_t n = 0; n < stops; ++n) {
            Key(Qt::Key_Tab);
            // Noted after the press, so the widget the walk starts from comes last: from C in a
            // ring A, B, C, three stops give A, B, C.
            walked.push_back(Focused());
        }
        return walked;
    }

    // Events still queued are handled first, so that edits they make are handed on before the wait
    // for the sends. Read without these two steps, the image could lack the last key's edit. The
    // result is a copy, which later keys do not change.
    SVantor_Flash HubImage()
    {
        QCoreApplication::processEvents();
        window->edits.WaitForSends();
        return hub.Image();
    }

    // Round button 1 opened from the keyboard: its side panel in front.
    void OpenButtonOne()
    {
        // A failed ASSERT leaves only this helper, not the test that called it, so callers look at
        // HasFatalFailure() before they go on.
        ASSERT_TRUE(TabTo(window->setting_panel.l[kFirstButton]));
        Key(Qt::Key_Return);
        ASSERT_TRUE(window->keil_panel.l[0]->isVisible());
    }

    std::unique_ptr<VANTOR_STUDIO> window;
    int refreshes = 0;
};

// The expected orders are written out from the widgets themselves and not taken from TabOrder(),
// so the walk is held against a list of its own.
TEST_F(KeyboardTest, TabWalksThePanelInFrontInLayoutOrder)
{
    VANTOR_STUDIO& w = *window;
    setting_panel::Csetting_panel& settings = w.setting_panel;
    // Nothing to undo or redo yet: both buttons are unavailable and Tab passes them by.
    ASSERT_FALSE(w.HistoryButtons().undo->isEnabled());
    std::vector<QWidget*> settings_order{w.panel_home.l[1], w.panel_home.l[2]};
    // Relies on the buttons up to the right rotary switch being numbered without gaps and in Tab
    // order; the last number is included here, unlike in the extra LED loop below.
    for (int number = kFirstButton; number <= kRightRotarySwitch; ++number)
        settings_order.push_back(settings.l[number]);
    for (int number = kFirstExtraLed; number < kFirstExtraLed + kExtraLeds; ++number)
        settings_order.push_back(settings.l[number]);
    // From here the order no longer follows the numbers: element 52 comes before 51.
    settings_order.insert(settings_order.end(),
                          {settings.l[kRpmStrip], settings.led_brightness.base, settings.button_brightness.base,
                           settings.combobox1.item1.l[0], settings.haltech_panel.base, settings.l[52],
                           settings.l[51]});

    const Nled_panel::Cled_panel& led = w.keil_panel.led_panel;
    // Round button 1 in its Light mode: no effect selector.
    std::vector<QWidget*> side_order{w.keil_panel.BackArrow(), w.keil_panel.keyboard.key[0].base};
    for (int mode = 0; mode < kLedModes; ++mode)
        side_order.push_back(led.Tab(mode));
    side_order.insert(side_order.end(),
                      {led.LightSwitch(), led.Wheel(), led.color_slot[0].base, w.keil_panel.SaveButton()});

    struct Case {
        const char* name;
        std::function<void()> open;
        const std::vector<QWidget*>* order;
    };
    // The order of the cases matters: the first needs the settings panel in front, and the second
    // leaves the side panel open for the Escape check after the loop. Each holds a pointer to a
    // vector above, which must be filled before the loop runs.
    const Case cases[] = {
        {"the settings panel", [] {}, &settings_order},
        {"round button 1's side panel", [this] { OpenButtonOne(); }, &side_order},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        if (::testing::Test::HasFatalFailure())
            return;
        // From the last stop Tab goes round to the first, and on through the panel only.
        ASSERT_TRUE(TabTo(c.order->back()));
        EXPECT_EQ(TabWalk(c.order->size()), *c.order);
        Key(Qt::Key_Tab, Qt::ShiftModifier);
        // The full walk ended on the last stop, so one step back is the last but one: index 1 of 3
        // stops.
        EXPECT_EQ(Focused(), c.order->at(c.order->size() - 2));
    }
    // Escape closes the side panel and gives the focus back to what opened it.
    Key(Qt::Key_Escape);
    EXPECT_FALSE(w.keil_panel.l[0]->isVisible());
    EXPECT_EQ(Focused(), settings.l[kFirstButton]);
    EXPECT_TRUE(settings.l[kFirstButton]->ShowsFocusMark());
}

// The cases share one window and one hub, and run in order. Each must end with the settings panel
// in front, where the next begins, and must leave alone the values that later cases compare with
// `before`.
TEST_F(KeyboardTest, KeysAloneMakeEachEditTheHubReceives)
{
    VANTOR_STUDIO& w = *window;
    SVantor_Flash before = HubImage();
    const SLedData first_light = *ButtonLed(before, kFirstButton, 0);
    // What each case sets differs from what the hub holds at the start.
    ASSERT_NE(*ButtonKey(before, kFirstButton), 7);
    ASSERT_NE(*RotaryKey(before, 0), 1);
    ASSERT_NE(*RotaryKey(before, 1), 2);
    ASSERT_NE(before.haltech.hmode, 1);
    // At the maximum already, the capped value the flash case expects would equal the old one, and
    // the case would pass with nothing sent.
    ASSERT_LT(before.rpm_interval_extra, kFlashMax);

    struct Case {
        const char* name;
        std::function<void()> keys;
        std::function<void(SVantor_Flash& held)> check;
    };
    const Case cases[] = {
        {"a key assigned: round button 1, two keys right and one row down of key 1",
         [&] {
             OpenButtonOne();
             ASSERT_TRUE(TabTo(w.keil_panel.keyboard.key[0].base));
             Key(Qt::Key_Right);
             Key(Qt::Key_Right);
             Key(Qt::Key_Down);
             // A row holds five keys: right twice goes from index 0 to 2, and one row down adds 5,
             // which gives 7.
             ASSERT_EQ(Focused(), w.keil_panel.keyboard.key[7].base);
             Key(Qt::Key_Space);
             // The press keeps the keyboard on the key.
             EXPECT_EQ(Focused(), w.keil_panel.keyboard.key[7].base);
             // Closes the side panel; left open, it would keep the next case's Tab inside it.
             Key(Qt::Key_Escape);
         },
         [](SVantor_Flash& held) { EXPECT_EQ(*ButtonKey(held, kFirstButton), 7); }},
        {"rotary positions' keys: key 2 for the first position, then right across to key 3 of the second's",
         [&] {
             ASSERT_TRUE(TabTo(w.setting_panel.l[kLeftRotarySwitch]));
             Key(Qt::Key_Return);
             ASSERT_TRUE(w.encoder_panel.l[0]->isVisible());
             ASSERT_TRUE(TabTo(w.encoder_panel.keyboard[0]->key[0].base));
             Key(Qt::Key_Right);
             Key(Qt::Key_Return);
             // The focus is still on index 1 after Return. Three presses reach index 4, the end of
             // the row, and three more go on to 0, 1 and 2 of the second position's keyboard.
             for (int n = 0; n < 6; ++n)
                 Key(Qt::Key_Right);
             ASSERT_EQ(Focused(), w.encoder_panel.keyboard[1]->key[2].base);
             Key(Qt::Key_Return);
             Key(Qt::Key_Escape);
             EXPECT_EQ(Focused(), w.setting_panel.l[kLeftRotarySwitch]);
         },
         [](SVantor_Flash& held) {
             EXPECT_EQ(*RotaryKey(held, 0), 1);
             EXPECT_EQ(*RotaryKey(held, 1), 2);
         }},
        {"the keypad mode: Alt+Down opens the list, Down and Enter choose B",
         [&] {
             MyLabel* mode = w.setting_panel.combobox1.item1.l[0];
             ASSERT_TRUE(TabTo(mode));
             Key(Qt::Key_Down, Qt::AltModifier);
             ASSERT_TRUE(w.setting_panel.combobox1.base->isVisible());
             // One Down must land on B, which the hub holds as mode 1.
             Key(Qt::Key_Down);
             Key(Qt::Key_Return);
             EXPECT_FALSE(w.setting_panel.combobox1.base->isVisible());
             EXPECT_EQ(Focused(), mode);
         },
         [](SVantor_Flash& held) { EXPECT_EQ(held.haltech.hmode, 1); }},
        {"a colour: the wheel turned three steps and one fine step, saturation down a step",
         [&] {
             OpenButtonOne();
             ASSERT_TRUE(TabTo(w.keil_panel.led_panel.Wheel()));
             for (int n = 0; n < 3; ++n)
                 Key(Qt::Key_Right);
             Key(Qt::Key_Right, Qt::ShiftModifier);
             Key(Qt::Key_Down);
             Key(Qt::Key_Escape);
         },
         [&](SVantor_Flash& held) {
             const SLedData light = *ButtonLed(held, kFirstButton, 0);
             // Three steps of 10 and a fine one of 1 make 31, wrapped at 360: a hue of 340 becomes
             // 371 - 360 = 11.
             EXPECT_EQ(light.hue, (first_light.hue + 31) % 360);
             // Saturation stops at 0: 4 less a step of 10 stays at 0, not -6.
             EXPECT_EQ(light.sat, std::max(0, first_light.sat - 10));
             // Turning the wheel is expected to leave the light at full value, whatever it held
             // before.
             EXPECT_EQ(light.val, 100);
         }},
        {"a brightness step: Page Up on the RPM LED slider",
         [&] {
             // The slider sits on the settings panel itself, so this case opens nothing and needs
             // no Escape.
             ASSERT_TRUE(TabTo(w.setting_panel.led_brightness.base));
             Key(Qt::Key_PageUp);
         },
         [&](SVantor_Flash& held) {
             // The step is cut off at the top of the range: one below kBrightnessMax, a larger
             // step still ends at kBrightnessMax.
             EXPECT_EQ(held.led_brightness,
                       std::min<int>(kBrightnessMax, before.led_brightness + kBrightnessClickStep));
         }},
        {"an RPM cell recoloured: the second cell of the top row, its hue turned one step",
         [&] {
             ASSERT_TRUE(TabTo(w.setting_panel.l[kRpmStrip]));
             Key(Qt::Key_Return);
             ASSERT_TRUE(w.rpm_panel.l[0]->isVisible());
             ASSERT_TRUE(TabTo(w.rpm_panel.GridStop()));
             ASSERT_EQ(Focused(), w.rpm_panel.map.lbase[0]);
             // Tab stops at the grid's first cell, and the arrow keys move from cell to cell.
             // Return then takes the focus to the colour wheel for the cell reached, index 1.
             Key(Qt::Key_Right);
             Key(Qt::Key_Return);
             ASSERT_EQ(Focused(), w.rpm_panel.led_panel.Wheel());
             Key(Qt::Key_Right);
             // Leaving the editor sends the map.
             Key(Qt::Key_Escape);
             EXPECT_FALSE(w.rpm_panel.l[0]->isVisible());
             EXPECT_EQ(Focused(), w.setting_panel.l[kRpmStrip]);
         },
         [&](SVantor_Flash& held) {
             // One plain step is 10 degrees, wrapped at 360: a hue of 355 becomes 5.
             EXPECT_EQ(held.rpm_map[1].hue, (before.rpm_map[1].hue + 10) % 360);
             EXPECT_EQ(held.rpm_map[1].val, 100);
             // The cells either side keep their colours.
             EXPECT_EQ(std::memcmp(&held.rpm_map[0], &before.rpm_map[0], sizeof held.rpm_map[0]), 0);
             EXPECT_EQ(std::memcmp(&held.rpm_map[2], &before.rpm_map[2], sizeof held.rpm_map[2]), 0);
         }},
        {"the flash level: one level up on the RPM editor's flash slider",
         [&] {
             ASSERT_TRUE(TabTo(w.setting_panel.l[kRpmStrip]));
             Key(Qt::Key_Return);
             ASSERT_TRUE(TabTo(w.rpm_panel.sparkle.base));
             Key(Qt::Key_Up);
             Key(Qt::Key_Escape);
         },
         [&](SVantor_Flash& held) {
             EXPECT_EQ(held.rpm_interval_extra, std::min<int>(kFlashMax, before.rpm_interval_extra + 1));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.keys();
        // A failed ASSERT in the keys ends only their lambda and may leave a panel open, so the
        // later cases cannot be relied on and the test stops here.
        if (::testing::Test::HasFatalFailure())
            return;
        SVantor_Flash held = HubImage();
        c.check(held);
    }
}

TEST_F(KeyboardTest, CtrlSSavesTheSetupToTheFileChosen)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("keys.json"));
    // Answers the question for a path in place of the user. It holds `path` by reference, so
    // `path` must live until the key below has been handled.
    window->lock_panel.setup.ask_save_path = [&](const QString&) { return path; };
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(window->lock_panel.base->isVisible());
    // Read straight after the key, with no wait: the save must be finished by the time Key
    // returns.
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    SVantor_Flash held = HubImage();
    // Starts from an empty image and not from the hub's, so that the values compared below are not
    // simply the hub's own handed back.
    SetupRead read = ReadSetup(std::string_view(text.constData(), text.size()), SVantor_Flash{});
    ASSERT_TRUE(read.image);
    EXPECT_EQ(*ButtonKey(*read.image, kFirstButton), *ButtonKey(held, kFirstButton));
    EXPECT_EQ(read.image->led_brightness, held.led_brightness);
}

TEST_F(KeyboardTest, AClickOpensAPanelWithoutMovingTheFocusOrMarkingIt)
{
    Click(window->setting_panel.l[kFirstButton]);
    ASSERT_TRUE(window->keil_panel.l[0]->isVisible());
    const QWidget* focused = Focused();
    // The focus may be nowhere or on a widget outside, but the click must not have brought it into
    // the panel it opened.
    EXPECT_TRUE(focused == nullptr || !window->keil_panel.l[0]->isAncestorOf(focused));
    Click(window->keil_panel.keyboard.key[3].base);
    SVantor_Flash held = HubImage();
    EXPECT_EQ(*ButtonKey(held, kFirstButton), 3);
    // Looks at the labels of the whole window, not just the two clicked, so a mark that turned up
    // elsewhere fails too and is named.
    for (const MyLabel* label : window->findChildren<MyLabel*>())
        EXPECT_FALSE(label->ShowsFocusMark()) << label->objectName().toStdString();
}

}  // namespace
