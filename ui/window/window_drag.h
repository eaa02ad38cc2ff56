#pragma once
// Moves a frameless window while the pointer drags one of its grips, labels with no
// other use for a drag (a background, a title): the point the grip was pressed at stays
// under the pointer. One drag for all the grips of a window.
//
// The first movement after the press hands the move to the window manager or compositor
// (QWindow::startSystemMove), the one way a Wayland client's window moves at all, and on
// X11 the window manager's own move; a press without movement stays a click. The window
// then follows the pointer's path from that first movement on (the pointer has run that
// first step ahead of the grab point). Where the platform offers no such move (no window
// manager, the offscreen platform) the window follows the pointer itself, grab point
// under the pointer.
#include <QObject>
#include <QPoint>

class MyLabel;
class QMouseEvent;
class QWidget;

class CWindowDrag : public QObject {
    Q_OBJECT
public:
    // The window lands `nudge` up and to the left of where the grab point would keep it:
    // the firmware dialog has always moved one pixel so at the first step of a drag.
    explicit CWindowDrag(QPoint nudge = {});

    // Dragging `label` moves the window it belongs to.
    void Grip(MyLabel* label);
    bool Dragging() const { return dragging_; }

private:
    void OnDown(QWidget* sender, QMouseEvent* event);
    void OnMove(QWidget* sender, QMouseEvent* event);

    QPoint nudge_;
    bool dragging_ = false;
    // Where the grip was pressed, in its own coordinates.
    QPoint grab_;
};
