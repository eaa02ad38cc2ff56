#include "ui/screens/colour_wheel_controller.h"

#include <QMouseEvent>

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
    PickAt(sender->mapTo(panel_.Wheel(), event->position().toPoint()), panel_.mouse_location_to_controller);
}

void ColourWheelController::PickAt(QPoint pointer, QPoint grab)
{
    panel_.ShowLight(100);
    const WheelDrag drag = DragTo(pointer.x(), pointer.y(), grab.x(), grab.y());
    panel_.MoveCursor(drag.cursor);
    owner_.dragged(drag);
}
