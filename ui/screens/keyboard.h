#pragma once
// The key selector: the hub's 15 keypad keys in 3 rows of 5 on a rounded frame, the key
// assigned to an input marked. The settings panel binds its key handler to every key.
#include <QObject>
#include <QPoint>
#include <cstdint>

#include "core/image/counts.h"

#include "ui/screens/key.h"

class MyLabel;
class QWidget;
struct Selection;

class Ckeyboard : public QObject {
    Q_OBJECT
public:
    explicit Ckeyboard(Selection& selection) : selection_(selection) {}

    // Set before Set(): where the selector goes, and its number (0 for the side panel's,
    // the rotary position 0..15 for the rotary switch panel's).
    QWidget* parent = nullptr;
    QPoint location;
    MyLabel* base = nullptr;
    Nkey::Ckey key[kKeypadKeys];
    std::int32_t id = 0;

    void Set();
    // Marks the key of `code` and no other (a code that names no key marks none), and
    // shows on each key the other inputs that send it.
    void Update(int code, const KeySenders& others);

private:
    Selection& selection_;
};
