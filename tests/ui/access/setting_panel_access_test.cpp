// The settings panel as assistive technology reads it, on the normal simulated hub: each
// control's role, name, value and states, the tree without decorating pictures, pressing
// through the interface as a click does.
#include "ui/screens/setting_panel_access.h"

#include <QAccessible>
#include <vector>

#include "core/device/command_items.h"
#include "core/image/address.h"
#include "core/image/brightness.h"
#include "core/image/element.h"
#include "core/screens/slider_position.h"
#include "tests/ui/access/setting_panel_access_fixture.h"
#include "ui/screens/access_words.h"
#include "ui/screens/setting_panel.h"

namespace {

using setting_panel::Csetting_panel;
using SettingPanelAccessTest = SettingPanelAccessFixture;

TEST_F(SettingPanelAccessTest, EveryControlHasItsRoleAndName)
{
    struct Case {
        const char* what;
        QWidget* control;
        QAccessible::Role role;
        const char* name;
    };
    Csetting_panel& p = *panel;
    // Indexes count from zero and spoken numbers from one: key[3] is "Key 4" and kFirstExtraLed +
    // 1 is "Extra LED 2". A slider's plus and minus buttons carry the slider's own name with "up"
    // or "down" added, so the two sliders' buttons can be told apart by ear.
    const Case cases[] = {
        {"first round button", p.l[kFirstButton], QAccessible::Button, "Round button 1"},
        {"small button", p.l[kFirstSmallButton], QAccessible::Button, "Small button left"},
        {"side key", p.l[kFirstSideKey + 1], QAccessible::Button, "Side key right"},
        {"rotary switch", p.l[kLeftRotarySwitch], QAccessible::Button, "Rotary switch left"},
        {"extra LED", p.l[kFirstExtraLed + 1], QAccessible::Button, "Extra LED 2"},
        {"RPM strip", p.l[46], QAccessible::Button, "RPM shift lights"},
        {"RPM slider", p.led_brightness.base, QAccessible::Slider, "RPM LED brightness"},
        {"button slider", p.button_brightness.base, QAccessible::Slider, "Button LED brightness"},
        {"slider's plus", p.led_brightness.add, QAccessible::Button, "RPM LED brightness up"},
        {"slider's minus", p.button_brightness.minus, QAccessible::Button, "Button LED brightness down"},
        {"keypad mode", p.combobox1.item1.l[0], QAccessible::ComboBox, "Haltech keypad mode"},
        {"mode B", p.combobox1.item[1]->l[0], QAccessible::ListItem, "B"},
        {"live monitor", p.haltech_panel.base, QAccessible::Table, "Haltech channels"},
        {"live key 4", p.haltech_panel.key[3], QAccessible::Cell, "Key 4, released"},
        {"owner line", p.l[52], QAccessible::Button, "Owner name"},
        {"lock opener", p.l[51], QAccessible::Button, "Power-up lock"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QAccessibleInterface* read = Of(c.control);
        // A missing interface ends the test here, because the two checks below read through this
        // pointer.
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->role(), c.role);
        EXPECT_EQ(read->text(QAccessible::Name).toStdString(), c.name);
    }
}

TEST_F(SettingPanelAccessTest, NamesFollowTheLanguage)
{
    // The panel was built before the switch and is not set up again, so the names must be looked
    // up in the current language when they are asked for.
    SetLanguage(Language::kChinese);
    EXPECT_NE(Of(panel->led_brightness.base)->text(QAccessible::Name), "RPM LED brightness");
    EXPECT_NE(Of(panel->l[kFirstButton])->text(QAccessible::Name), "Round button 1");
    // An empty name would also differ from the English one, so the inequality above does not prove
    // that a name is there.
    EXPECT_FALSE(Of(panel->l[kFirstButton])->text(QAccessible::Name).isEmpty());
}

TEST_F(SettingPanelAccessTest, ValuesSayWhatTheImageHolds)
{
    *ButtonKey(flash, kFirstButton + 2) = 6;
    *ButtonLed(flash, kFirstButton + 2, 0) = {120, 100, 100};
    *ExtraLed(flash, kFirstExtraLed) = {240, 55, 100};
    *ButtonKey(flash, kFirstSideKey) = 0xFF;
    // The lines above write straight into the image, past the controls, so the panel has to take
    // the image in again before its values are read.
    panel->UpdateSettings();

    // The stored key counts from zero, so 6 is said as "key 7". The value joins the key and the
    // colour of the button's LED 0.
    EXPECT_EQ(Of(panel->l[kFirstButton + 2])->text(QAccessible::Value).toStdString(),
              "key 7, green, hue 120 degrees, full saturation");
    EXPECT_EQ(Of(panel->l[kFirstExtraLed])->text(QAccessible::Value).toStdString(),
              "blue, hue 240 degrees, saturation 55 %");
    // 0xFF stands for no key assigned. It is said in words, not run through the plus-one rule that
    // would make it key 256.
    EXPECT_EQ(Of(panel->l[kFirstSideKey])->text(QAccessible::Value).toStdString(), "no key");

    QAccessibleInterface* slider = Of(panel->led_brightness.base);
    // The spoken value is held to the label a sighted user sees, and further down to the number
    // from the value interface, so text, label and number cannot drift apart.
    EXPECT_EQ(slider->text(QAccessible::Value), panel->led_brightness.value_label->text());
    EXPECT_TRUE(slider->text(QAccessible::Value).endsWith(" %"));
    QAccessibleValueInterface* value = slider->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), BrightnessPercent(flash.led_brightness));
    EXPECT_EQ(slider->text(QAccessible::Value), QStringLiteral("%1 %").arg(value->currentValue().toInt()));
    // The range is told in percent like the value itself, so its lower end is the percentage of
    // kBrightnessMin and not the raw image number.
    EXPECT_EQ(value->minimumValue().toInt(), BrightnessPercent(kBrightnessMin));
    EXPECT_EQ(value->maximumValue().toInt(), 100);
    EXPECT_EQ(Of(panel->combobox1.item1.l[0])->text(QAccessible::Value), "A");
}

TEST_F(SettingPanelAccessTest, PressingAnElementSelectsItAsAClickDoes)
{
    QAccessibleInterface* button = Of(panel->l[kFirstButton + 4]);
    EXPECT_FALSE(button->state().selected);
    EXPECT_TRUE(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The interface fetched before the press is used again afterwards. Its state must come from
    // the current selection, not from a copy taken when it was created.
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(selection.index, kFirstButton + 4);
    EXPECT_TRUE(button->state().selected);
    EXPECT_FALSE(Of(panel->l[kFirstButton])->state().selected);
    // Selecting is no edit.
    EXPECT_TRUE(Writes().empty());
}

TEST_F(SettingPanelAccessTest, PressingTheKeypadModeAndItsEntrySendsTheMode)
{
    // The press on B below must be a real change of mode. If the image already held mode 1, the
    // write and the closed-to-open steps would prove nothing about the choice.
    ASSERT_EQ(flash.haltech.hmode, 0);
    QAccessibleInterface* mode = Of(panel->combobox1.item1.l[0]);
    EXPECT_TRUE(mode->state().collapsed);
    // The first press only opens the list, and the entry is pressed in a second step. The single
    // write counted below shows that opening sends nothing by itself.
    mode->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(mode->state().expanded);
    QAccessibleInterface* b = Of(panel->combobox1.item[1]->l[0]);
    EXPECT_FALSE(b->state().selected);
    b->actionInterface()->doAction(QAccessibleActionInterface::pressAction());

    const std::vector<HidData_t> writes = Writes();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].subcommand, item::kHMode);
    // The payload carries the entry's index in the list: B is item[1], so the byte is 1.
    EXPECT_EQ(writes[0].payload[0], 1);
    EXPECT_TRUE(HubMatchesImage());
    EXPECT_EQ(mode->text(QAccessible::Value), "B");
    EXPECT_TRUE(b->state().selected);
}

TEST_F(SettingPanelAccessTest, DecoratingPicturesAreLeftOutOfTheTree)
{
    QAccessibleInterface* monitor = Of(panel->haltech_panel.base);
    // The 15 keys, without their 45 lamps.
    ASSERT_EQ(monitor->childCount(), kKeypadKeys);
    // The tree has to agree in both directions: child number code is that key, its parent is the
    // monitor, and the monitor finds it again at the same index. A reader moving up and down would
    // otherwise lose its place.
    for (int code = 0; code < kKeypadKeys; ++code) {
        SCOPED_TRACE(code);
        QAccessibleInterface* cell = monitor->child(code);
        EXPECT_EQ(cell->object(), panel->haltech_panel.key[code]);
        EXPECT_EQ(cell->parent()->object(), panel->haltech_panel.base);
        EXPECT_EQ(monitor->indexOfChild(cell), code);
    }
    QAccessibleTableInterface* table = monitor->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->columnCount(), 5);
    // Cells run row by row with five to a row, so row 1, column 2 is key 1 * 5 + 2 = 7. The cell
    // must give the same row and column back.
    QAccessibleInterface* cell = table->cellAt(1, 2);
    EXPECT_EQ(cell->object(), panel->haltech_panel.key[7]);
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), 1);
    EXPECT_EQ(cell->tableCellInterface()->columnIndex(), 2);

    // From the window down, every object reached has a role other than a plain label.
    std::vector<QAccessibleInterface*> open{Of(base.get())};
    // The walk below takes an object off the open list and adds its children until none are left.
    // The count guards against an empty pass: a tree that stopped at the window would contain no
    // plain label either, so more objects than the 15 keys must be reached.
    int reached = 0;
    while (!open.empty()) {
        QAccessibleInterface* at = open.back();
        open.pop_back();
        ++reached;
        EXPECT_NE(at->role(), QAccessible::StaticText) << at->text(QAccessible::Name).toStdString();
        for (int i = 0; i < at->childCount(); ++i)
            open.push_back(at->child(i));
    }
    EXPECT_GT(reached, kKeypadKeys);
}

TEST_F(SettingPanelAccessTest, LiveKeysSayTheirState)
{
    KeypadState shown{};
    shown.key_data[3] = 1;
    // Each key has three lamps in a row in led_data. Key 3 owns entries 9 to 11, and the first of
    // them is the green one.
    shown.led_data[3 * 3] = 1;
    panel->keypad = shown;
    panel->haltech_panel.Update(shown.key_data, shown.led_data);

    QAccessibleInterface* key = Of(panel->haltech_panel.key[3]);
    EXPECT_EQ(key->text(QAccessible::Name).toStdString(), "Key 4, pressed, green lamp on");
    EXPECT_TRUE(key->state().pressed);
    // The next key was left at zero, which shows that the state belongs to the one key and not to
    // the whole monitor.
    EXPECT_FALSE(Of(panel->haltech_panel.key[4])->state().pressed);
}

TEST_F(SettingPanelAccessTest, PressingASliderButtonStepsItAndSendsTheStep)
{
    const int before = panel->led_brightness.value;
    Of(panel->led_brightness.minus)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The full step is expected, so the starting value has to lie at least one click_step above
    // the slider's lower end.
    EXPECT_EQ(panel->led_brightness.value, before - panel->led_brightness.click_step);
    EXPECT_EQ(Of(panel->led_brightness.base)->valueInterface()->currentValue().toInt(),
              BrightnessPercent(panel->led_brightness.value));
    // Only that something was sent is checked, not how many writes a step takes. The comparison of
    // hub and image then shows that the new value arrived.
    EXPECT_FALSE(Writes().empty());
    EXPECT_TRUE(HubMatchesImage());
}

}  // namespace
