/*
 * Paints circles, double rings and rounded panels into fresh transparent images, and turns stored
 * hue, saturation and value into screen colours. PaintCircle and PaintDonut share DrawDiscAndRing,
 * which lays the disc down first so that the ring covers its edge. PaintLabelA describes its fill
 * and its outline as two RoundedOutline values and has BuildPath turn each into a closed path. No
 * state is kept between calls.
 */
#include "ui/colour/drawing.h"

#include "core/colour/colour_model.h"

#include <QLineF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRectF>

namespace {

// A new QImage holds undefined pixels, so it is cleared before anything is painted over it.
QImage TransparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Rings and outlines are stroked centred on their path, so a pen of width w covers w/2
// on either side of it.
QPen CentredPen(const QColor& color, int width)
{
    QPen pen(color, width);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// A pen wider than half the picture leaves a box of no size: nothing to draw, where a
// negative box would otherwise be flipped into a disc.
void FillDisc(QPainter& painter, const QRectF& box, const QColor& color)
{
    if (box.width() <= 0) {
        return;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(box);
}

// The guard matters because the caller passes the inner size unchecked: a 10 pixel picture with a
// pen of 6 gives 10 - 12 = -2, and no ring is drawn.
void StrokeCircle(QPainter& painter, const QRectF& box, int width, const QColor& color)
{
    if (box.width() <= 0) {
        return;
    }
    painter.setPen(CentredPen(color, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(box);
}

// Disc and ring as PaintCircle and PaintDonut share them.
void DrawDiscAndRing(QPainter& painter, int dia, int penwidth, const QColor& ring, const QColor& fill)
{
    // With dia 20 and penwidth 4 the box starts at 2 and is 20 - 8 = 12 wide, so the ring,
    // reaching 2 pixels either side of it, covers 0 to 4 and 12 to 16 across the middle. The
    // halving is in whole pixels: a pen of 1 gives offset 0, and half the stroke falls outside the
    // picture at the left and top.
    const int offset = penwidth / 2;
    const int inner = dia - 2 * penwidth;
    const int disc = penwidth >= dia ? dia : inner;
    FillDisc(painter, QRectF(offset, offset, disc, disc), fill);
    if (penwidth != 0) {
        StrokeCircle(painter, QRectF(offset, offset, inner, inner), penwidth, ring);
    }
}

// A closed outline of four quarter circles on the given corner boxes, joined by the
// given straight edges, clockwise from the top-left corner.
struct RoundedOutline {
    QRectF top_left, top_right, bottom_right, bottom_left;
    QLineF top, right, bottom, left;
};

// Qt measures angles anticlockwise from three o'clock, so a sweep of -90 runs clockwise on screen:
// the first arc goes from the left of its box (180) to the top (90). Each straight edge must start
// where the arc before it ends; otherwise lineTo bridges the gap with a visible slanted line.
QPainterPath BuildPath(const RoundedOutline& outline)
{
    QPainterPath path;
    path.arcMoveTo(outline.top_left, 180);
    path.arcTo(outline.top_left, 180, -90);
    path.lineTo(outline.top.p1());
    path.lineTo(outline.top.p2());
    path.arcTo(outline.top_right, 90, -90);
    path.lineTo(outline.right.p1());
    path.lineTo(outline.right.p2());
    path.arcTo(outline.bottom_right, 0, -90);
    path.lineTo(outline.bottom.p1());
    path.lineTo(outline.bottom.p2());
    path.arcTo(outline.bottom_left, 270, -90);
    path.lineTo(outline.left.p1());
    path.lineTo(outline.left.p2());
    path.closeSubpath();
    return path;
}

}  // namespace

QImage PaintCircle(int dia, int penwidth, const QColor& color1, const QColor& color2)
{
    QImage image = TransparentImage(dia, dia);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawDiscAndRing(painter, dia, penwidth, color1, color2);
    return image;
}

QImage PaintDonut(int dia, int penwidth1, int penwidth2, const QColor& color1, const QColor& color2,
                  const QColor& color3)
{
    QImage image = TransparentImage(dia, dia);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawDiscAndRing(painter, dia, penwidth1, color1, color3);
    if (penwidth1 != 0) {
        // With dia 100 and penwidth2 10 the box starts at 5 - 1 = 4 and is 100 - 20 - 1 = 79 wide,
        // so it ends at 83.
        const int offset = penwidth2 / 2 - 1;
        const int size = dia - 2 * penwidth2 - 1;
        StrokeCircle(painter, QRectF(offset, offset, size, size), penwidth2, color2);
    }
    return image;
}

QImage PaintLabelA(int radius, int penwidth, int Width, int Height, const QColor& color1, const QColor& color2,
                   const QColor& color3)
{
    QImage image = TransparentImage(Width, Height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const qreal W = Width - 2;
    const qreal H = Height - 2;
    const int p = penwidth;
    // The fill's corners shrink by half the pen so the outline covers their edge.
    const qreal r = p < radius ? radius - p / 2 : radius;
    const qreal twice = 2 * radius;

    // Take Width 100, radius 10 and pen 4: W is 98 and r is 8. The top-right box starts at 98 - 20
    // = 78 and is 16 wide, ending at 94, which is W - p. The top edge runs from 12 to 86, the
    // centres of the two upper corner boxes, so arcs and edges meet.
    const RoundedOutline fill{
        QRectF(p, p, 2 * r, 2 * r),
        QRectF(W - twice, p, 2 * r, 2 * r),
        QRectF(W - twice, H - twice, 2 * r, 2 * r),
        QRectF(p, H - twice, 2 * r, 2 * r),
        QLineF(p + r, p, W - r - p, p),
        QLineF(W - p, p + r, W - p, H - r - p),
        QLineF(W - r - p, H - p, p + r, H - p),
        QLineF(p, H - r - p, p, p + r),
    };
    QLinearGradient gradient(0, 0, 0, H);
    gradient.setColorAt(0, color2);
    gradient.setColorAt(1, color3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawPath(BuildPath(fill));

    if (p != 0) {
        // The path lies half a pen inside the panel so that the stroke stays within it. With pen 4
        // and W 98 it runs from 2 to 96, and the stroke covers 0 to 4 and 94 to 98, meeting the
        // fill's edges at 4 and 94.
        const qreal h = p / 2;
        const RoundedOutline outline{
            QRectF(h, h, twice, twice),
            QRectF(W - twice - h, h, twice, twice),
            QRectF(W - twice - h, H - twice - h, twice, twice),
            QRectF(h, H - twice - h, twice, twice),
            QLineF(radius + h, h, W - h - radius, h),
            QLineF(W - h, radius + h, W - h, H - h - radius),
            QLineF(W - h - radius, H - h, radius + h, H - h),
            QLineF(h, H - h - radius, h, radius + h),
        };
        painter.setPen(CentredPen(color1, p));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(BuildPath(outline));
    }
    return image;
}

QColor HsvColour(std::int32_t h, std::int32_t s, std::int32_t v)
{
    // HSVtoRGB returns its result through these three; the QColor made from them is fully opaque.
    std::uint8_t r = 0, g = 0, b = 0;
    HSVtoRGB(r, g, b, h, s, v);
    return QColor(r, g, b);
}

QColor ScreenColour(const SLedData& led)
{
    return HsvColour(led.hue, led.sat, led.val);
}
