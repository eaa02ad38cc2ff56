#include "ui/screens/palette_handlers.h"

#include <QMouseEvent>

#include "core/colour/palette_store.h"
#include "core/colour/wheel_cursor.h"
#include "core/device/image_access.h"
#include "core/edit/edits.h"
#include "core/image/element.h"
#include "ui/controls/my_label.h"
#include "ui/controls/sender_name.h"
#include "ui/screens/led_panel.h"
#include "ui/screens/selection.h"
#include "ui/screens/setting_panel.h"

namespace {
// OnPaletteDown puts the cursor's corner this far up and left of the pointer, and the
// drag holds it there.
constexpr QPoint kWheelGrab(10, 10);

bool RightRelease(const QMouseEvent* event)
{
    return event && event->button() == Qt::RightButton;
}
}  // namespace

Cpalette_handlers::Cpalette_handlers(SVantor_Flash& image, CEdits& edits, Selection& selection,
                                     setting_panel::Csetting_panel& settings, Nled_panel::Cled_panel& wheel_panel,
                                     std::filesystem::path palette_file)
    : image_(image),
      edits_(edits),
      selection_(selection),
      settings_(settings),
      wheel_panel_(wheel_panel),
      palette_file_(std::move(palette_file))
{}

void Cpalette_handlers::BindPalette(Nled_panel::Cled_panel& panel)
{
    palettes_.push_back(&panel);
    for (int k = 0; k < 14; ++k) {
        Ccolor_slot& slot = panel.color_slot[k];
        color_id = k;
        slot.Update();
        connect(slot.base, &MyLabel::MouseUp, this, &Cpalette_handlers::AddColor);
        connect(&slot, &Ccolor_slot::AddChosen, this, &Cpalette_handlers::AddColor);
        connect(&slot, &Ccolor_slot::DeleteChosen, this, &Cpalette_handlers::DeleteColor);
        connect(slot.slot, &MyLabel::MouseUp, this, &Cpalette_handlers::PickColor);
    }
}

void Cpalette_handlers::BindWheel()
{
    connect(wheel_panel_.Wheel(), &MyLabel::MouseMove, this, &Cpalette_handlers::OnCursorMove);
    connect(wheel_panel_.Cursor(), &MyLabel::MouseMove, this, &Cpalette_handlers::OnCursorMove);
    connect(wheel_panel_.Wheel(), &MyLabel::MouseDown, this, &Cpalette_handlers::OnPaletteDown);
}

void Cpalette_handlers::AttachRpmEditor(Nled_panel::Cled_panel& panel, RpmPalette& editor)
{
    rpm_panel_ = &panel;
    rpm_ = &editor;
}

bool Cpalette_handlers::OnWheelSelection() const
{
    return WorkingColour(image_, selection_.index, selection_.led_mode);
}

void Cpalette_handlers::WriteWorkingColour()
{
    edits_.SetLedColour(selection_.index, selection_.led_mode,
                        StoredColour(selection_.H, selection_.S, selection_.V));
}

void Cpalette_handlers::OnPaletteDown(QWidget*, QMouseEvent* event)
{
    if (!OnWheelSelection())
        return;
    if (selection_.V != 100) {
        // The press lights the colour: the hub gets it now, or the next click on the
        // light switch would switch off a light the hub never saw on.
        SLedData lit = ReadField(edits_.Link(), *WorkingColour(image_, selection_.index, selection_.led_mode));
        lit.val = 100;
        edits_.SetLedColour(selection_.index, selection_.led_mode, lit);
        selection_.V = 100;
        wheel_panel_.ShowLight(100);
    }
    const QPoint pointer = event->position().toPoint();
    wheel_panel_.MoveCursor(PressedCorner(pointer.x(), pointer.y(), kWheelGrab.x(), kWheelGrab.y()));
    wheel_panel_.mouse_down = true;
    wheel_panel_.mouse_location_to_controller = kWheelGrab;
}

void Cpalette_handlers::OnCursorMove(QWidget* sender, QMouseEvent* event)
{
    if (event->buttons() == Qt::NoButton || !OnWheelSelection())
        return;
    wheel_panel_.ShowLight(100);
    const QPoint pointer = sender->mapTo(wheel_panel_.Wheel(), event->position().toPoint());
    const QPoint grab = wheel_panel_.mouse_location_to_controller;
    const WheelDrag drag = DragTo(pointer.x(), pointer.y(), grab.x(), grab.y());
    wheel_panel_.MoveCursor(drag.cursor);
    selection_.SetWorkingColour(drag.H, drag.S, 100);
    wheel_panel_.PaintCursor(selection_.color);
    settings_.DrawSelected();
    WriteWorkingColour();
}

void Cpalette_handlers::AddColor(QWidget* sender, QMouseEvent* event)
{
    const bool rpm = KindOf(selection_.index) == ElementKind::rpm_strip;
    if (RightRelease(event) || !(OnWheelSelection() || (rpm && rpm_)))
        return;
    ShowPlainSlot(color_id);
    color_id = SenderNumber(sender);
    Sslot& slot = slot_data[color_id];
    // A slot that holds a colour keeps it: adding there only takes the highlight away.
    if (!slot.empty)
        return;
    slot.empty = 0;
    if (rpm)
        selection_.SetWorkingColour(rpm_->FirstCornerColour());
    slot.color = StoredColour(selection_.H, selection_.S, selection_.V);
    const MyLabel* cursor = (rpm ? rpm_panel_ : &wheel_panel_)->Cursor();
    slot.cursor_top = static_cast<std::uint16_t>(cursor->y());
    slot.cursor_left = static_cast<std::uint16_t>(cursor->x());
    SavePalette(slot_data, palette_file_);
    ShowRingSlot(color_id);
    RefreshSlot(color_id);
}

void Cpalette_handlers::DeleteColor(QWidget* sender, QMouseEvent*)
{
    // The ring leaves the slot last acted on, as Add and Pick take it away.
    ShowPlainSlot(color_id);
    color_id = SenderNumber(sender);
    slot_data[color_id].empty = 1;
    SavePalette(slot_data, palette_file_);
    RefreshSlot(color_id);
}

void Cpalette_handlers::PickColor(QWidget* sender, QMouseEvent* event)
{
    const bool rpm = KindOf(selection_.index) == ElementKind::rpm_strip;
    if (RightRelease(event) || !(OnWheelSelection() || (rpm && rpm_)))
        return;
    ShowPlainSlot(color_id);
    color_id = SenderNumber(sender);
    ShowRingSlot(color_id);
    const Sslot& slot = slot_data[color_id];
    // The slot's own value is not used: a picked colour always lights.
    selection_.SetWorkingColour(slot.color.hue, slot.color.sat, 100);
    if (rpm) {
        rpm_->TakeSlotColour(slot.color);
    } else {
        WriteWorkingColour();
        wheel_panel_.ShowLight(100);
    }
    for (Nled_panel::Cled_panel* panel : palettes_) {
        panel->PaintCursor(selection_.color);
        panel->MoveCursor({slot.cursor_left, slot.cursor_top});
    }
    if (!rpm)
        settings_.DrawSelected();
}

void Cpalette_handlers::ShowPlainSlot(int slot)
{
    for (Nled_panel::Cled_panel* panel : palettes_)
        panel->color_slot[slot].ShowPlain();
}

void Cpalette_handlers::ShowRingSlot(int slot)
{
    for (Nled_panel::Cled_panel* panel : palettes_)
        panel->color_slot[slot].ShowRing();
}

void Cpalette_handlers::RefreshSlot(int slot)
{
    for (Nled_panel::Cled_panel* panel : palettes_)
        panel->color_slot[slot].Update();
}
