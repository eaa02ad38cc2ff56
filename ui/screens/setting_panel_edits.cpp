// The settings panel's side of the side panels: opening them for the element selected,
// and the edits made in them (key, LED mode, effect, light switch). Each edit writes the
// image, sends one command and redraws.
#include <QMouseEvent>

#include "core/colour/palette_store.h"
#include "core/colour/wheel_cursor.h"
#include "core/device/image_access.h"
#include "core/edit/edits.h"
#include "core/image/address.h"
#include "core/image/counts.h"
#include "core/image/element.h"
#include "core/image/key_code.h"
#include "ui/controls/my_label.h"
#include "ui/screens/encoder_panel.h"
#include "ui/screens/keil_panel.h"
#include "ui/screens/selection.h"
#include "ui/screens/setting_panel.h"

namespace setting_panel {

// Connects the handlers of both side panels and ends with both closed. Qt adds a connection on
// each connect call, so this has to run once for a pair of panels: bound twice, one click on the
// light switch would toggle the light and toggle it back.
void Csetting_panel::BindSidePanels()
{
    if (!keil_panel || !encoder_panel)
        return;
    for (MyLabel* closer : {keil_panel->BackArrow(), keil_panel->SaveButton(), keil_panel->SaveCaption(),
                            encoder_panel->BackArrow()})
        connect(closer, &MyLabel::MouseUp, this, &Csetting_panel::OnBack2Setting);
    Nled_panel::Cled_panel& led = keil_panel->led_panel;
    connect(led.LightSwitch(), &MyLabel::MouseUp, this, &Csetting_panel::OnToggleLight);
    // The captions, then the dots, each Constant (effect 0) before Blinking (1).
    for (int e = 0; e < 4; ++e)
        connect(led.EffectLabels()[e], &MyLabel::MouseUp, this, [this, effect = e % 2] { SetEffect(effect); });
    for (int mode = 0; mode < kLedModes; ++mode)
        connect(led.Tab(mode), &MyLabel::MouseUp, this, [this, mode] { SetInputMode(mode); });
    OnBack2Setting(nullptr, nullptr);
}

// Sends the clicks of the key selector and of the encoder panel's keyboards to SetKey. A key's
// code is copied when the connection is made, so a later change of key.index would not reach the
// click.
void Csetting_panel::Update()
{
    if (!keil_panel || !encoder_panel)
        return;
    const auto bind = [this](Ckeyboard& keyboard) {
        for (Nkey::Ckey& key : keyboard.key)
            connect(key.base, &MyLabel::MouseUp, this, [this, code = key.index] { SetKey(code); });
    };
    bind(keil_panel->keyboard);
    for (auto& keyboard : encoder_panel->keyboard)
        bind(*keyboard);
}

void Csetting_panel::OnBack2Setting(QWidget*, QMouseEvent*)
{
    if (!keil_panel || !encoder_panel)
        return;
    // The element was selected for its panel: with the panel closed nothing is being
    // edited, so the picture marks nothing.
    if (!keil_panel->l[0]->isHidden() || !encoder_panel->l[0]->isHidden()) {
        // isHidden asks for an explicit hide, so a panel counts as open even while its window is
        // off the screen. The index is cleared after the drawing, which can still find the element
        // that was selected.
        DrawUnselected();
        selection_.index = 0;
    }
    keil_panel->l[0]->hide();
    encoder_panel->l[0]->hide();
}

// Takes the cursor, the colour and the light from selection_, so the working colour has to be set
// there first. keil_panel is not checked here: callers have to know that it exists.
void Csetting_panel::ShowWorkingColour()
{
    Nled_panel::Cled_panel& led = keil_panel->led_panel;
    led.MoveCursor(CursorFor(selection_.H, selection_.S));
    led.PaintCursor(selection_.color);
    led.ShowLight(selection_.V);
    DrawSelected();
}

void Csetting_panel::OpenSidePanel()
{
    if (!keil_panel || !encoder_panel)
        return;
    // Filled while still hidden, so that the panel does not come up showing the element before.
    FillSidePanel();
    if (KindOf(selection_.index) == ElementKind::rotary_switch) {
        encoder_panel->l[0]->show();
        encoder_panel->l[0]->raise();
        return;
    }
    keil_panel->l[0]->show();
    keil_panel->l[0]->raise();
    keil_panel->led_panel.color_slot[color_id].ShowPlain();
}

void Csetting_panel::ShowEdited()
{
    ShowSettings();
    ShowOwner(HeldOwner());
    ShowStrip();
    // An element without a colour gives null and leaves the selection's colour as it was. This has
    // to come before FillSidePanel, whose ShowWorkingColour paints from the selection.
    if (const SLedData* colour = WorkingColour(image_, selection_.index, selection_.led_mode))
        selection_.SetWorkingColour(ReadField(edits_.Link(), *colour));
    DrawSelected();
    const bool side_panel_open =
        keil_panel && encoder_panel && (keil_panel->l[0]->isVisible() || encoder_panel->l[0]->isVisible());
    if (side_panel_open)
        FillSidePanel();
}

void Csetting_panel::FillSidePanel()
{
    const int index = selection_.index;
    const ElementKind kind = KindOf(index);
    if (kind == ElementKind::rotary_switch) {
        encoder_panel->UpdateSettings();
        return;
    }
    keil_panel->ShowElement(index, selection_.led_mode, NoteOf(index, edits_.Mirrored(), edits_.Pending()));
    Nled_panel::Cled_panel& led = keil_panel->led_panel;
    if (kind == ElementKind::extra_led) {
        led.Update();
    } else {
        // The argument counts from element 13: element 15 is passed as 2.
        keil_panel->UpdateSettings(index - 13);
    }
    ShowWorkingColour();
    led.l[0]->setVisible(kind != ElementKind::side_key);
    // An extra LED has one colour and no key.
    const bool button = kind != ElementKind::extra_led;
    // Starts at 1 because tab 0 stays for an extra LED, whose mode SetInputMode leaves at 0.
    for (int mode = 1; mode < kLedModes; ++mode)
        led.Tab(mode)->setVisible(button);
    keil_panel->keyboard.base->setVisible(button);
    keil_panel->l[4]->setVisible(button);
}

void Csetting_panel::SetKey(int code)
{
    const int index = selection_.index;
    const int keyboard_id = selection_.keyboard_id;
    // The range is checked before the cast to one byte, where 256 would turn into 0 and pass for
    // another key. A refused toggle leaves the panels as they are.
    if (code < 0 || code > 0xFF || !edits_.ToggleKey(index, keyboard_id, static_cast<std::uint8_t>(code)))
        return;
    // Every selector counts the other inputs on each key, so a new key changes them all.
    if (KindOf(index) == ElementKind::rotary_switch)
        encoder_panel->UpdateSettings();
    else
        keil_panel->UpdateSettings(index - kFirstButton);
    l[0]->setFocus(Qt::OtherFocusReason);
}

void Csetting_panel::SetInputMode(int mode)
{
    const int index = selection_.index;
    const ElementKind kind = KindOf(index);
    if (kind == ElementKind::round_button || kind == ElementKind::small_button) {
        // Set before the calls below, since ShowElement and WorkingColour are both handed the mode
        // from the selection.
        selection_.led_mode = mode;
        keil_panel->ShowElement(index, selection_.led_mode, NoteOf(index, edits_.Mirrored(), edits_.Pending()));
        keil_panel->UpdateSettings(index - 13);
    } else if (kind == ElementKind::extra_led) {
        // Only "Light" shows: the mode stays 0.
        keil_panel->led_panel.Update();
    } else {
        return;
    }
    selection_.SetWorkingColour(ReadField(edits_.Link(), *WorkingColour(image_, index, selection_.led_mode)));
    ShowWorkingColour();
}

void Csetting_panel::SetEffect(int effect)
{
    const int index = selection_.index;
    // Only the round buttons blink; the small buttons are offered no selector.
    if (!edits_.SetEffect(index, selection_.led_mode, static_cast<std::uint8_t>(effect)))
        return;
    keil_panel->UpdateSettings(index - kFirstButton);
}

void Csetting_panel::OnToggleLight(QWidget*, QMouseEvent*)
{
    const int index = selection_.index;
    if (!edits_.ToggleLight(index, selection_.led_mode))
        return;
    // Only val is taken from the image; H and S stay as selected, so the cursor keeps its place
    // and MoveCursor is not needed.
    selection_.SetWorkingColour(selection_.H, selection_.S,
                                ReadField(edits_.Link(), *WorkingColour(image_, index, selection_.led_mode)).val);
    Nled_panel::Cled_panel& led = keil_panel->led_panel;
    led.ShowLight(selection_.V);
    led.PaintCursor(selection_.color);
    DrawSelected();
}

}  // namespace setting_panel
