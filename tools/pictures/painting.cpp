/*
 * Creates blank pictures at a shared scale and paints the backdrop, materials and symbols on them.
 * SetScale comes first, because NewPicture and PaintBackdrop read the scale when called; changing
 * it in between would give the backdrop another resolution than its picture. A caller then opens a
 * painter on the picture, calls Prepare and paints from back to front. Coordinates are window
 * pixels throughout, and the image's device pixel ratio turns them into image pixels.
 */
#include "tools/pictures/painting.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace pictures {

namespace {
// Has to stay positive: image sizes are multiplied by it and PaintBackdrop divides by it.
int scale = 1;
}  // namespace

void SetScale(int new_scale)
{
    scale = new_scale;
}

int Scale()
{
    return scale;
}

// At scale 2, a 330 x 210 picture becomes a 660 x 420 image with ratio 2, so a painter on it still
// works in 330 x 210.
QImage NewPicture(int width, int height)
{
    QImage image(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    // A new QImage holds uninitialised memory, which would show wherever nothing is painted.
    image.fill(Qt::transparent);
    return image;
}

QRectF Area(const QImage& image)
{
    return QRectF(QPointF(), image.deviceIndependentSize());
}

// These settings stay on the painter after the call. Without a pen, filled shapes end at their own
// edge; the functions below that need a pen set it between save and restore.
void Prepare(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
}

QPainterPath RoundedRect(const QRectF& rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QPainterPath Circle(QPointF centre, double radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

void PaintBackdrop(QPainter& painter, const QRectF& area, QPointF glow_centre)
{
    // Computed per pixel and dithered: the gradient spans only a few levels over hundreds
    // of pixels, and painted in 8 bits it shows as rings. A fixed seed keeps every build's
    // pictures the same.
    const int width = static_cast<int>(area.width()) * scale;
    const int height = static_cast<int>(area.height()) * scale;
    const double reach = area.width() * 0.45;
    QImage ground(width, height, QImage::Format_RGB32);
    ground.setDevicePixelRatio(scale);
    std::minstd_rand grain(20261213);
    std::uniform_real_distribution<double> jitter(-0.5, 0.5);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(ground.scanLine(y));
        // Runs from 0 on the first row to 1 on the last. A single row has no span to divide by and
        // takes the top colour.
        const double t = height > 1 ? static_cast<double>(y) / (height - 1) : 0.0;
        for (int x = 0; x < width; ++x) {
            // A wide, faint light behind the hub keeps the large dark field from looking flat.
            const double d =
                std::hypot((x + 0.5) / scale - glow_centre.x(), (y + 0.5) / scale - glow_centre.y()) / reach;
            // The light fades linearly to nothing at reach. For an area 1200 wide, reach is 540,
            // so a pixel 270 away gets 7/255. At the centre, a base of 22 rises by 233 * 14 / 255,
            // about 13 levels.
            const double glow = d < 1.0 ? (1.0 - d) * 14.0 / 255.0 : 0.0;
            // Two draws summed stay within one level either way and cluster around zero. All three
            // channels share the sum, which keeps the grain from turning coloured.
            const double noise = jitter(grain) + jitter(grain);
            auto level = [&](int top, int bottom) {
                const double base = top + (bottom - top) * t;
                const double lit = base + (255.0 - base) * glow;
                return std::clamp(static_cast<int>(std::lround(lit + noise)), 0, 255);
            };
            row[x] = qRgb(level(kInkTop.red(), kInkBottom.red()), level(kInkTop.green(), kInkBottom.green()),
                          level(kInkTop.blue(), kInkBottom.blue()));
        }
    }
    painter.drawImage(area.topLeft(), ground);
}

void PaintCarbon(QPainter& painter, const QPainterPath& path)
{
    // 2x2 twill: cells of 4 pixels, each diagonal band a little lighter than the next.
    QImage tile(16, 16, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Adding the cell's column and row moves the pattern by one cell per row, which makes
            // the diagonal. Four cells of 4 pixels fill the tile exactly, so it repeats without a
            // seam. At (4, 0) band is 1 and shade 33 + 3 = 36; at (8, 0) band is 2 and shade 27 +
            // 3 = 30.
            const int band = ((x / 4) + (y / 4)) % 4;
            const bool warp = band < 2;
            // Shading varies down the cell for warp and across it otherwise, so the two kinds look
            // like threads running crosswise.
            const int along = warp ? (y % 4) : (x % 4);
            const int shade = (warp ? 33 : 27) + (along == 0 ? 3 : 0) - (along == 3 ? 2 : 0);
            tile.setPixel(x, y, qRgb(shade, shade, shade + 2));
        }
    }
    painter.save();
    // Intersecting respects a clip the caller has already set; restore brings that clip back.
    painter.setClipPath(path, Qt::IntersectClip);
    painter.fillPath(path, QBrush(tile));
    const QRectF box = path.boundingRect();
    QLinearGradient light(box.topLeft(), box.bottomLeft());
    light.setColorAt(0, QColor(255, 255, 255, 22));
    light.setColorAt(0.45, QColor(255, 255, 255, 0));
    light.setColorAt(1, QColor(0, 0, 0, 90));
    painter.fillPath(path, light);
    painter.restore();
}

void PaintBezel(QPainter& painter, QPointF centre, double inner, double outer)
{
    QPainterPath ring = Circle(centre, outer).subtracted(Circle(centre, inner));
    QLinearGradient metal(centre.x(), centre.y() - outer, centre.x(), centre.y() + outer);
    metal.setColorAt(0, QColor(150, 150, 156));
    metal.setColorAt(0.5, QColor(70, 70, 75));
    metal.setColorAt(1, QColor(34, 34, 37));
    painter.fillPath(ring, metal);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 170), 1));
    // Both outlines are 1 wide and moved half a pixel into the ring, so they stay on the metal:
    // with outer 50 this one covers radii 49 to 50.
    painter.drawEllipse(centre, outer - 0.5, outer - 0.5);
    painter.setPen(QPen(QColor(0, 0, 0, 200), 1));
    painter.drawEllipse(centre, inner + 0.5, inner + 0.5);
    painter.restore();
}

void PaintEmblem(QPainter& painter, QPointF centre, double r, const QColor& colour)
{
    painter.save();
    // The pen straddles its path, so the circle is drawn half a rim inside r. For r 17, rim is 3.4
    // and the stroke covers 13.6 to 17.
    const double rim = r * 0.2;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, rim, Qt::SolidLine, Qt::RoundCap));
    painter.drawEllipse(centre, r - rim / 2, r - rim / 2);
    // Three spokes: left, right and down, joined in a hub.
    QPen spoke(colour, rim * 0.95, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(spoke);
    // Ends the spokes within the rim's stroke, so their round caps are hidden: for r 17 they end
    // at about 14.3, and the caps add 1.6.
    const double reach = r - rim * 0.8;
    const QPointF hub = centre + QPointF(0, r * 0.12);
    painter.drawLine(hub, centre + QPointF(-reach, -r * 0.05));
    painter.drawLine(hub, centre + QPointF(reach, -r * 0.05));
    painter.drawLine(hub, centre + QPointF(0, reach));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(hub, r * 0.27, r * 0.27);
    painter.restore();
}

void PaintWarningTriangle(QPainter& painter, const QRectF& box, const QColor& top, const QColor& bottom,
                          const QColor& mark)
{
    painter.save();
    const double w = box.width();
    const double h = box.height();
    // The outline pen is twice this wide and reaches this far outside the polygon. In a box 100
    // wide the lower corners sit 9 inside, and the stroke brings them out to the sides.
    const double round = w * 0.09;
    // The triangle with rounded corners: a polygon stroked with a round join and filled.
    const QPointF apex(box.center().x(), box.top() + round * 0.9);
    const QPointF left(box.left() + round, box.bottom() - round * 0.75);
    const QPointF right(box.right() - round, box.bottom() - round * 0.75);
    QPainterPath triangle;
    triangle.moveTo(apex);
    triangle.lineTo(right);
    triangle.lineTo(left);
    triangle.closeSubpath();
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    painter.setBrush(fill);
    // The pen uses the fill's gradient so that no border shows. Its inner half overlaps the fill,
    // so translucent colours would be laid on twice there.
    painter.setPen(QPen(QBrush(fill), round * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(triangle);
    // The mark: a tapered bar and a dot.
    painter.setPen(Qt::NoPen);
    painter.setBrush(mark);
    const double cx = box.center().x();
    const double bar_top = box.top() + h * 0.34;
    const double bar_bottom = box.top() + h * 0.66;
    QPainterPath bar;
    bar.moveTo(cx - w * 0.055, bar_top);
    bar.lineTo(cx + w * 0.055, bar_top);
    bar.lineTo(cx + w * 0.032, bar_bottom);
    bar.lineTo(cx - w * 0.032, bar_bottom);
    bar.closeSubpath();
    painter.drawPath(bar);
    // The stroke rounds the bar and widens it by 0.055 w on each side. In a 100 x 100 box the bar
    // then ends at 71.5 and the dot begins at 72.8; a box much flatter than that would join them.
    painter.setPen(QPen(mark, w * 0.11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(bar);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(cx, box.top() + h * 0.79), w * 0.062, w * 0.062);
    painter.restore();
}

}  // namespace pictures
