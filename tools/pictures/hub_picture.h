// The steering wheel as the settings panel shows it, and the overlays of its extra LEDs.
// Every control sits where the settings panel lays its hot areas and markers over the
// 762 x 399 picture, so a marker always lands on the control it stands for.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <array>
#include <cstddef>

#include "core/screens/hub_elements.h"

namespace pictures {

// The settings panel draws its discs and rings with the circle painter, whose circle
// sits at the box it is given, so the centres below follow those boxes, not the labels'
// middles: the 36-pixel discs centre at label + 18, the 24-pixel rings at label + 10,
// the 60-pixel rotary rings at label + 28.
template <std::size_t N>
constexpr std::array<QPointF, N> PaintedCentres(const std::array<ElementBox, N>& boxes, double offset)
{
    std::array<QPointF, N> centres{};
    for (std::size_t i = 0; i < N; ++i) {
        centres[i] = QPointF(boxes[i].x + offset, boxes[i].y + offset);
    }
    return centres;
}

constexpr QRectF Rect(const ElementBox& box)
{
    return QRectF(box.x, box.y, box.width, box.height);
}

inline constexpr std::array<QPointF, 6> kRoundButtons = PaintedCentres(kRoundButtonBoxes, 18);
inline constexpr std::array<QPointF, 2> kSmallButtons = PaintedCentres(kSmallButtonBoxes, 10);
inline constexpr std::array<QPointF, 2> kRotarySwitches = PaintedCentres(kRotarySwitchBoxes, 28);
inline constexpr std::array<QRectF, 4> kExtraLeds{Rect(kExtraLedBoxes[0]), Rect(kExtraLedBoxes[1]),
                                                  Rect(kExtraLedBoxes[2]), Rect(kExtraLedBoxes[3])};
inline constexpr QRectF kRpmStrip = Rect(kRpmStripBox);
inline constexpr std::array<QRectF, 2> kSideKeys{Rect(kSideKeyBoxes[0]), Rect(kSideKeyBoxes[1])};

// Paints the wheel into a painter whose origin is the picture's top-left corner.
void PaintHub(QPainter& painter);

QImage HubPicture();

// The overlay of one extra LED: stretched over a 100 x 23 label of which the 28 x 14
// indicator shows the top-left corner; it turns the indicator's filled rectangle into a
// lens in the black glass around it, and rings the lens while the LED is selected.
QImage LedOverlay(bool selected);

}  // namespace pictures
