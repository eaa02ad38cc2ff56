// The colour wheel picture, drawn from the colour model itself so that the colour under
// the wheel cursor's centre is exactly the colour its position stands for.
#pragma once

#include <QImage>

namespace pictures {

inline constexpr int kWheelSize = 172;
// The cursor is 23 pixels wide and its top-left corner encodes the colour, so the disc of
// the model (centre 75, 75, radius 75 in corner coordinates) appears shifted by half a
// cursor.
inline constexpr double kCursorHalf = 11.5;
inline constexpr double kWheelCentre = 75.0 + kCursorHalf;
inline constexpr double kWheelRadius = 75.0;

QImage ColourWheel();

}  // namespace pictures
