#pragma once
// The brightness slider: a track between a minus and a plus button, filled up to the
// knob's centre, with the value in words after the plus button. Dragging the knob and
// the buttons change `value` and redraw (a click moves by `click_step`, with Shift held by
// one); the owner
// takes each value the user chose from ValueChosen, also when a drag stays on a value,
// since every pointer move over the held knob reaches the hub.
#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>

class MyLabel;
class QMouseEvent;
class QWidget;

class Ctrackbar : public QObject {
    Q_OBJECT
public:
    // Set before Set().
    QWidget* parent = nullptr;
    QPoint location;
    int min = 0;
    int max = 100;
    int value = 0;
    int click_step = 1;
    // The value as the label after the plus button shows it.
    std::function<QString(int)> value_text = [](int shown) { return QString::number(shown); };
    // The hub did not answer for the value: the label says so in place of a value the
    // hub never gave, until the user chooses one.
    bool unread = false;

    MyLabel* base = nullptr;
    MyLabel* add = nullptr;
    MyLabel* minus = nullptr;
    MyLabel* back_container = nullptr;
    MyLabel* back_slider = nullptr;
    MyLabel* fore_container = nullptr;
    MyLabel* fore_bar = nullptr;
    MyLabel* fore_slider = nullptr;
    // Beside the slider, in its parent.
    MyLabel* value_label = nullptr;
    bool mouse_down = false;
    // Where the knob was grabbed, in the knob.
    QPoint mouse_location_to_controller;

    void Set();
    // Places the knob and the filled part for `value`.
    void Update();

    void OnSliderDown(QWidget* sender, QMouseEvent* event);
    void OnSliderUp(QWidget* sender, QMouseEvent* event);
    void OnSliderMove(QWidget* sender, QMouseEvent* event);
    void OnAdd(QWidget* sender, QMouseEvent* event);
    void OnMinus(QWidget* sender, QMouseEvent* event);

    // Moves the value by `step`, as plus and minus do, within min and max.
    void Step(int step);

signals:
    void ValueChosen(int value);

private:
    void Choose(int chosen);
    // The step of a click on plus or minus, by the keys held.
    int ClickStep(const QMouseEvent* event) const;
};
