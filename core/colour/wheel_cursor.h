#pragma once
// The colour wheel's cursor as the screens move it: placed for a colour, dragged by the
// pointer, and the colour it stands for stored as the hub keeps colours.
#include <cstdint>

#include "core/image/flash.h"

struct WheelCursor {
    int x;
    int y;
    bool operator==(const WheelCursor&) const = default;
};

// The cursor's top-left corner for hue H and saturation S, each truncated first, the
// corner truncated to whole pixels.
WheelCursor CursorFor(double H, double S);

// Where a press or a drag puts the cursor and what it picks: the pointer at (pointer_x,
// pointer_y) in the wheel, holding the cursor at (grab_x, grab_y) of itself. A pointer off
// the disc leaves the cursor on the rim in the pointer's direction, so the corner stays
// within the wheel's 150 x 150 square and a palette slot never keeps one off the disc.
struct WheelDrag {
    WheelCursor cursor;
    double H;
    double S;
};
WheelDrag DragTo(int pointer_x, int pointer_y, int grab_x, int grab_y);

// The colour the image stores for a working colour: each part truncated, the hue to its
// low 16 bits, saturation and value to their low 8.
SLedData StoredColour(double H, double S, double V);
