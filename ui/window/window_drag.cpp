#include "ui/window/window_drag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include "ui/controls/my_label.h"

CWindowDrag::CWindowDrag(QPoint nudge) : nudge_(nudge)
{}

void CWindowDrag::Grip(MyLabel* label)
{
    connect(label, &MyLabel::MouseDown, this, &CWindowDrag::OnDown);
    connect(label, &MyLabel::MouseMove, this, &CWindowDrag::OnMove);
    connect(label, &MyLabel::MouseUp, this, [this] { dragging_ = false; });
}

void CWindowDrag::OnDown(QWidget*, QMouseEvent* event)
{
    dragging_ = true;
    grab_ = event->position().toPoint();
}

void CWindowDrag::OnMove(QWidget* sender, QMouseEvent* event)
{
    if (!dragging_)
        return;
    // The window manager or compositor moves the window from here on, by the pointer's
    // path from where it is now, and keeps the pointer until the button is released, so
    // no release reaches the grip.
    QWindow* handle = sender->window()->windowHandle();
    if (handle && handle->startSystemMove()) {
        dragging_ = false;
        return;
    }
    const QPoint pointer = event->globalPosition().toPoint();
    sender->window()->move(pointer - grab_ - sender->pos() - nudge_);
}
