/*
 * Paints the shift lights one by one into a transparent picture: a dark LED as one flat disc, a
 * lit one as glow, lens and gleam, laid over each other in that order.
 */
#include "ui/screens/shift_light_picture.h"

#include "ui/colour/drawing.h"

#include <QPainter>
#include <QRadialGradient>

namespace {
// How far the glow of a lit LED reaches beyond its lens, as a share of the radius.
constexpr double kGlow = 1.5;
}  // namespace

QImage PaintShiftLights(QSize size, std::span<const QPointF, kShiftLeds> centres, double radius,
                        const ShiftLeds& leds, const QColor& dark)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so without this fill the space between the discs would
    // show garbage.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < leds.size(); ++i) {
        const ShiftLed& led = leds[i];
        const QPointF centre = centres[i];
        // The value alone decides whether an LED is dark; its hue and saturation are then ignored.
        if (led.val == 0) {
            painter.setBrush(dark);
            painter.drawEllipse(centre, radius, radius);
            continue;
        }
        const QColor colour = ScreenColour({led.hue, led.sat, led.val});
        QRadialGradient glow(centre, radius * kGlow);
        QColor halo = colour;
        halo.setAlpha(120);
        // Gradient stops are shares of the outer radius. For a radius of 10 the glow reaches 15,
        // and the stop at 1 / 1.5 = 0.67 is the lens's edge at 10; from there the halo fades to
        // nothing.
        glow.setColorAt(1 / kGlow, halo);
        halo.setAlpha(0);
        glow.setColorAt(1, halo);
        painter.setBrush(glow);
        painter.drawEllipse(centre, radius * kGlow, radius * kGlow);
        painter.setBrush(colour);
        painter.drawEllipse(centre, radius, radius);
        // The lens's gleam, as on the hub picture.
        painter.setBrush(QColor(255, 255, 255, 70));
        painter.drawEllipse(centre + QPointF(-0.3 * radius, -0.4 * radius), 0.35 * radius, 0.2 * radius);
    }
    return picture;
}
