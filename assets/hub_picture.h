// The steering wheel as the settings panel shows it, and the overlays of its extra LEDs.
// Every control sits where the settings panel lays its hot areas and markers over the
// 762 x 399 picture, so a marker always lands on the control it stands for.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <array>

namespace pictures {

inline constexpr int kHubWidth = 762;
inline constexpr int kHubHeight = 399;

// The settings panel draws its discs and rings with the circle painter, whose circle
// sits at the box it is given, so the centres below follow those boxes, not the labels'
// middles: the 36-pixel discs centre at label + 18, the 24-pixel rings at label + 10,
// the 60-pixel rotary rings at label + 28.
inline constexpr std::array<QPointF, 6> kRoundButtons{
    QPointF(156, 37), QPointF(191, 273), QPointF(171, 344),
    QPointF(589, 344), QPointF(570, 273), QPointF(606, 37)};
inline constexpr std::array<QPointF, 2> kSmallButtons{QPointF(224, 36), QPointF(534, 36)};
inline constexpr std::array<QPointF, 2> kRotarySwitches{QPointF(249, 340), QPointF(515, 340)};
inline constexpr std::array<QRectF, 4> kExtraLeds{
    QRectF(251, 35, 28, 14), QRectF(259, 21, 28, 14),
    QRectF(473, 21, 28, 14), QRectF(479, 35, 28, 14)};
inline constexpr QRectF kRpmStrip(287, 7, 186, 42);
inline constexpr std::array<QRectF, 2> kSideKeys{QRectF(2, 0, 86, 318), QRectF(671, 3, 86, 318)};

// Paints the wheel into a painter whose origin is the picture's top-left corner.
void PaintHub(QPainter& painter);

QImage HubPicture();

// The overlay of one extra LED: stretched over a 100 x 23 label of which the 28 x 14
// indicator shows the top-left corner; it turns the indicator's filled rectangle into a
// lens in the black glass around it, and rings the lens while the LED is selected.
QImage LedOverlay(bool selected);

}  // namespace pictures
