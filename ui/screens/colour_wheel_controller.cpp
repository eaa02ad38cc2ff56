/*
 * Brings mouse and keyboard input on the wheel to one result, a WheelDrag handed to the owner.
 * Mouse events reach PickAt, which works from the pointer to a colour; keys come through the event
 * filter to OnKey, which works from a colour to the cursor's place. No colour is kept here: a key
 * step asks the owner for the present one.
 */
#include "ui/screens/colour_wheel_controller.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "ui/controls/my_label.h"
#include "ui/screens/led_panel.h"

ColourWheelController::ColourWheelController(Nled_panel::Cled_panel& panel, Owner owner)
    : panel_(panel),
      owner_(std::move(owner))
{
    const auto move = [this](QWidget* sender, QMouseEvent* event) { OnMove(sender, event); };
    connect(panel_.Wheel(), &MyLabel::MouseMove, this, move);
    connect(panel_.Cursor(), &MyLabel::MouseMove, this, move);
    connect(panel_.Wheel(), &MyLabel::MouseDown, this, [this](QWidget*, QMouseEvent* event) { OnPress(event); });
    panel_.Wheel()->setFocusPolicy(Qt::TabFocus);
    panel_.Wheel()->installEventFilter(this);
}

bool ColourWheelController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == panel_.Wheel() && event->type() == QEvent::KeyPress && OnKey(static_cast<QKeyEvent*>(event)))
        return true;
    return QObject::eventFilter(watched, event);
}

bool ColourWheelController::OnKey(const QKeyEvent* event)
{
    constexpr double kStep = 10;
    constexpr double kFineStep = 1;
    constexpr double kTurn = 360;
    constexpr double kFull = 100;
    // Arrow keys can carry the keypad modifier, on macOS even those outside the number pad, so it
    // must not count as a held key.
    const Qt::KeyboardModifiers held = event->modifiers() & ~Qt::KeypadModifier;
    if (held != Qt::NoModifier && held != Qt::ShiftModifier)
        return false;
    const double step = held == Qt::ShiftModifier ? kFineStep : kStep;
    auto [hue, saturation] = owner_.held();
    switch (event->key()) {
    case Qt::Key_Left:
        hue -= step;
        break;
    case Qt::Key_Right:
        hue += step;
        break;
    case Qt::Key_Down:
        saturation -= step;
        break;
    case Qt::Key_Up:
        saturation += step;
        break;
    default:
        return false;
    }
    // The key is still taken while the wheel does not act, so the wheel does not handle it in some
    // other way.
    if (!owner_.acts())
        return true;
    // Whole degrees round the circle, as the hub keeps them.
    hue = std::fmod(std::trunc(hue) + kTurn, kTurn);
    // Saturation stops at its ends where the hue wraps: hue 5 stepped left by 10 becomes 355,
    // while saturation 95 stepped up stays at 100.
    saturation = std::clamp(std::trunc(saturation), 0.0, kFull);
    // The cursor is placed from the values already rounded and limited, so it agrees with the
    // numbers the owner gets.
    const WheelDrag drag{CursorFor(hue, saturation), hue, saturation};
    panel_.ShowLight(kFull);
    panel_.MoveCursor(drag.cursor);
    owner_.dragged(drag);
    return true;
}

void ColourWheelController::OnPress(QMouseEvent* event)
{
    if (!owner_.acts())
        return;
    panel_.mouse_down = true;
    panel_.mouse_location_to_controller = kWheelGrab;
    PickAt(event->position().toPoint(), kWheelGrab);
}

void ColourWheelController::OnMove(QWidget* sender, QMouseEvent* event)
{
    if (event->buttons() == Qt::NoButton || !owner_.acts())
        return;
    // The sender may be the cursor, whose positions are relative to itself, so they are mapped
    // into the wheel first.
    PickAt(sender->mapTo(panel_.Wheel(), event->position().toPoint()), panel_.mouse_location_to_controller);
}

void ColourWheelController::PickAt(QPoint pointer, QPoint grab)
{
    panel_.ShowLight(100);
    const WheelDrag drag = DragTo(pointer.x(), pointer.y(), grab.x(), grab.y());
    panel_.MoveCursor(drag.cursor);
    owner_.dragged(drag);
}
