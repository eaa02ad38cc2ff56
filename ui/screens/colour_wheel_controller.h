#pragma once
// Press and drag on a colour panel's wheel and its cursor, for the side panel and the RPM
// light map editor alike. A press puts the cursor's corner kWheelGrab up and left of the
// pointer and holds it there for the drag; every move with a button held turns the light
// switch on, follows the pointer (on the rim once it leaves the disc) and hands the
// colour picked to the panel's owner.
//
// What differs between the owners is theirs to say: whether the wheel acts at all
// (the side panel's only with a lit element selected), what a press does to the light
// before the cursor moves, and where a dragged colour goes.
#include <QObject>
#include <QPoint>
#include <functional>

#include "core/colour/wheel_cursor.h"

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
        // Before a press moves the cursor.
        std::function<void()> pressed;
        // Once a move has put the cursor at the drag's place.
        std::function<void(const WheelDrag&)> dragged;
    };

    // Binds to the wheel and the cursor of `panel`, which must be built already.
    ColourWheelController(Nled_panel::Cled_panel& panel, Owner owner);

private:
    static constexpr QPoint kWheelGrab{10, 10};

    void OnPress(QMouseEvent* event);
    void OnMove(QWidget* sender, QMouseEvent* event);

    Nled_panel::Cled_panel& panel_;
    Owner owner_;
};
