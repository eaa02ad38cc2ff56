#pragma once
// Press and drag on a colour panel's wheel and its cursor, for the side panel and the RPM
// light map editor alike. A press picks the colour under the pointer, the cursor's corner
// kWheelGrab up and left of it, and holds the cursor there for the drag; the press and
// every move with a button held turn the light switch on, put the cursor under the pointer
// (on the rim once it leaves the disc) and hand the colour picked to the panel's owner, so
// a single click sets a colour as a drag does.
// With the wheel focused, the arrow keys move the cursor as a drag would, one step a
// key: left and right turn the hue, up and down change the saturation, by 10 or with
// Shift held by 1.
//
// What differs between the owners is theirs to say: whether the wheel acts at all
// (the side panel's only with a lit element selected), and where a picked colour goes.
#include <QObject>
#include <QPoint>
#include <functional>
#include <utility>

#include "core/colour/wheel_cursor.h"

class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace Nled_panel {
class Cled_panel;
}

class ColourWheelController : public QObject {
    Q_OBJECT
public:
    struct Owner {
        // Whether a press or a move acts now; checked at each.
        std::function<bool()> acts;
        // Once a press or a move has put the cursor at the colour picked.
        std::function<void(const WheelDrag&)> dragged;
        // The hue and saturation the cursor stands for, where a key's step starts.
        std::function<std::pair<double, double>()> held;
    };

    // Binds to the wheel and the cursor of `panel`, which must be built already.
    ColourWheelController(Nled_panel::Cled_panel& panel, Owner owner);

private:
    static constexpr QPoint kWheelGrab{10, 10};

    void OnPress(QMouseEvent* event);
    void OnMove(QWidget* sender, QMouseEvent* event);
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Whether `event` is a step of the cursor, which it then makes.
    bool OnKey(const QKeyEvent* event);
    void PickAt(QPoint pointer, QPoint grab);

    Nled_panel::Cled_panel& panel_;
    Owner owner_;
};
