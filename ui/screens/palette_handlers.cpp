/*
 * Turns wheel drags and palette slot actions into the shared selection's working colour, then into
 * an image edit and a repaint. The palette is shared by the bound panels, so highlights, cursors
 * and slot changes are applied to all of them, and adding or deleting also saves the file. With
 * the RPM strip selected, colours are exchanged with the attached RpmPalette instead of the image,
 * so slots add and pick nothing for the strip until AttachRpmEditor has run.
 */
#include "ui/screens/palette_handlers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <utility>

#include "core/colour/wheel_cursor.h"
#include "core/device/image_access.h"
#include "core/edit/edits.h"
#include "core/image/element.h"
#include "ui/controls/my_label.h"
#include "ui/screens/led_panel.h"
#include "ui/screens/selection.h"
#include "ui/screens/setting_panel.h"

namespace {
// A null event, which a menu choice passes, does not count as a right release, so Add from the
// menu goes ahead.
bool RightRelease(const QMouseEvent* event)
{
    return event && event->button() == Qt::RightButton;
}
}  // namespace

Cpalette_handlers::Cpalette_handlers(SVantor_Flash& image, CEdits& edits, Selection& selection,
                                     setting_panel::Csetting_panel& settings, Nled_panel::Cled_panel& wheel_panel,
                                     SlotArray& palette, std::filesystem::path palette_file)
    : image_(image),
      edits_(edits),
      selection_(selection),
      settings_(settings),
      wheel_panel_(wheel_panel),
      palette_(palette),
      palette_file_(std::move(palette_file))
{}

void Cpalette_handlers::BindPalette(Nled_panel::Cled_panel& panel)
{
    // Only the pointer is kept, so the panel must stay alive while slots are in use. Binding the
    // same panel twice would connect its signals twice and run each action twice.
    palettes_.push_back(&panel);
    panel.ShowPalette(palette_);
    for (int k = 0; k < static_cast<int>(kSlotCount); ++k) {
        Ccolor_slot& slot = panel.color_slot[k];
        connect(slot.base, &MyLabel::MouseUp, this,
                [this, k](QWidget*, QMouseEvent* event) { AddColor(k, event); });
        connect(&slot, &Ccolor_slot::AddChosen, this, [this, k] { AddColor(k, nullptr); });
        connect(&slot, &Ccolor_slot::DeleteChosen, this, [this, k] { DeleteColor(k); });
        connect(slot.slot, &MyLabel::MouseUp, this,
                [this, k](QWidget*, QMouseEvent* event) { PickColor(k, event); });
    }
    color_id = static_cast<int>(kSlotCount) - 1;
}

void Cpalette_handlers::BindWheel()
{
    wheel_ = std::make_unique<ColourWheelController>(
        wheel_panel_,
        ColourWheelController::Owner{.acts = [this] { return OnWheelSelection(); },
                                     .dragged = [this](const WheelDrag& drag) { TakeDragged(drag); },
                                     .held = [this] { return std::pair(selection_.H, selection_.S); }});
}

void Cpalette_handlers::AttachRpmEditor(Nled_panel::Cled_panel& panel, RpmPalette& editor)
{
    rpm_panel_ = &panel;
    rpm_ = &editor;
}

bool Cpalette_handlers::OnWheelSelection() const
{
    // WorkingColour gives null for an element without a light, such as a side key, and that
    // becomes false here.
    return WorkingColour(image_, selection_.index, selection_.led_mode);
}

void Cpalette_handlers::WriteWorkingColour()
{
    edits_.SetLedColour(selection_.index, selection_.led_mode,
                        StoredColour(selection_.H, selection_.S, selection_.V));
}

void Cpalette_handlers::TakeDragged(const WheelDrag& drag)
{
    // The selection is updated first because the cursor, the selected element and the write below
    // all take their colour from it.
    selection_.SetWorkingColour(drag.H, drag.S, 100);
    wheel_panel_.PaintCursor(selection_.color);
    settings_.DrawSelected();
    WriteWorkingColour();
}

void Cpalette_handlers::AddColor(int k, const QMouseEvent* event)
{
    const bool rpm = KindOf(selection_.index) == ElementKind::rpm_strip;
    // Past this check, a strip selection implies that rpm_ and rpm_panel_ are both set, since
    // AttachRpmEditor sets them together; the code below dereferences them unchecked.
    if (RightRelease(event) || !(OnWheelSelection() || (rpm && rpm_)))
        return;
    ShowPlainSlot(color_id);
    color_id = k;
    Sslot& slot = palette_[static_cast<std::size_t>(k)];
    // A slot that holds a colour keeps it: adding there only takes the highlight away.
    if (!slot.empty)
        return;
    slot.empty = 0;
    if (rpm)
        selection_.SetWorkingColour(rpm_->FirstCornerColour());
    slot.color = StoredColour(selection_.H, selection_.S, selection_.V);
    // The cursor's position is stored with the colour so that PickColor can put the cursor back
    // without working it out from hue and saturation.
    const MyLabel* cursor = (rpm ? rpm_panel_ : &wheel_panel_)->Cursor();
    slot.cursor_top = static_cast<std::uint16_t>(cursor->y());
    slot.cursor_left = static_cast<std::uint16_t>(cursor->x());
    Save();
    ShowRingSlot(k);
    RefreshSlot(k);
}

void Cpalette_handlers::Save()
{
    std::ostringstream err;
    if (SavePalette(palette_, palette_file_, err)) {
        return;
    }
    // Copied before anything else runs, since the output and string calls below may overwrite
    // errno.
    const int cause = errno;
    std::fprintf(stderr, "%s: %s", qPrintable(QCoreApplication::applicationName()), err.str().c_str());
    // A later successful save does not clear the flag; further failures reach standard error only.
    if (std::exchange(told_not_saved_, true))
        return;
    emit NotSaved(QCoreApplication::translate("PaletteHandlers",
                                              "The palette cannot be saved in %1 (%2). Its colours stay "
                                              "until the studio closes.")
                      .arg(QDir::toNativeSeparators(QFile::decodeName(palette_file_.c_str())),
                           QString::fromLocal8Bit(std::strerror(cause))));
}

void Cpalette_handlers::DeleteColor(int k)
{
    // The ring leaves the slot last acted on, as Add and Pick take it away.
    ShowPlainSlot(color_id);
    color_id = k;
    // Only the flag changes: the colour and cursor position stay in the entry until AddColor
    // overwrites them. Unlike adding and picking, deleting does not depend on what is selected.
    palette_[static_cast<std::size_t>(k)].empty = 1;
    Save();
    RefreshSlot(k);
}

void Cpalette_handlers::PickColor(int k, const QMouseEvent* event)
{
    const bool rpm = KindOf(selection_.index) == ElementKind::rpm_strip;
    if (RightRelease(event) || !(OnWheelSelection() || (rpm && rpm_)))
        return;
    ShowPlainSlot(color_id);
    color_id = k;
    ShowRingSlot(k);
    const Sslot& slot = palette_[static_cast<std::size_t>(k)];
    // The slot's own value is not used: a picked colour always lights.
    selection_.SetWorkingColour(slot.color.hue, slot.color.sat, 100);
    // A slot holding hue 200, saturation 50, value 30 makes the working colour (200, 50, 100),
    // while the editor is handed the slot's own colour, value 30 included.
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

// Called after the palette entry has changed, so that the panels redraw the new contents.
void Cpalette_handlers::RefreshSlot(int slot)
{
    for (Nled_panel::Cled_panel* panel : palettes_)
        panel->ShowSlot(slot);
}
