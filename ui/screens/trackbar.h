#pragma once
// The brightness slider: a track between a minus and a plus button, filled up to the
// knob's centre. The slider only places its knob and tracks the grab; its owner binds
// the pointer moves over the knob (back_slider) and the button-up of add and minus to
// handlers that change `value`, write the image and send.
#include <QObject>
#include <QPoint>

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

    MyLabel* base = nullptr;
    MyLabel* add = nullptr;
    MyLabel* minus = nullptr;
    MyLabel* back_container = nullptr;
    MyLabel* back_slider = nullptr;
    MyLabel* fore_container = nullptr;
    MyLabel* fore_bar = nullptr;
    MyLabel* fore_slider = nullptr;
    bool mouse_down = false;
    // Where the knob was grabbed, in the knob.
    QPoint mouse_location_to_controller;

    void Set();
    // Places the knob and the filled part for `value`.
    void Update();

    void OnSliderDown(QWidget* sender, QMouseEvent* event);
    void OnSliderUp(QWidget* sender, QMouseEvent* event);
};
