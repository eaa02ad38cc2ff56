#pragma once
// What the editing screens act on, shared by all of them: the settings panel's element
// `index`, the LED mode the colour panel shows, the working colour of that element in
// that mode, and the key selector the pointer entered last. The main window owns the one
// instance and hands it to every screen by reference, as it hands them `flash` and
// `vantor`.
#include <QColor>
#include <cstdint>

#include "core/image/flash.h"
#include "ui/colour/drawing.h"

struct Selection {
    // 0: nothing selected; otherwise an element number of the settings panel.
    std::int32_t index = 0;
    // 0 Light, 1 Green, 2 Orange, 3 Red.
    std::int32_t led_mode = 0;
    // The working colour: hue 0..359, saturation and value 0..100.
    double H = 0;
    double S = 0;
    double V = 100;
    // The screen colour of (H, S, V).
    QColor color = Qt::white;
    // The id of the key selector the pointer entered last.
    std::int32_t keyboard_id = 0;

    // Takes `led` as the working colour.
    void SetWorkingColour(const SLedData& led);
    // Sets H, S, V and their screen colour.
    void SetWorkingColour(double h, double s, double v);
};
