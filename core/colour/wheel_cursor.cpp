/*
 * Turns colours into wheel cursor corners and back, with colour_model doing the geometry.
 */
#include "core/colour/wheel_cursor.h"

#include "core/colour/colour_model.h"

WheelCursor CursorFor(double H, double S)
{
    double x = 0;
    double y = 0;
    HSV2Location(static_cast<std::int32_t>(H), static_cast<std::int32_t>(S), x, y);
    return {static_cast<int>(x), static_cast<int>(y)};
}

WheelDrag DragTo(int pointer_x, int pointer_y, int grab_x, int grab_y)
{
    double x = pointer_x - grab_x;
    double y = pointer_y - grab_y;
    WheelDrag drag{};
    // Moves x and y onto the rim if outside, so the cursor is read afterwards: (195, 75) becomes
    // (150, 75).
    Location2HSV(x, y, drag.H, drag.S);
    drag.cursor = {static_cast<int>(x), static_cast<int>(y)};
    return drag;
}

SLedData StoredColour(double H, double S, double V)
{
    // The signed step keeps negative parts defined: a hue of -1 stores 65535.
    return {static_cast<std::uint16_t>(static_cast<std::int32_t>(H)),
            static_cast<std::uint8_t>(static_cast<std::int32_t>(S)),
            static_cast<std::uint8_t>(static_cast<std::int32_t>(V))};
}
