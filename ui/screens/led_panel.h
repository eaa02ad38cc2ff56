#pragma once
// The LED colour panel: the four LED mode tabs with their underlines, the light switch,
// the colour wheel with its cursor, the constant/blinking selector and the 14 palette
// slots. The settings panel's handlers and the main window's palette handlers act on it;
// the panel itself only draws what they decide and keeps the cursor's grab point.
//
// The RPM light map editor holds a second, reduced instance (ReduceToColourPicker): the
// light switch, the wheel and the palette alone, with clicks inside never taking focus.
#include <QObject>
#include <QPoint>

#include "core/colour/palette_store.h"
#include "core/colour/wheel_cursor.h"
#include "ui/colour/color_slot.h"

class MyLabel;
class QColor;
class QMouseEvent;
class QWidget;
struct Selection;

namespace Nled_panel {

class Cled_panel : public QObject {
    Q_OBJECT
public:
    // The LED mode shown is the selection's led_mode.
    explicit Cled_panel(Selection& selection) : selection_(selection) {}

    // Set before Set().
    QWidget* parent = nullptr;
    QPoint location;

    // l[0] base, l[1]..l[4] mode tabs, l[5]..l[8] their underlines, l[9] light switch,
    // l[10] colour wheel, l[11] its cursor, l[12] and l[13] the captions "Constant" and
    // "Blinking", l[14] and l[15] their dots.
    MyLabel* l[16] = {};
    Ccolor_slot color_slot[kSlotCount];
    bool is_blink = true;
    // Whether the element shown has a blink effect in the mode shown: the small buttons
    // have none, so they are offered no selector.
    bool effect_offered = true;
    bool mouse_down = false;
    QPoint mouse_location_to_controller;

    void Set();
    // Redraws the tabs, the underlines, the effect selector and the slot color_id (once
    // the panel shows a palette).
    void Update();
    // Shows `palette` in the 14 slots, and from then on redraws from it.
    void ShowPalette(const SlotArray& palette);
    // Redraws slot `k` from the palette shown.
    void ShowSlot(int k);
    void OnCursorDown(QWidget* sender, QMouseEvent* event);
    void OnCursorUp(QWidget* sender, QMouseEvent* event);

    // Hides the tabs, their underlines and the effect selector for good, and names every
    // unnamed label "0" so that a click inside the panel never takes the focus from it.
    void ReduceToColourPicker();

    MyLabel* LightSwitch() const { return l[9]; }
    MyLabel* Wheel() const { return l[10]; }
    MyLabel* Cursor() const { return l[11]; }
    MyLabel* Tab(int mode) const { return l[1 + mode]; }
    // The two dots and the two captions, each named with its effect.
    MyLabel* const* EffectLabels() const { return &l[12]; }

    // The light switch's picture for a value: on unless the value is 0.
    void ShowLight(double V);
    // The cursor at a corner, and its fill colour.
    void MoveCursor(WheelCursor at);
    void PaintCursor(const QColor& colour);

private:
    void ShowDot(MyLabel* dot, bool selected);
    // The light switch has no caption: its tooltip says what it shows and does.
    void ShowLightTip();

    Selection& selection_;
    const SlotArray* palette_ = nullptr;
    // What the light switch shows; it is built showing "on".
    bool light_on_ = true;
};

}  // namespace Nled_panel
