// The side panels opened from the settings panel, on the normal simulated hub: what each
// selection shows, and each edit checked on the wire and against the hub's own image.
#include <QEnterEvent>

#include "core/image/key_code.h"
#include "core/rpm/shift_lights.h"
#include "core/screens/side_panel_layout.h"
#include "tests/ui/screens/side_panel_fixture.h"
#include "ui/colour/drawing.h"

namespace {

class SidePanelsTest : public SidePanelTest {
protected:
    // The pointer enters the key before it can click it, as it does for a user.
    static void ClickKey(Ckeyboard& keyboard, int code)
    {
        MyLabel* key = keyboard.key[code].base;
        QEnterEvent enter(QPointF(5, 5), key->mapTo(key->window(), QPointF(5, 5)),
                          key->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(key, &enter);
        Click(key);
    }

    // The code of the one key marked in `keyboard`, or none.
    static std::optional<int> Marked(const Ckeyboard& keyboard)
    {
        std::optional<int> marked;
        for (const Nkey::Ckey& key : keyboard.key) {
            if (key.selected) {
                EXPECT_FALSE(marked) << "more than one key marked";
                marked = key.index;
            }
        }
        return marked;
    }

    // Edits the hub and the image alike, before the test's own edit.
    void GiveBoth(const std::function<void(SVantor_Flash&)>& change)
    {
        change(flash);
        hub.Change([&](SimConfig& config) { change(config.image); });
        ASSERT_TRUE(HubMatchesImage());
    }

    static ::testing::AssertionResult IsWrite(const HidData_t& report, std::uint8_t item, int arg16, int payload0,
                                              int payload1)
    {
        if (report.command != kWrite || report.subcommand != item || report.arg16 != arg16 ||
            report.payload[0] != payload0 || report.payload[1] != payload1) {
            return ::testing::AssertionFailure()
                << int{report.command} << "/" << int{report.subcommand} << " arg16 " << report.arg16 << " payload "
                << int{report.payload[0]} << ", " << int{report.payload[1]};
        }
        return ::testing::AssertionSuccess();
    }

    bool DotSelected(int effect) const { return led().l[14 + effect]->width() == 16; }
};

TEST_F(SidePanelsTest, TheKeyClickedTwiceClearsAndThenRestoresTheFunction)
{
    GiveBoth([](SVantor_Flash& image) { image.haltech.button[0].key = 4; });
    SelectElement(13);
    EXPECT_EQ(Marked(keil.keyboard), 4);

    const QString no_key = "No key: this control sends none until a key is clicked.";
    ClickKey(keil.keyboard, 4);
    EXPECT_EQ(flash.haltech.button[0].key, kNoKey);
    EXPECT_EQ(Marked(keil.keyboard), std::nullopt);
    // With nothing marked, the heading and every key's tooltip say the button sends no key.
    EXPECT_EQ(keil.l[4]->text(), "Select function · No key");
    EXPECT_TRUE(keil.keyboard.key[9].base->toolTip().startsWith("Key 10\n"));
    EXPECT_TRUE(keil.keyboard.key[9].base->toolTip().endsWith("\n" + no_key));
    ClickKey(keil.keyboard, 4);
    EXPECT_EQ(flash.haltech.button[0].key, 4);
    EXPECT_EQ(Marked(keil.keyboard), 4);
    EXPECT_EQ(keil.l[4]->text(), "Select function");
    EXPECT_FALSE(keil.keyboard.key[9].base->toolTip().contains(no_key));

    const std::vector<HidData_t> writes = Writes();
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_TRUE(IsWrite(writes[0], item::kKey, 13, 0, 16));
    EXPECT_TRUE(IsWrite(writes[1], item::kKey, 13, 0, 4));
    EXPECT_TRUE(HubMatchesImage());
    // The panel takes the focus back from the key.
    EXPECT_TRUE(settings.l[0]->hasFocus());
}

TEST_F(SidePanelsTest, EachKeyCountsAndNamesTheOtherInputsThatSendIt)
{
    // Every input on no key but three on key 7.
    GiveBoth([](SVantor_Flash& image) {
        for (SHButtonData& button : image.haltech.button)
            button.key = kNoKey;
        std::fill(std::begin(image.haltech.key_extra), std::end(image.haltech.key_extra), kNoKey);
        image.haltech.button[1].key = 6;
        image.haltech.key_extra[2] = 6;
        image.haltech.button[4].key = 6;
    });
    // The amber disc in a key's corner, and its tooltip.
    const auto counted = [](const Ckeyboard& keyboard, int code) {
        return ShownAt(keyboard.key[code].base, {18, 4}) == QColor(255, 187, 40);
    };
    const auto tip = [](const Ckeyboard& keyboard, int code) { return keyboard.key[code].base->toolTip(); };

    SelectElement(17);
    EXPECT_EQ(Marked(keil.keyboard), 6);
    EXPECT_EQ(tip(keil.keyboard, 6), "Key 7\nAlso sent by: round button 2, left rotary position 3");
    EXPECT_TRUE(counted(keil.keyboard, 6));
    EXPECT_EQ(tip(keil.keyboard, 5), "Key 6");
    EXPECT_FALSE(counted(keil.keyboard, 5));

    SelectElement(23);
    EXPECT_EQ(tip(*encoder.keyboard[2], 6), "Key 7\nAlso sent by: round button 2, round button 5");
    // Right position 3 sends no key, so its selector says so on every key.
    EXPECT_EQ(tip(*encoder.keyboard[10], 6),
              "Key 7\nAlso sent by: round button 2, round button 5, left rotary position 3\n"
              "No key: this control sends none until a key is clicked.");
    // A key given in one selector counts at once in the others.
    ClickKey(*encoder.keyboard[8], 6);
    EXPECT_EQ(tip(*encoder.keyboard[2], 6),
              "Key 7\nAlso sent by: round button 2, round button 5, right rotary position 1");
    EXPECT_TRUE(counted(*encoder.keyboard[15], 6));
    EXPECT_FALSE(counted(*encoder.keyboard[15], 7));
}

TEST_F(SidePanelsTest, TheTitleNamesTheElementAndThePanelClosesUpAroundWhatItShows)
{
    struct Case {
        const char* name;
        int number;
        int led_mode;
        QString title;
        // The Save button's top and the panel's height; the colour panel's top.
        int save_top;
        int colour_top;
    };
    const Case cases[] = {
        {"round button", 15, 0, "Round button 3 · Light", 565, 200},
        {"round button in Green", 15, 1, "Round button 3 · Green", 565, 200},
        {"small button", 19, 3, "Small button left · Red", 565, 200},
        {"side key", 22, 0, "Side key right", 200, 200},
        {"extra LED", 32, 0, "Extra LED 2", 415, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectElement(c.number, c.led_mode);
        EXPECT_EQ(keil.l[3]->text(), c.title);
        EXPECT_EQ(keil.l[3]->ForeColor(), QColor(Qt::white));
        EXPECT_EQ(keil.SaveButton()->y(), c.save_top);
        EXPECT_EQ(keil.l[0]->height(), c.save_top + 32 + 18);
        // Nothing shown reaches past the Save button, the panel's last row.
        for (const QWidget* shown : keil.l[0]->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (shown->isVisible()) {
                EXPECT_LE(shown->geometry().bottom(), keil.SaveButton()->geometry().bottom());
            }
        }
        if (led().l[0]->isVisible()) {
            EXPECT_EQ(led().l[0]->y(), c.colour_top);
        }
        Click(keil.BackArrow());
    }
    // The rotary panel shows both switches, whichever was selected.
    for (const int number : {23, 24}) {
        SCOPED_TRACE(number);
        SelectElement(number);
        EXPECT_EQ(encoder.l[5]->text(), "Left and right rotary switches");
        Click(encoder.BackArrow());
    }
}

TEST_F(SidePanelsTest, ClosingAPanelLeavesNothingSelectedOnThePicture)
{
    SelectElement(23);
    ASSERT_TRUE(settings.l[25]->isVisible());
    Click(encoder.BackArrow());
    EXPECT_FALSE(settings.l[25]->isVisible());
    EXPECT_EQ(selection.index, 0);

    SelectElement(21);
    ASSERT_FALSE(settings.l[21]->Image().isNull());
    Click(keil.SaveButton());
    EXPECT_TRUE(settings.l[21]->Image().isNull());
    EXPECT_EQ(selection.index, 0);
}

TEST_F(SidePanelsTest, SideKeyShowsOnlyItsKeyAndTakesOne)
{
    SelectElement(22);
    EXPECT_TRUE(keil.l[0]->isVisible());
    EXPECT_TRUE(keil.keyboard.base->isVisible());
    EXPECT_FALSE(led().l[0]->isVisible());

    ClickKey(keil.keyboard, *KeyCodeAt({2, 0}));
    EXPECT_EQ(ImageBytes(flash)[2265], 10);
    const std::vector<HidData_t> writes = Writes();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_TRUE(IsWrite(writes[0], item::kKey, 22, 0, 10));
    EXPECT_TRUE(HubMatchesImage());
}

TEST_F(SidePanelsTest, RotaryPositionsOfBothSwitchesGoWithTheSwitchSelected)
{
    GiveBoth([](SVantor_Flash& image) {
        image.haltech.key_extra[9] = 4;
        image.haltech.key_extra[5] = 16;
        image.haltech.key_extra[6] = 200;
    });
    SelectElement(23);
    EXPECT_TRUE(encoder.l[0]->isVisible());
    EXPECT_EQ(Marked(*encoder.keyboard[9]), 4);
    EXPECT_EQ(Marked(*encoder.keyboard[5]), std::nullopt);
    EXPECT_EQ(Marked(*encoder.keyboard[6]), std::nullopt);

    // Position 3 of the left switch, row 1, column 2.
    ClickKey(*encoder.keyboard[2], *KeyCodeAt({1, 2}));
    EXPECT_EQ(ImageBytes(flash)[2071], 7);
    EXPECT_EQ(Marked(*encoder.keyboard[2]), 7);
    // Position 2 of the right switch, while the left one is selected.
    ClickKey(*encoder.keyboard[9], 4);
    EXPECT_EQ(flash.haltech.key_extra[9], kNoKey);
    // A code that named no key: the click stores the key clicked.
    ClickKey(*encoder.keyboard[6], 3);
    EXPECT_EQ(flash.haltech.key_extra[6], 3);

    const std::vector<HidData_t> writes = Writes();
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_TRUE(IsWrite(writes[0], item::kKey, 23, 2, 7));
    EXPECT_TRUE(IsWrite(writes[1], item::kKey, 23, 9, 16));
    EXPECT_TRUE(IsWrite(writes[2], item::kKey, 23, 6, 3));
    EXPECT_TRUE(HubMatchesImage());

    Click(encoder.BackArrow());
    EXPECT_FALSE(encoder.l[0]->isVisible());
}

TEST_F(SidePanelsTest, BlinkingIsPerModeOfARoundButton)
{
    SelectElement(13, 1);  // Green: constant on the normal hub
    EXPECT_TRUE(DotSelected(0));
    Click(led().l[13]);  // the caption "Blinking"
    EXPECT_EQ(ImageBytes(flash)[2086], 1);
    EXPECT_TRUE(DotSelected(1));
    EXPECT_FALSE(DotSelected(0));
    const std::vector<HidData_t> writes = Writes();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_TRUE(IsWrite(writes[0], item::kHEffect, 0, 1, 1));
    EXPECT_TRUE(HubMatchesImage());

    // Orange (byte 2087) blinks on the normal hub, Red (2088) does not.
    Click(led().Tab(2));
    EXPECT_TRUE(DotSelected(1));
    Click(led().Tab(3));
    EXPECT_TRUE(DotSelected(0));
    Click(led().l[14]);  // the "Constant" dot
    EXPECT_EQ(Writes().size(), 2u);
    EXPECT_TRUE(IsWrite(Writes()[1], item::kHEffect, 0, 3, 0));
    // Light has no effect: no selector.
    Click(led().Tab(0));
    EXPECT_FALSE(led().l[14]->isVisible());
    EXPECT_FALSE(led().l[13]->isVisible());
}

TEST_F(SidePanelsTest, SmallButtonsAreOfferedNoEffectAndIgnoreOne)
{
    // The hub has no blink effect for the small buttons: in no mode is one offered.
    for (int mode = 1; mode < kLedModes; ++mode) {
        SCOPED_TRACE(mode);
        SelectElement(19, mode);
        for (int e = 12; e <= 15; ++e)
            EXPECT_FALSE(led().l[e]->isVisible()) << e;
    }
    const SVantor_Flash before = flash;
    Click(led().l[15]);
    Click(led().l[12]);
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(std::memcmp(&before, &flash, sizeof flash), 0);
    // A round button in the same mode still is.
    SelectElement(13, 3);
    EXPECT_TRUE(led().l[15]->isVisible());
}

TEST_F(SidePanelsTest, TheLightSwitchTurnsAnUnlitButtonOnInItsColourAndOffAgain)
{
    GiveBoth([](SVantor_Flash& image) { image.haltech.button[0].led[0] = {120, 100, 0}; });
    SelectElement(13);
    EXPECT_TRUE(SamePicture(led().LightSwitch(), "switch_off.png"));
    EXPECT_EQ(led().LightSwitch()->toolTip(), "Light off: click to turn it on");

    Click(led().LightSwitch());
    EXPECT_TRUE(SamePicture(led().LightSwitch(), "switch_on.png"));
    EXPECT_EQ(led().LightSwitch()->toolTip(), "Light on: click to turn it off");
    EXPECT_EQ(flash.haltech.button[0].led[0].val, 100);
    EXPECT_EQ(ShownAt(settings.l[13], {18, 18}), QColor(0, 255, 0));
    EXPECT_EQ(CursorFill(), QColor(0, 255, 0));
    Click(led().LightSwitch());
    EXPECT_EQ(flash.haltech.button[0].led[0].hue, 120);
    EXPECT_EQ(flash.haltech.button[0].led[0].sat, 100);
    EXPECT_EQ(flash.haltech.button[0].led[0].val, 0);
    EXPECT_EQ(ShownAt(settings.l[13], {18, 18}), QColor(0, 0, 0));

    const std::vector<HidData_t> writes = Writes();
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_TRUE(IsLedWrite(writes[0], 0, 0, {120, 100, 100}));
    EXPECT_TRUE(IsLedWrite(writes[1], 0, 0, {120, 100, 0}));
    EXPECT_TRUE(HubMatchesImage());
}

TEST_F(SidePanelsTest, AnExtraLedHasOneModeNoKeyAndItsOwnLedNumber)
{
    SelectElement(14, 2);
    SelectElement(33);
    EXPECT_EQ(selection.led_mode, 0);
    EXPECT_FALSE(keil.keyboard.base->isVisible());
    for (int mode = 1; mode < 4; ++mode)
        EXPECT_FALSE(led().Tab(mode)->isVisible());
    EXPECT_TRUE(led().l[5]->isVisible());  // the "Light" underline
    Click(led().Tab(0));
    EXPECT_EQ(selection.led_mode, 0);
    EXPECT_EQ(static_cast<int>(selection.H), 300);

    Click(led().LightSwitch());
    EXPECT_EQ(flash.haltech.extra_led[2].val, 0);
    EXPECT_EQ(settings.l[29]->BackColor(), QColor(0, 0, 0));
    const std::vector<HidData_t> writes = Writes();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_TRUE(IsLedWrite(writes[0], 20, 0, {300, 100, 0}));
    EXPECT_TRUE(HubMatchesImage());

    // A button again: the tabs and the key come back, in the mode last chosen for it.
    SelectElement(15);
    EXPECT_TRUE(keil.keyboard.base->isVisible());
    EXPECT_TRUE(led().Tab(3)->isVisible());
}

TEST_F(SidePanelsTest, SelectingShowsTheElementsColourInTheModeShown)
{
    SelectElement(13, 2);  // Orange: hue 30 on the normal hub
    EXPECT_EQ(led().Cursor()->pos(), QPoint(CursorFor(30, 100).x, CursorFor(30, 100).y));
    EXPECT_EQ(CursorFill(), ScreenColour({30, 100, 100}));
    EXPECT_EQ(ShownAt(settings.l[13], {18, 18}), ScreenColour({30, 100, 100}));
    // The mode stays for the next button.
    SelectElement(14);
    EXPECT_EQ(selection.led_mode, 2);
    EXPECT_EQ(ShownAt(settings.l[14], {18, 18}), ScreenColour({30, 100, 100}));
    // Unselected, at the button LED brightness.
    EXPECT_EQ(ShownAt(settings.l[13], {18, 18}), ScreenColour(AtBrightness({0, 0, 100}, flash.button_brightness)));
    EXPECT_TRUE(Writes().empty());
}

TEST_F(SidePanelsTest, BackArrowAndSaveCloseTheSidePanelAndEndTheSelection)
{
    const QColor light = ScreenColour(AtBrightness(flash.haltech.button[3].led[0], flash.button_brightness));
    for (MyLabel* closer : {keil.BackArrow(), keil.SaveButton(), keil.SaveCaption()}) {
        SelectElement(16);
        ASSERT_TRUE(keil.l[0]->isVisible());
        Click(closer);
        EXPECT_FALSE(keil.l[0]->isVisible());
        EXPECT_EQ(selection.index, 0);
        // The button in its own light again, without the white selection border.
        EXPECT_TRUE(SamePicture(settings.l[16], PaintCircle(36, 0, light, light)));
    }
    EXPECT_TRUE(Writes().empty());
}

TEST_F(SidePanelsTest, EditsWithTheHubUnpluggedChangeTheImageOnly)
{
    SelectElement(13, 1);
    hub.Unplug();
    Click(led().LightSwitch());
    ClickKey(keil.keyboard, 9);
    Click(led().l[15]);
    EXPECT_EQ(flash.haltech.button[0].led[1].val, 0);
    EXPECT_EQ(flash.haltech.button[0].key, 9);
    EXPECT_EQ(flash.haltech.button[0].effect[0], 1);
    EXPECT_FALSE(vantor.opened);
}

TEST_F(SidePanelsTest, PanelsAreLaidOutAsTheirTextsNeed)
{
    // The tabs follow one another with the underline under the one shown.
    for (int mode = 1; mode < 4; ++mode)
        EXPECT_GT(led().Tab(mode)->x(), led().Tab(mode - 1)->geometry().right());
    EXPECT_LT(led().Tab(3)->geometry().right(), kEffectDotLeft);
    // The Save caption is centred on its button.
    const MyLabel* caption = keil.SaveCaption();
    EXPECT_NEAR(caption->geometry().center().x(), 165, 1);
    // The rotary captions sit under their switch pictures.
    for (int side = 0; side < 2; ++side) {
        EXPECT_NEAR(encoder.l[22 + side]->geometry().center().x(), encoder.l[2 + side]->geometry().center().x(),
                    1);
        EXPECT_EQ(encoder.l[22 + side]->y(), 373);
    }
    EXPECT_EQ(encoder.keyboard[15]->base->pos(), QPoint(952, 462));
    EXPECT_EQ(encoder.l[6 + 15]->text(), QStringLiteral("8"));
}

}  // namespace

// In Chinese the side panels show the Chinese texts the English ones replace, laid out
// from what is shown: the LED tabs sized to the Chinese words, the rotary captions where
// the Chinese ones stand (the longer English ones move to stay centred), and Save
// centred on its button for the text it shows.
TEST_F(SidePanelsTest, InChineseThePanelsShowAndPlaceTheChineseTexts)
{
    SetLanguage(Language::kChinese);
    Nkeil_panel::Ckeil_panel chinese_keil{flash, vantor, selection};
    chinese_keil.parent = base.get();
    chinese_keil.Set();
    Nencoder_panel::Cencoder_panel chinese_encoder{flash, vantor, selection};
    chinese_encoder.parent = base.get();
    chinese_encoder.Set();

    EXPECT_EQ(chinese_keil.l[5]->text(), QStringLiteral("完成"));
    EXPECT_EQ(keil.l[5]->text(), QStringLiteral("Done"));
    EXPECT_NEAR(chinese_keil.l[5]->geometry().center().x(), keil.l[5]->geometry().center().x(), 1);
    EXPECT_NE(chinese_keil.l[5]->width(), keil.l[5]->width());

    const auto& led = chinese_keil.led_panel;
    EXPECT_EQ(led.Tab(0)->text(), QStringLiteral("照明"));
    EXPECT_LT(led.Tab(0)->width(), keil.led_panel.Tab(0)->width() + 40);
    for (int mode = 1; mode < 4; ++mode)
        EXPECT_EQ(led.Tab(mode)->x(), led.Tab(mode - 1)->x() + led.Tab(mode - 1)->width() + 8);

    const struct {
        int entry;
        const char* chinese;
        QPoint at;
        const char* english;
    } captions[] = {{22, "左侧旋钮", {267, 373}, "Left rotary switch"},
                    {23, "右侧旋钮", {832, 373}, "Right rotary switch"}};
    for (const auto& c : captions) {
        SCOPED_TRACE(c.english);
        EXPECT_EQ(chinese_encoder.l[c.entry]->text(), QString::fromUtf8(c.chinese));
        EXPECT_EQ(chinese_encoder.l[c.entry]->pos(), c.at);
        EXPECT_EQ(encoder.l[c.entry]->text(), QString::fromUtf8(c.english));
        EXPECT_NE(encoder.l[c.entry]->pos(), c.at);
    }
}
