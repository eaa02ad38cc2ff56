/*
 * Attaches a role, a name and, where it has one, a state or value to the widgets of the three side
 * panels. Names, states and values are passed as functions, so they read the labels, keys and
 * selection when called and not when the description is made. The widget pointers themselves are
 * read at once, so a panel must be built before it is described, and the panel and the selection
 * must outlive the descriptions.
 */
#include "ui/screens/side_panel_access.h"

#include <QCoreApplication>
#include <functional>

#include "core/image/counts.h"
#include "core/image/flash.h"
#include "core/screens/key_senders.h"
#include "ui/access/access_description.h"
#include "ui/controls/my_label.h"
#include "ui/screens/access_words.h"
#include "ui/screens/element_names.h"
#include "ui/screens/encoder_panel.h"
#include "ui/screens/keil_panel.h"
#include "ui/screens/keyboard.h"
#include "ui/screens/led_panel.h"
#include "ui/screens/selection.h"

namespace {
// The row count is the number of keys divided by this: 15 keys give 3 rows. The division drops a
// remainder, so a count that is no multiple of 5 would lose its last row.
constexpr int kKeysPerRow = 5;

std::function<QString()> TextOf(MyLabel* label)
{
    return [label] { return label->text(); };
}

// Describes the keyboard as a table and its keys as the cells. Both directions must agree: row 1,
// column 2 finds key 1 * 5 + 2 = 7, and the key with index 7 reports 7 / 5 = 1 and 7 % 5 = 2. This
// holds as long as each key's index is its place in the array.
void DescribeKeySelector(Ckeyboard& keyboard, std::function<QString()> name)
{
    Describe(keyboard.base,
             {.role = QAccessible::Table,
              .name = std::move(name),
              .rows = kKeypadKeys / kKeysPerRow,
              .columns = kKeysPerRow,
              .cell = [&keyboard](int row, int column) {
                  return static_cast<QWidget*>(keyboard.key[row * kKeysPerRow + column].base);
              }});
    for (Nkey::Ckey& key : keyboard.key) {
        Nkey::Ckey* shown = &key;
        Describe(key.base,
                 {.role = QAccessible::Cell,
                  .name = [shown] { return KeyName(shown->index); },
                  .state = [shown] { return SelectedState(shown->selected); },
                  .row = key.index / kKeysPerRow,
                  .column = key.index % kKeysPerRow});
    }
}

// The back arrow, as every side panel has it.
void DescribeBack(MyLabel* arrow)
{
    Describe(arrow, {.role = QAccessible::Button, .name = [] { return NameOf(ControlName::back); }});
}
}  // namespace

void DescribeKeilPanel(Nkeil_panel::Ckeil_panel& panel)
{
    Describe(panel.l[0], {.role = QAccessible::Pane, .name = TextOf(panel.l[3])});
    Describe(panel.l[3], {.role = QAccessible::StaticText, .name = TextOf(panel.l[3])});
    DescribeBack(panel.l[1]);
    // The button and its words are separate labels, so the name is taken from the label that holds
    // the text.
    Describe(panel.l[2], {.role = QAccessible::Button, .name = TextOf(panel.l[5])});
    DescribeKeySelector(panel.keyboard, TextOf(panel.l[4]));
}

void DescribeEncoderPanel(Nencoder_panel::Cencoder_panel& panel)
{
    Describe(panel.l[0], {.role = QAccessible::Pane, .name = TextOf(panel.l[5])});
    Describe(panel.l[5], {.role = QAccessible::StaticText, .name = TextOf(panel.l[5])});
    DescribeBack(panel.l[1]);
    // Each position has a key selector of its own, named after the input it sets and not after a
    // label on the panel. The position is captured by value, because the loop's variable is gone
    // when the name is asked for.
    for (int position = 0; position < kRotarySwitches * kRotaryPositions; ++position) {
        DescribeKeySelector(*panel.keyboard[position], [position] {
            return InputName({KeyInput::Kind::rotary_position, position});
        });
    }
}

void DescribeLedPanel(Nled_panel::Cled_panel& panel, const Selection& selection)
{
    for (int mode = 0; mode < kLedModes; ++mode) {
        Describe(panel.Tab(mode),
                 {.role = QAccessible::PageTab, .name = TextOf(panel.Tab(mode)), .state = [&selection, mode] {
                      return SelectedState(selection.led_mode == mode);
                  }});
    }
    Describe(panel.LightSwitch(),
             {.role = QAccessible::CheckBox,
              .name = [] { return NameOf(ControlName::light_switch); },
              .state = [&selection] { return CheckedState(selection.V != 0); }});
    Describe(panel.Wheel(),
             {.role = QAccessible::ColorChooser,
              .name = [] { return NameOf(ControlName::colour_wheel); },
              .value =
                  [&selection] {
                      // The casts cut to 16 and 8 bits without a check, so the selection's numbers
                      // must already be in range; a hue up to 359 needs more than 8 bits.
                      return ColourWords({static_cast<std::uint16_t>(selection.H),
                                          static_cast<std::uint8_t>(selection.S),
                                          static_cast<std::uint8_t>(selection.V)});
                  }});
    // Index 0 is checked while is_blink is false and index 1 while it is true, so exactly one of
    // the two is checked at a time.
    MyLabel* const* effect = panel.EffectLabels();
    for (int blinking = 0; blinking < 2; ++blinking) {
        Describe(effect[blinking],
                 {.role = QAccessible::RadioButton, .name = TextOf(effect[blinking]), .state = [&panel, blinking] {
                      return CheckedState(panel.is_blink == (blinking == 1));
                  }});
    }
    // Slot numbers count from 0 and are read out from 1. The name stays the same whatever the slot
    // holds; its colour, or the words for an empty slot, is given as the value.
    for (Ccolor_slot& slot : panel.color_slot) {
        Ccolor_slot* shown = &slot;
        Describe(
            slot.base,
            {.role = QAccessible::Button,
             .name = [shown] { return NameOf(ControlName::palette_slot).arg(shown->number + 1); },
             .value =
                 [shown] { return shown->shown ? ColourWords(*shown->shown) : NameOf(ControlName::empty_slot); }});
    }
}
