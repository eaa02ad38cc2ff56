/*
 * Draws the small controls as separate images, each built from Qt paths, lines and gradients. The
 * steps run in the same order throughout: a new picture, a painter on it, Prepare, then the shapes
 * from back to front, since a later shape covers an earlier one. A state or flag argument only
 * selects colours, positions and extra strokes. The helpers in the unnamed namespace hold the
 * geometry that several pictures share, so a change to the groove, the gear or the button plate
 * reaches each picture that uses it.
 */
#include "tools/pictures/control_pictures.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "tools/pictures/painting.h"

namespace pictures {
namespace {

// Angles run counter-clockwise from the right, as on paper: the sine is negated because y grows
// downwards in a picture. With centre (15, 15), radius 8.5 and 90 degrees the point is (15, 6.5),
// straight above the centre.
QPointF Polar(QPointF centre, double radius, double degrees)
{
    const double a = degrees * std::numbers::pi / 180.0;
    return centre + QPointF(std::cos(a), -std::sin(a)) * radius;
}

// The window buttons share one shape: a rounded plate that appears under the pointer.
QImage WindowButton(ButtonState state, const QColor& hover, const QColor& press,
                    void (*glyph)(QPainter&, const QPen&))
{
    QImage image = NewPicture(45, 28);
    QPainter painter(&image);
    Prepare(painter);
    const QRectF plate(1, 1, 43, 26);
    // The normal state matches neither branch, so it gets no plate and shows just the glyph in
    // grey ink. The other two states share white ink and differ in the plate's colour.
    if (state == ButtonState::kEnter) {
        painter.fillPath(RoundedRect(plate, 6), hover);
    } else if (state == ButtonState::kPressed) {
        painter.fillPath(RoundedRect(plate, 6), press);
    }
    const QColor ink = state == ButtonState::kNormal ? QColor(190, 190, 190) : Qt::white;
    glyph(painter, QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
    return image;
}

// The stroke is centred across the 45-pixel width, as (17 + 28) / 2 is 22.5, and lies half a pixel
// below the middle of the 28-pixel height.
void MinusGlyph(QPainter& painter, const QPen& pen)
{
    painter.setPen(pen);
    painter.drawLine(QPointF(17, 14.5), QPointF(28, 14.5));
}

// Both strokes cross at (22.5, 14), the exact middle of the 45 x 28 picture, so moving one end
// means moving the other three with it.
void CrossGlyph(QPainter& painter, const QPen& pen)
{
    painter.setPen(pen);
    painter.drawLine(QPointF(17.5, 9), QPointF(27.5, 19));
    painter.drawLine(QPointF(27.5, 9), QPointF(17.5, 19));
}

// A thin ring with a plus or minus inside, for the brightness sliders' steps.
QImage StepIcon(bool plus)
{
    QImage image = NewPicture(18, 18);
    QPainter painter(&image);
    Prepare(painter);
    painter.setPen(QPen(QColor(120, 120, 120), 1.2));
    // Radius 8 plus half of the 1.2-wide pen reaches 8.6 from the centre, which keeps the ring
    // inside the 18-pixel picture.
    painter.drawEllipse(QPointF(9, 9), 8, 8);
    painter.setPen(QPen(QColor(235, 235, 235), 1.6, Qt::SolidLine, Qt::RoundCap));
    // The horizontal stroke belongs to both icons; the plus only adds the vertical one across it.
    painter.drawLine(QPointF(5.5, 9), QPointF(12.5, 9));
    if (plus) {
        painter.drawLine(QPointF(9, 5.5), QPointF(9, 12.5));
    }
    return image;
}

// TrackBase and TrackFill both take their shape from here, so the fill covers the empty groove
// exactly when one picture lies over the other. The corner radius of 3 is half the height of 6,
// which makes the ends round.
QPainterPath TrackGroove()
{
    return RoundedRect(QRectF(0.5, 4, 276, 6), 3);
}

// An eight-toothed gear with its hub hole, 9.3 x scale pixels to the tips of its teeth.
QPainterPath Gear(QPointF c, double scale)
{
    QPainterPath gear;
    const int teeth = 8;
    for (int i = 0; i < teeth; ++i) {
        const double base = i * 360.0 / teeth;
        // Each tooth adds four points: its root at 17 degrees before the middle, the two tip
        // corners at 11 degrees either side, and the root at 17 degrees after. The next tooth
        // starts 45 degrees on, at 28 degrees, so a straight valley runs from 17 to 28 degrees.
        const QPointF a = Polar(c, 6.6 * scale, base - 17);
        if (i == 0) {
            gear.moveTo(a);
        } else {
            gear.lineTo(a);
        }
        gear.lineTo(Polar(c, 9.3 * scale, base - 11));
        gear.lineTo(Polar(c, 9.3 * scale, base + 11));
        gear.lineTo(Polar(c, 6.6 * scale, base + 17));
    }
    gear.closeSubpath();
    // The hub is cut out of the path and not painted over, so whatever lies behind the gear shows
    // through the hole.
    return gear.subtracted(Circle(c, 3 * scale));
}

}  // namespace

// The plate is translucent white and fainter when pressed (alpha 18) than under the pointer (alpha
// 34), so a press looks like a dip.
QImage MinimiseButton(ButtonState state)
{
    return WindowButton(state, QColor(255, 255, 255, 34), QColor(255, 255, 255, 18), MinusGlyph);
}

QImage CloseButton(ButtonState state)
{
    return WindowButton(state, QColor(214, 40, 40), QColor(150, 26, 26), CrossGlyph);
}

QImage WarningIcon()
{
    QImage image = NewPicture(32, 32);
    QPainter painter(&image);
    Prepare(painter);
    PaintWarningTriangle(painter, QRectF(5, 6, 22, 19.5), kAmber, kAmberDeep, QColor(20, 20, 20));
    return image;
}

QImage Alert()
{
    QImage image = NewPicture(98, 85);
    QPainter painter(&image);
    Prepare(painter);
    // A soft amber halo, then the triangle.
    QRadialGradient halo(QPointF(49, 52), 48);
    // Both stops use the same amber and differ only in alpha, so the halo fades without a change
    // of hue. It reaches nothing at x 1 and 97, just inside the 98-pixel width, but the bottom
    // edge cuts it while it is still faintly visible.
    halo.setColorAt(0, QColor(255, 184, 0, 40));
    halo.setColorAt(1, QColor(255, 184, 0, 0));
    painter.fillRect(Area(image), halo);
    PaintWarningTriangle(painter, QRectF(14, 10, 70, 62), QColor(255, 200, 40), kAmberDeep, QColor(24, 24, 24));
    return image;
}

QImage LightDay()
{
    QImage image = NewPicture(30, 30);
    QPainter painter(&image);
    Prepare(painter);
    const QPointF c(15, 15);
    painter.setBrush(QColor(240, 240, 240));
    painter.drawEllipse(c, 5, 5);
    painter.setPen(QPen(QColor(240, 240, 240), 2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 8; ++i) {
        // The rays start 3.5 pixels outside the disc's edge; with the round caps of the 2-wide pen
        // they end 12.5 from the centre, inside the picture's half width of 15.
        painter.drawLine(Polar(c, 8.5, i * 45.0), Polar(c, 11.5, i * 45.0));
    }
    return image;
}

QImage AddIcon()
{
    return StepIcon(true);
}

QImage MinusIcon()
{
    return StepIcon(false);
}

QImage TrackBase()
{
    QImage image = NewPicture(277, 14);
    QPainter painter(&image);
    Prepare(painter);
    const QPainterPath groove = TrackGroove();
    painter.fillPath(groove, QColor(58, 58, 60));
    // The shade is darkest at the groove's top edge, y 4, and gone at its bottom edge, y 10, which
    // makes the groove look sunk into the panel.
    QLinearGradient shade(0, 4, 0, 10);
    shade.setColorAt(0, QColor(0, 0, 0, 110));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    painter.fillPath(groove, shade);
    return image;
}

QImage TrackFill()
{
    QImage image = NewPicture(277, 14);
    QPainter painter(&image);
    Prepare(painter);
    // Dim to bright along the track: the fill reads as the brightness it sets.
    QLinearGradient ramp(0, 0, 277, 0);
    ramp.setColorAt(0, QColor(150, 86, 0));
    ramp.setColorAt(1, kAmber);
    painter.fillPath(TrackGroove(), ramp);
    QLinearGradient sheen(0, 4, 0, 10);
    sheen.setColorAt(0, QColor(255, 255, 255, 70));
    // The sheen ends at half of 4..10, that is y 7; the gradient carries its last stop on below
    // that, so the lower half keeps the plain ramp.
    sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
    painter.fillPath(TrackGroove(), sheen);
    return image;
}

QImage Unfold()
{
    QImage image = NewPicture(20, 20);
    QPainter painter(&image);
    Prepare(painter);
    painter.setPen(QPen(QColor(220, 220, 220), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF{QPointF(5.5, 8), QPointF(10, 12.5), QPointF(14.5, 8)});
    return image;
}

QImage Switch(bool on)
{
    QImage image = NewPicture(32, 18);
    QPainter painter(&image);
    Prepare(painter);
    const QPainterPath track = RoundedRect(QRectF(0.5, 0.5, 31, 17), 8.5);
    if (on) {
        QLinearGradient fill(0, 0, 0, 18);
        fill.setColorAt(0, QColor(255, 196, 40));
        fill.setColorAt(1, QColor(236, 150, 0));
        painter.fillPath(track, fill);
    } else {
        painter.fillPath(track, QColor(62, 62, 64));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(255, 255, 255, 30), 1));
        painter.drawPath(track);
        // The outline's pen has to go before the knob is drawn, or the knob and its shadow would
        // get an outline in the off state only.
        painter.setPen(Qt::NoPen);
    }
    // The two stops lie 7 pixels either side of the middle, x 16, so the knob of radius 6.5 keeps
    // a gap of 2.5 to the picture's edge at both ends.
    const QPointF knob(on ? 23 : 9, 9);
    painter.setBrush(QColor(0, 0, 0, 60));
    // The shadow is slightly larger than the knob and 0.8 lower, and must come first so that only
    // its rim shows.
    painter.drawEllipse(knob + QPointF(0, 0.8), 7, 7);
    painter.setBrush(on ? QColor(255, 255, 255) : QColor(170, 170, 172));
    painter.drawEllipse(knob, 6.5, 6.5);
    return image;
}

QImage BackArrow()
{
    QImage image = NewPicture(30, 30);
    QPainter painter(&image);
    Prepare(painter);
    const QPointF c(15, 15);
    painter.setBrush(QColor(255, 255, 255, 18));
    painter.setPen(QPen(QColor(255, 255, 255, 50), 1));
    painter.drawEllipse(c, 13.5, 13.5);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(QPointF(9.5, 15), QPointF(20.5, 15));
    painter.drawPolyline(QPolygonF{QPointF(14, 10.5), QPointF(9.5, 15), QPointF(14, 19.5)});
    return image;
}

QImage SparkleBase()
{
    QImage image = NewPicture(20, 380);
    QPainter painter(&image);
    Prepare(painter);
    // The groove under the white bar (x 8..12), from the top mark to the lowest step.
    painter.fillPath(RoundedRect(QRectF(7, 8, 6, 366), 3), QColor(52, 52, 54));
    // One notch per flash level, level with the knob's centre at each of its ten stops.
    painter.setPen(QPen(QColor(110, 110, 112), 1.5, Qt::SolidLine, Qt::RoundCap));
    for (int step = 0; step < 10; ++step) {
        // The stops run from y 10 to y 370. Half of the 20-pixel knob then fits above the first
        // and below the last within the 380-pixel height.
        const double y = 10 + 40 * step;
        painter.drawLine(QPointF(1.5, y), QPointF(4.5, y));
        painter.drawLine(QPointF(15.5, y), QPointF(18.5, y));
    }
    return image;
}

QImage SparkleKnob(bool on)
{
    QImage image = NewPicture(20, 20);
    QPainter painter(&image);
    Prepare(painter);
    const QPointF c(10, 10);
    if (on) {
        QRadialGradient face(c + QPointF(-2, -2), 10);
        face.setColorAt(0, QColor(255, 212, 90));
        face.setColorAt(1, QColor(236, 150, 0));
        painter.setBrush(face);
    } else {
        painter.setBrush(QColor(73, 73, 73));
    }
    painter.drawEllipse(c, 9.5, 9.5);
    // A spark: four long rays and four short ones.
    QPainterPath star;
    for (int i = 0; i < 16; ++i) {
        // Sixteen corners, 22.5 degrees apart, make the star. Every fourth from the first is a
        // long tip (up, left, down, right), those halfway between are the short diagonal tips, and
        // the odd ones are the narrow waists. Corner 2, for example, lies at 135 degrees with
        // reach 3.8.
        const double reach = i % 4 == 0 ? 7.0 : (i % 4 == 2 ? 3.8 : 1.3);
        const QPointF p = Polar(c, reach, 90.0 + i * 22.5);
        if (i == 0) {
            star.moveTo(p);
        } else {
            star.lineTo(p);
        }
    }
    star.closeSubpath();
    painter.fillPath(star, on ? QColor(40, 24, 0) : QColor(150, 150, 150));
    return image;
}

QImage Slot()
{
    QImage image = NewPicture(36, 36);
    QPainter painter(&image);
    Prepare(painter);
    // The same circle as the highlight ring that replaces this frame, in a quiet grey,
    // with a plus that only an empty slot shows (a swatch covers it).
    painter.setPen(QPen(QColor(92, 92, 94), 1));
    painter.drawEllipse(QRectF(0, 0, 34, 34));
    painter.setPen(QPen(QColor(110, 110, 112), 1.4, Qt::SolidLine, Qt::RoundCap));
    // The circle's box is 34 wide and starts at the corner, so its centre is (17, 17) and not the
    // middle of the 36-pixel picture; the plus crosses there.
    painter.drawLine(QPointF(13, 17), QPointF(21, 17));
    painter.drawLine(QPointF(17, 13), QPointF(17, 21));
    return image;
}

QImage EncoderIcon()
{
    QImage image = NewPicture(69, 69);
    QPainter painter(&image);
    Prepare(painter);
    const QPointF c(34.5, 34.5);
    // Eight numbered positions around the knob: the studio writes the numbers beside it;
    // here each position is a notch, the first in the accent colour.
    for (int i = 0; i < 8; ++i) {
        // Polar counts counter-clockwise, so subtracting makes the notches run clockwise from the
        // top: notch 0 at 90 degrees, notch 2 at 0 degrees on the right.
        const double angle = 90.0 - i * 45.0;
        painter.setPen(QPen(i == 0 ? kAmber : QColor(170, 170, 174), 2.4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(Polar(c, 29, angle), Polar(c, 33, angle));
    }
    painter.setPen(Qt::NoPen);
    QPainterPath skirt;
    const int teeth = 30;
    // Even points lie on the outer radius and odd ones on the inner, giving 30 teeth. The last, i
    // = 60, is at 360 degrees and falls on the first again, which closes the ring.
    for (int i = 0; i <= teeth * 2; ++i) {
        const QPointF p = Polar(c, i % 2 == 0 ? 25 : 23.4, i * 180.0 / teeth);
        if (i == 0) {
            skirt.moveTo(p);
        } else {
            skirt.lineTo(p);
        }
    }
    skirt.closeSubpath();
    QLinearGradient side(0, c.y() - 25, 0, c.y() + 25);
    side.setColorAt(0, QColor(120, 120, 126));
    side.setColorAt(1, QColor(26, 26, 28));
    painter.fillPath(skirt, side);
    QConicalGradient brushed(c, 30);
    for (int i = 0; i <= 8; ++i) {
        // Stops 0 and 8 meet at the same angle and are both even, so they share the light tone and
        // leave no seam.
        brushed.setColorAt(i / 8.0, i % 2 == 0 ? QColor(136, 136, 142) : QColor(66, 66, 70));
    }
    painter.setBrush(brushed);
    painter.drawEllipse(c, 19, 19);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 150), 1));
    painter.drawEllipse(c, 19, 19);
    painter.setPen(QPen(kAmber, 3.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(c + QPointF(0, -6), c + QPointF(0, -16));
    return image;
}

QImage SettingIcon()
{
    QImage image = NewPicture(20, 20);
    QPainter painter(&image);
    Prepare(painter);
    painter.fillPath(Gear(QPointF(10, 10), 1.0), QColor(235, 235, 235));
    return image;
}

QImage SettingsButton(bool enter)
{
    QImage image = NewPicture(24, 24);
    QPainter painter(&image);
    Prepare(painter);
    const QPointF c(12, 12);
    // A quiet round plate, as the back arrow has, that lights up under the pointer.
    painter.setBrush(QColor(255, 255, 255, enter ? 40 : 14));
    painter.setPen(QPen(QColor(255, 255, 255, enter ? 90 : 46), 1));
    painter.drawEllipse(c, 11, 11);
    painter.setPen(Qt::NoPen);
    // At scale 0.82 the teeth reach about 7.6 pixels from the centre, well within the plate's
    // radius of 11, and the plate shows through the hub hole.
    painter.fillPath(Gear(c, 0.82), enter ? QColor(Qt::white) : kGlyph);
    return image;
}

}  // namespace pictures
