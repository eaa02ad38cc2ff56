#pragma once
// The shift-warning flash slider beside the RPM map: the setting 0 (off) or 1..10, one
// level per grid row, 10 at the top. The knob is dragged to a level and snaps to it when
// released; a short click switches the flash off, and on again at the knob's level. The
// setting is held in the image; the editor sends it when it is left. Under the slider the
// setting stands in words: "Off", or its level. With the slider focused, Up and Down
// move the setting by one level, off below level 1.
#include <QObject>
#include <QPoint>
#include <cstdint>

#include "core/image/flash.h"

class CEdits;
class MyLabel;
class QMouseEvent;
class QWidget;

class Csparkle : public QObject {
    Q_OBJECT
public:
    Csparkle(SVantor_Flash& image, CEdits& edits);

    // Set by the owner before Set().
    QWidget* parent = nullptr;
    QPoint location;
    // 20 x 380, the slider's picture.
    MyLabel* base = nullptr;
    // l[1] the top mark, l[2] the bar from the mark down to the knob, l[3] the knob;
    // l[0] is never shown.
    MyLabel* l[4] = {};
    // Under the slider, in its parent.
    MyLabel* value_label = nullptr;
    bool mouse_down = false;
    // Where the knob was grabbed, in the knob.
    QPoint mouse_location_to_controller;
    // Millisecond clock at the press and the release, and the time held.
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    double dur = 0;

    void Set();
    // Shows the image's setting; a setting above 10 becomes 10 in the image.
    void Update();

    void OnMouseDown(QWidget* sender, QMouseEvent* event);
    void OnMouseMove(QWidget* sender, QMouseEvent* event);
    void OnMouseUp(QWidget* sender, QMouseEvent* event);

signals:
    // A release has set the flash setting in the image.
    void Edited();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The knob's top for the pointer of `event`, limited to the slider's travel.
    int KnobTop(const QMouseEvent* event) const;
    void PlaceKnob(int top);

    SVantor_Flash& image_;
    CEdits& edits_;
};
