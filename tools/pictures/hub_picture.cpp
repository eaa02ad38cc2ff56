/*
 * Paints the steering wheel from back to front and, separately, the overlay for one extra LED.
 * PaintHub calls the helpers in order, from the body and display up to the switches, screws and
 * emblem, so that each part covers what lies beneath it. Buttons, switches, grips and the light
 * bar take their places from the arrays in the header and follow the element boxes, while the
 * body, display, screws and emblem have fixed coordinates that must be adjusted by hand if the
 * boxes move. The painter's pen is shared state: a helper that changes it restores it or sets it
 * to none before it returns, because others fill shapes without setting a pen.
 */
#include "tools/pictures/hub_picture.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "tools/pictures/painting.h"

namespace pictures {
namespace {

constexpr double kAxis = 380.0;      // the wheel's vertical axis of symmetry
constexpr double kRoundWell = 19.5;  // recess under the 18-pixel disc
constexpr double kRoundBezel = 23.5;
constexpr double kSmallCap = 5.5;  // shows through the 6..10 ring
// PaintSmallButton makes the dark well 3 pixels smaller than this, 10.5, so it reaches just past
// the outer edge of the ring at 10.
constexpr double kSmallBezel = 13.5;
constexpr double kRotaryKnob = 23.0;  // the selection ring runs at 25.5..28.5

// Reflects x about the axis and keeps y: (122, 118) becomes (638, 118), and a point on x 380 stays
// where it is. Shapes described on the left half get their right half from this.
QPointF Mirror(QPointF p)
{
    return {2 * kAxis - p.x(), p.y()};
}

// The carbon body between the grips: a wide upper plate and a lower chin that carries
// the bottom buttons and the rotary switches.
QPainterPath BodyOutline()
{
    // The plate runs from x 56 to 704, which puts its middle on kAxis. It is not built with
    // Mirror, so a change to its left or width must keep that centring.
    QPainterPath upper = RoundedRect(QRectF(56, 4, 648, 300), 44);
    QPainterPath chin;
    // The chin starts at y 230, above the plate's lower edge at 304, so the two overlap and unite
    // into one outline.
    const QPointF a(98, 230), b(106, 338), c(152, 394);
    chin.moveTo(a);
    chin.lineTo(b);
    chin.cubicTo(QPointF(110, 372), QPointF(124, 394), c);
    chin.lineTo(Mirror(c));
    // The right side is walked upwards, so the control points come in the reverse order of the
    // left curve: the one next to c first, then the one next to b.
    chin.cubicTo(Mirror(QPointF(124, 394)), Mirror(QPointF(110, 372)), Mirror(b));
    chin.lineTo(Mirror(a));
    chin.closeSubpath();
    return upper.united(chin).simplified();
}

void PaintBody(QPainter& painter)
{
    const QPainterPath body = BodyOutline();
    // A soft shadow under the body lifts it from the background.
    painter.save();
    // Six faint strokes with widths from 12 down to 2 lie on top of each other, so the shadow is
    // darkest at the outline and thins out 6 pixels away from it. PaintCarbon then covers the part
    // that falls inside the body.
    for (int i = 6; i >= 1; --i) {
        painter.setPen(QPen(QColor(0, 0, 0, 14), i * 2.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(body.translated(0, 3));
    }
    painter.restore();
    PaintCarbon(painter, body);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(88, 88, 94), 2));
    painter.drawPath(body);
    painter.setPen(QPen(QColor(255, 255, 255, 26), 1));
    // Moving the outline down by 1.5 and cutting it with the body leaves a light line just inside
    // the upper edges, like light falling from above.
    painter.drawPath(body.translated(0, 1.5).intersected(body));
    painter.restore();
}

void PaintGrip(QPainter& painter, const QRectF& key, bool left)
{
    const QRectF grip = key.adjusted(8, 5, -8, -5);
    const QPainterPath shape = RoundedRect(grip, 34);
    // Rubber: dark, rounded towards its edges.
    QLinearGradient rubber(grip.topLeft(), grip.topRight());
    rubber.setColorAt(0, QColor(12, 12, 13));
    // The brightest line sits nearer the outer side of each grip, at 35 percent from the left on
    // the left grip and at 65 percent on the right one, so the two mirror each other.
    rubber.setColorAt(left ? 0.35 : 0.65, QColor(34, 34, 36));
    rubber.setColorAt(1, QColor(12, 12, 13));
    painter.fillPath(shape, rubber);
    painter.save();
    // The clip trims the ribs, which are drawn across the full width, to the grip's rounded shape;
    // the restore after the loop removes it again.
    painter.setClipPath(shape);
    // Moulded ribs for the fingers.
    for (double y = grip.top() + 22; y < grip.bottom() - 20; y += 7) {
        // Each rib is a dark line with a faint light one 1.5 pixels below, which reads as a groove
        // lit from above.
        painter.setPen(QPen(QColor(0, 0, 0, 110), 2));
        painter.drawLine(QPointF(grip.left(), y), QPointF(grip.right(), y));
        painter.setPen(QPen(QColor(255, 255, 255, 12), 1));
        painter.drawLine(QPointF(grip.left(), y + 1.5), QPointF(grip.right(), y + 1.5));
    }
    painter.restore();
    // The side key itself: a raised plate on the inner face of the grip.
    const double inner = left ? grip.right() - 30 : grip.left() + 6;
    const QRectF plate(inner, grip.top() + 96, 24, 120);
    const QPainterPath plate_path = RoundedRect(plate, 12);
    QLinearGradient face(plate.topLeft(), plate.bottomLeft());
    face.setColorAt(0, QColor(74, 74, 80));
    face.setColorAt(1, QColor(36, 36, 40));
    painter.fillPath(plate_path, face);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 180), 1.5));
    painter.drawPath(plate_path);
    painter.setPen(QPen(kAmber, 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(plate.center().x(), plate.top() + 14), QPointF(plate.center().x(), plate.top() + 34));
    painter.setPen(QPen(QColor(80, 80, 86), 1.5));
    painter.drawPath(shape);
    painter.restore();
}

// The black glass bar of the shift lights: the RPM strip with the extra LEDs stepped
// down at both ends.
void PaintLightBar(QPainter& painter)
{
    const QRectF strip = kRpmStrip.adjusted(-4, -4, 4, 4);
    // The left edge comes from LED 0, the top from LED 1 and the right edge from LED 3, so the
    // order of the boxes matters. The height is chosen so that the wings end level with the
    // strip's lower edge.
    const QRectF wings(kExtraLeds[0].left() - 3.5, kExtraLeds[1].top() - 3.5,
                       kExtraLeds[3].right() - kExtraLeds[0].left() + 7,
                       strip.bottom() - kExtraLeds[1].top() + 3.5);
    const QPainterPath bar = RoundedRect(strip, 9).united(RoundedRect(wings, 7)).simplified();
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(96, 96, 104), 2.5));
    // The outline is stroked before the bar is filled, so the fill covers its inner half and a rim
    // of 1.25 pixels is left outside the bar.
    painter.drawPath(bar);
    painter.restore();
    painter.fillPath(bar, kHousing);
    // Nine shift lights: green, amber and red, dark until the hub lights them.
    const std::array<QColor, 3> tints{QColor(24, 92, 44), QColor(120, 86, 8), QColor(118, 24, 24)};
    for (int i = 0; i < 9; ++i) {
        const QPointF c(kRpmStrip.left() + ShiftLightX(i), kRpmStrip.top() + kShiftLightY);
        QRadialGradient lens(c + QPointF(-2, -2.5), 8);
        // Integer division groups the lights in threes: 0 to 2 are green, 3 to 5 amber and 6 to 8
        // red. A different number of lights needs a different divisor, or the index leaves the
        // array.
        const QColor tint = tints[static_cast<std::size_t>(i / 3)];
        lens.setColorAt(0, tint.lighter(150));
        lens.setColorAt(0.6, tint);
        lens.setColorAt(1, tint.darker(260));
        painter.setBrush(lens);
        painter.drawEllipse(c, kShiftLightRadius, kShiftLightRadius);
        painter.setBrush(QColor(255, 255, 255, 60));
        painter.drawEllipse(c + QPointF(-2.2, -3), 2.6, 1.6);
    }
    // The glass's sheen along its upper half.
    painter.save();
    painter.setClipPath(bar);
    QLinearGradient sheen(0, kRpmStrip.top() - 4, 0, kRpmStrip.center().y());
    sheen.setColorAt(0, QColor(255, 255, 255, 28));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    // The rectangle spans the whole picture; the clip cuts it to the bar. It comes after the
    // lights so that the sheen lies over them as well.
    painter.fillRect(QRectF(0, kRpmStrip.top() - 4, kHubPictureWidth, 22), sheen);
    painter.restore();
}

// No cap is painted here, because the panel draws its disc of radius 18 over the well; the well's
// 19.5 leaves a dark gap of 1.5 around it.
void PaintRoundButton(QPainter& painter, QPointF c)
{
    painter.setBrush(QColor(6, 6, 7));
    painter.drawEllipse(c, kRoundWell, kRoundWell);
    PaintBezel(painter, c, kRoundWell, kRoundBezel);
}

void PaintSmallButton(QPainter& painter, QPointF c)
{
    painter.setBrush(QColor(6, 6, 7));
    painter.drawEllipse(c, kSmallBezel - 3, kSmallBezel - 3);
    PaintBezel(painter, c, kSmallBezel - 3, kSmallBezel);
    // The highlight's centre is shifted up and to the left, as on the lenses and screws, so the
    // light seems to come from one side throughout the picture.
    QRadialGradient cap(c + QPointF(-1.5, -2), kSmallCap + 1);
    cap.setColorAt(0, QColor(150, 150, 156));
    cap.setColorAt(1, QColor(46, 46, 50));
    painter.setBrush(cap);
    painter.drawEllipse(c, kSmallCap, kSmallCap);
}

void PaintRotarySwitch(QPainter& painter, QPointF c)
{
    // Eight detents marked around the knob, the first in the accent colour.
    for (int i = 0; i < 8; ++i) {
        // Here the sine is not negated, so angles grow clockwise on the screen: detent 0 at -90
        // degrees is at the top and detent 2 at 0 degrees is on the right.
        const double angle = (-90.0 + i * 45.0) * std::numbers::pi / 180.0;
        const QPointF dir(std::cos(angle), std::sin(angle));
        painter.setPen(QPen(i == 0 ? kAmber : QColor(150, 150, 156), 2, Qt::SolidLine, Qt::RoundCap));
        // The marks start at 31.5, or 30.5 with their round caps, which leaves the band from 25.5
        // to 28.5 free for the selection ring.
        painter.drawLine(c + dir * 31.5, c + dir * 35.5);
    }
    painter.setPen(Qt::NoPen);
    // Knurled skirt.
    QPainterPath skirt;
    const int teeth = 36;
    // Points alternate between the knob's radius and 1.6 less, two for each tooth. The last one, i
    // = 72, is a full turn and meets the first.
    for (int i = 0; i <= teeth * 2; ++i) {
        const double angle = i * std::numbers::pi / teeth;
        const double r = (i % 2 == 0) ? kRotaryKnob : kRotaryKnob - 1.6;
        const QPointF p = c + QPointF(std::cos(angle), std::sin(angle)) * r;
        if (i == 0) {
            skirt.moveTo(p);
        } else {
            skirt.lineTo(p);
        }
    }
    skirt.closeSubpath();
    QLinearGradient side(c.x(), c.y() - kRotaryKnob, c.x(), c.y() + kRotaryKnob);
    side.setColorAt(0, QColor(110, 110, 116));
    side.setColorAt(1, QColor(22, 22, 24));
    painter.fillPath(skirt, side);
    // Brushed top face.
    QConicalGradient brushed(c, 30);
    const std::array<QColor, 2> tones{QColor(128, 128, 134), QColor(62, 62, 66)};
    for (int i = 0; i <= 8; ++i) {
        // The first and last of the nine stops both take tone 0, so the brushed face has no
        // visible seam where the turn closes.
        brushed.setColorAt(i / 8.0, tones[static_cast<std::size_t>(i % 2)]);
    }
    painter.setBrush(brushed);
    painter.drawEllipse(c, kRotaryKnob - 5, kRotaryKnob - 5);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 150), 1));
    painter.drawEllipse(c, kRotaryKnob - 5, kRotaryKnob - 5);
    painter.setPen(QPen(kAmber, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(c + QPointF(0, -6), c + QPointF(0, -15));
    painter.setPen(Qt::NoPen);
}

// The dash display between the top buttons and the lower ones.
void PaintDisplay(QPainter& painter)
{
    // The screen runs from x 258 to 502, centred on kAxis. Everything drawn on it is placed
    // relative to this rectangle, so the display can be moved by changing this line alone.
    const QRectF screen(258, 84, 244, 138);
    const QPainterPath frame = RoundedRect(screen.adjusted(-5, -5, 5, 5), 14);
    QLinearGradient metal(screen.topLeft(), screen.bottomLeft());
    metal.setColorAt(0, QColor(96, 96, 102));
    metal.setColorAt(1, QColor(30, 30, 33));
    painter.fillPath(frame, metal);
    const QPainterPath glass = RoundedRect(screen, 10);
    QLinearGradient deep(screen.topLeft(), screen.bottomLeft());
    deep.setColorAt(0, QColor(14, 17, 20));
    deep.setColorAt(1, QColor(5, 6, 7));
    painter.fillPath(glass, deep);
    painter.save();
    painter.setClipPath(glass);
    // Unlit segments of the dash: a gear window in the middle and two bar gauges.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 16), 1.2));
    const QRectF gear(screen.center().x() - 26, screen.top() + 22, 52, 70);
    painter.drawRoundedRect(gear, 6, 6);
    for (int side = 0; side < 2; ++side) {
        // A gauge is 66 wide because six bars at a pitch of 11.5, each 8 wide, need 5 * 11.5 + 8 =
        // 65.5. The right one is set back by that width, so both keep 20 pixels from the glass's
        // edge.
        const double x = side == 0 ? screen.left() + 20 : screen.right() - 20 - 66;
        for (int i = 0; i < 6; ++i) {
            painter.drawRoundedRect(QRectF(x + i * 11.5, screen.top() + 72, 8, 20), 2, 2);
        }
        painter.drawLine(QPointF(x, screen.top() + 40), QPointF(x + 66, screen.top() + 40));
    }
    painter.setPen(QPen(QColor(255, 184, 0, 60), 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(screen.center().x() - 16, screen.bottom() - 26),
                     QPointF(screen.center().x() + 16, screen.bottom() - 26));
    // A diagonal reflection across the glass.
    QPainterPath glare;
    glare.moveTo(screen.left() + 40, screen.top());
    glare.lineTo(screen.left() + 130, screen.top());
    glare.lineTo(screen.left() + 50, screen.bottom());
    // The band's lower left corner lies 40 pixels outside the screen; the clip on the glass, still
    // active here, cuts it off.
    glare.lineTo(screen.left() - 40, screen.bottom());
    glare.closeSubpath();
    QLinearGradient fade(screen.topLeft(), screen.bottomLeft());
    fade.setColorAt(0, QColor(255, 255, 255, 16));
    fade.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillPath(glare, fade);
    painter.restore();
}

void PaintScrew(QPainter& painter, QPointF c)
{
    QRadialGradient head(c + QPointF(-1, -1), 4.5);
    head.setColorAt(0, QColor(150, 150, 156));
    head.setColorAt(1, QColor(40, 40, 44));
    painter.setBrush(head);
    painter.drawEllipse(c, 4, 4);
    painter.setPen(QPen(QColor(20, 20, 22), 1.2));
    painter.drawLine(c + QPointF(-2.2, -2.2), c + QPointF(2.2, 2.2));
    painter.setPen(Qt::NoPen);
}

}  // namespace

void PaintHub(QPainter& painter)
{
    // The painter belongs to the caller, so its state is saved here and put back at the end,
    // whatever the helpers change in between.
    painter.save();
    Prepare(painter);
    PaintBody(painter);
    PaintDisplay(painter);
    for (const QRectF& key : kSideKeys) {
        // A key whose left edge lies before the axis counts as the left grip, so the order of the
        // two boxes does not matter.
        PaintGrip(painter, key, key.left() < kAxis);
    }
    PaintLightBar(painter);
    for (const QPointF& c : kRoundButtons) {
        PaintRoundButton(painter, c);
    }
    for (const QPointF& c : kSmallButtons) {
        PaintSmallButton(painter, c);
    }
    for (const QPointF& c : kRotarySwitches) {
        PaintRotarySwitch(painter, c);
    }
    // Only the screws of the left half are listed; each is painted again at its mirrored place,
    // which makes six in all.
    for (const QPointF& c : {QPointF(122, 118), QPointF(122, 214), QPointF(298, 379)}) {
        PaintScrew(painter, c);
        PaintScrew(painter, Mirror(c));
    }
    PaintEmblem(painter, QPointF(kAxis, 316), 17, QColor(255, 255, 255, 40));
    painter.restore();
}

QImage HubPicture()
{
    QImage image = NewPicture(kHubPictureWidth, kHubPictureHeight);
    QPainter painter(&image);
    // PaintHub calls Prepare itself, so it is not called on this painter first.
    PaintHub(painter);
    return image;
}

QImage LedOverlay(bool selected)
{
    QImage image = NewPicture(100, 23);
    QPainter painter(&image);
    Prepare(painter);
    // Only this corner of the 100 x 23 picture is drawn on, since the indicator covers no more of
    // its label.
    const QRectF indicator(0, 0, 28, 14);
    const QPainterPath lens = RoundedRect(indicator.adjusted(2, 2, -2, -2), 5);
    QPainterPath surround;
    surround.addRect(indicator);
    // The housing colour fills just the corners and the 2-pixel border around the lens. The lens
    // itself gets no solid fill, so the indicator's own colour shows through it.
    painter.fillPath(surround.subtracted(lens), kHousing);
    // Gloss on the upper half of the lens and a dark rim where it sits in the glass.
    QLinearGradient gloss(0, 2, 0, 8);
    gloss.setColorAt(0, QColor(255, 255, 255, 90));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillPath(lens.intersected(RoundedRect(QRectF(3.5, 2.5, 21, 5), 2.5)), gloss);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 140), 1));
    painter.drawPath(lens);
    if (selected) {
        painter.setPen(QPen(Qt::white, 1.6));
        // Inset by 1.3 and drawn with a 1.6-wide pen, the ring covers 0.5 to 2.1 pixels from the
        // indicator's edge. It stays inside the indicator and, drawn last, lies over the lens's
        // dark rim.
        painter.drawPath(RoundedRect(indicator.adjusted(1.3, 1.3, -1.3, -1.3), 5.5));
    }
    return image;
}

}  // namespace pictures
