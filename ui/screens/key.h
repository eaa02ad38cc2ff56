#pragma once
// One key of a key selector: a 26 x 25 tile named with its key code and showing its key
// number, drawn normal or marked, with a white border while the pointer is over it, and
// a count in its corner of the other inputs that send the same key, named in its tooltip.
#include <QObject>
#include <QPoint>
#include <cstdint>
#include <vector>

#include "core/screens/key_senders.h"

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
    // The other inputs that send this key: their count in the corner, their names in the
    // tooltip, which also says when the control edited sends no key at all (its key was
    // clicked again), since then no key is marked.
    void ShowSenders(const std::vector<KeyInput>& senders, bool control_sends_none);
    void OnEnter(QWidget* sender, QEvent* event);
    void OnLeave(QWidget* sender, QEvent* event);

private:
    int others_ = 0;
};

}  // namespace Nkey
