#pragma once
// One key of a key selector: a 26 x 25 tile named with its key code, drawn normal or
// marked, with a white border while the pointer is over it.
#include <QObject>
#include <QPoint>
#include <cstdint>

class MyLabel;
class QEvent;
class QWidget;
struct Selection;

namespace Nkey {

class Ckey : public QObject {
    Q_OBJECT
public:
    // Set before Set(): the selector's frame, the key's place in it, its code (0..14),
    // the selector's id, and the selection whose keyboard_id the pointer sets.
    QWidget* parent = nullptr;
    QPoint location;
    MyLabel* base = nullptr;
    bool selected = false;
    std::int32_t id = 0;
    std::int32_t index = 0;
    Selection* selection = nullptr;

    void Set();
    void Update();
    void OnEnter(QWidget* sender, QEvent* event);
    void OnLeave(QWidget* sender, QEvent* event);
};

}  // namespace Nkey
