/*
 * Gives the main screen's controls the roles, names, values and states that Qt's accessibility
 * layer reports to a screen reader. DescribeSettingPanel is the way in and hands each group of
 * controls to a helper. What can change while the screen is open is supplied as a callback that
 * looks at the panel, image, edits or selection when asked, so no refresh call is needed here
 * after an edit. Those callbacks hold references, so all four objects must outlive the
 * descriptions.
 */
#include "ui/screens/setting_panel_access.h"

#include "core/device/image_access.h"
#include "core/edit/edits.h"
#include "core/image/address.h"
#include "core/image/element.h"
#include "core/screens/slider_position.h"
#include "ui/access/access_description.h"
#include "ui/controls/my_label.h"
#include "ui/screens/access_words.h"
#include "ui/screens/element_names.h"
#include "ui/screens/selection.h"
#include "ui/screens/setting_panel.h"

namespace {
using setting_panel::Csetting_panel;

// What an element holds now: its key, and the colour it lights in.
QString ElementValue(SVantor_Flash& image, CEdits& edits, int index)
{
    QStringList parts;
    // A null pointer means the element has no key, and that part is left out. The value is read
    // through the edit layer's link, with the pointer into the image only naming the field.
    if (const std::uint8_t* key = ButtonKey(image, index))
        parts << KeyOrNone(ReadField(edits.Link(), *key));
    // Extra LEDs keep their colour apart from the buttons, so the kind decides where to look. An
    // element with neither key nor colour yields an empty string.
    const SLedData* colour =
        KindOf(index) == ElementKind::extra_led ? ExtraLed(image, index) : ButtonLed(image, index, 0);
    if (colour)
        parts << ColourWords(ReadField(edits.Link(), *colour));
    return parts.join(QCoreApplication::translate("SettingPanelAccess", ", "));
}

void DescribeElements(Csetting_panel& panel, SVantor_Flash& image, CEdits& edits, const Selection& selection)
{
    // The index is copied into the callbacks because they run after the loops below have ended;
    // image, edits and selection stay references to the caller's objects.
    const auto element = [&](int index) {
        Describe(panel.l[index],
                 {.role = QAccessible::Button,
                  .name = [index] { return ElementName(index); },
                  .value = [&image, &edits, index] { return ElementValue(image, edits, index); },
                  .state = [&selection, index] { return SelectedState(selection.index == index); }});
    };
    // Element numbers double as indexes into the panel's labels. This range includes its last
    // element, while the next one stops before its end.
    for (int index = kFirstButton; index <= kRightRotarySwitch; ++index)
        element(index);
    for (int index = kFirstExtraLed; index < kFirstExtraLed + kExtraLeds; ++index)
        element(index);
    Describe(panel.l[46], {.role = QAccessible::Button, .name = [] { return NameOf(ControlName::rpm_strip); }});
}

// The current value and label text are read at each query, but the limits are converted once,
// here, so the slider's range must be set beforehand.
void DescribeSlider(Ctrackbar& slider, ControlName name)
{
    // In percent, as the label beside the slider shows it: the figure a reader speaks.
    Describe(slider.base,
             {.role = QAccessible::Slider,
              .name = [name] { return NameOf(name); },
              .value = [&slider] { return slider.value_label->text(); },
              .current = [&slider] { return BrightnessPercent(slider.value); },
              .minimum = BrightnessPercent(slider.min),
              .maximum = BrightnessPercent(slider.max),
              .step = 1});
    for (MyLabel* button : {slider.minus, slider.add}) {
        // Worked out before the callback is made, which then keeps a copy and needs neither the
        // loop variable nor the slider.
        const bool add = button == slider.add;
        Describe(button, {.role = QAccessible::Button, .name = [name, add] {
                              return (add ? QCoreApplication::translate("SettingPanelAccess", "%1 up")
                                          : QCoreApplication::translate("SettingPanelAccess", "%1 down"))
                                  .arg(NameOf(name));
                          }});
    }
}

// The closed box and its drop-down list are described separately. Items are walked once, so the
// list must be filled first.
void DescribeKeypadMode(Ccombobox& combobox)
{
    MyLabel* list = combobox.base;
    Describe(combobox.item1.l[0],
             {.role = QAccessible::ComboBox,
              .name = [] { return NameOf(ControlName::keypad_mode); },
              .value = [&combobox] { return combobox.item1.l[1]->text(); },
              .state =
                  [list] {
                      QAccessible::State state;
                      state.expandable = true;
                      state.expanded = list->isVisible();
                      // Expanded and collapsed are both derived from the list's visibility, so
                      // exactly one of them is set.
                      state.collapsed = !list->isVisible();
                      return state;
                  }});
    Describe(list, {.role = QAccessible::List, .name = [] { return NameOf(ControlName::keypad_mode); }});
    for (const auto& item : combobox.item) {
        Nitem::Citem* shown = item.get();
        // The chosen item is recognised by its text matching the closed box, so item texts must
        // differ for just one to count as selected.
        Describe(
            shown->l[0],
            {.role = QAccessible::ListItem,
             .name = [shown] { return shown->text; },
             .state = [&combobox, shown] { return SelectedState(shown->text == combobox.item1.l[1]->text()); }});
    }
}

void DescribeMonitor(CHaltech_Panel& monitor, const KeypadState& keypad)
{
    Describe(monitor.base,
             {.role = QAccessible::Table,
              .name = [] { return NameOf(ControlName::live_monitor); },
              .rows = kKeypadKeys / CHaltech_Panel::kKeysPerRow,
              .columns = CHaltech_Panel::kKeysPerRow,
              .cell =
                  [&monitor](int row, int column) {
                      // Keys are stored row by row; the first key of row 1 has index kKeysPerRow.
                      // The row and column are not range-checked here.
                      return static_cast<QWidget*>(monitor.key[row * CHaltech_Panel::kKeysPerRow + column]);
                  }});
    for (int code = 0; code < kKeypadKeys; ++code) {
        // Each key has three consecutive lamp entries: key 2 uses 6, 7 and 8.
        const auto lit = [&keypad, code](int lamp) { return keypad.led_data[3 * code + lamp] != 0; };
        Describe(
            monitor.key[code],
            {.role = QAccessible::Cell,
             .name = [&keypad, lit,
                      code] { return MonitorKeyWords(code, keypad.key_data[code] != 0, lit(0), lit(1), lit(2)); },
             .state =
                 [&keypad, code] {
                     QAccessible::State state;
                     state.pressed = keypad.key_data[code] != 0;
                     return state;
                 },
             .row = code / CHaltech_Panel::kKeysPerRow,
             .column = code % CHaltech_Panel::kKeysPerRow});
    }
}
}  // namespace

// Call once the panel's controls are built, since label pointers are taken as they stand now.
void DescribeSettingPanel(Csetting_panel& panel, SVantor_Flash& image, CEdits& edits, const Selection& selection)
{
    DescribeElements(panel, image, edits, selection);
    DescribeSlider(panel.led_brightness, ControlName::rpm_brightness);
    DescribeSlider(panel.button_brightness, ControlName::button_brightness);
    DescribeKeypadMode(panel.combobox1);
    DescribeMonitor(panel.haltech_panel, panel.keypad);
    // The hot area over the owner line takes the click, so it carries the role, while the value
    // comes from the line beneath, as displayed there.
    Describe(panel.l[52],
             {.role = QAccessible::Button,
              .name = [] { return NameOf(ControlName::owner_name); },
              .value = [&panel] { return panel.l[48]->text(); }});
    Describe(panel.l[51],
             {.role = QAccessible::Button, .name = [] { return NameOf(ControlName::power_up_lock); }});
}
