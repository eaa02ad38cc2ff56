#include "tools/pictures/window_pictures.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <array>

#include "tools/pictures/hub_picture.h"
#include "tools/pictures/painting.h"

namespace pictures {
namespace {

// Where the home panel puts the hub picture in the window.
constexpr QPointF kHubInWindow(kHubPictureX, kHubPictureY);

// The emblem and three raked stripes left of the product name, which the studio writes
// at x 205 of the window.
void PaintBrand(QPainter& painter, QPointF offset)
{
    painter.save();
    painter.translate(offset);
    PaintEmblem(painter, QPointF(46, 37), 17, kAmber);
    const std::array<QColor, 3> stripes{kAmber, QColor(255, 184, 0, 150), QColor(255, 255, 255, 60)};
    for (int i = 0; i < 3; ++i) {
        const double x = 84 + i * 34;
        QPolygonF stripe{QPointF(x + 12, 28), QPointF(x + 40, 28), QPointF(x + 28, 46), QPointF(x, 46)};
        painter.setBrush(stripes[static_cast<std::size_t>(i)]);
        painter.drawPolygon(stripe);
    }
    painter.restore();
}

void PaintHeader(QPainter& painter, double width, QPointF offset)
{
    QLinearGradient band(0, 0, 0, 72);
    band.setColorAt(0, QColor(30, 30, 33));
    band.setColorAt(1, QColor(22, 22, 24));
    painter.fillRect(QRectF(0, 0, width, 72 + offset.y()), band);
    painter.fillRect(QRectF(0, 72 + offset.y(), width, 1), QColor(255, 255, 255, 16));
    painter.fillRect(QRectF(0, 73 + offset.y(), width, 1), QColor(0, 0, 0, 120));
    PaintBrand(painter, offset);
}

void PaintCard(QPainter& painter, const QRectF& rect)
{
    const QPainterPath card = RoundedRect(rect, 10);
    painter.fillPath(card, QColor(255, 255, 255, 6));
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 18), 1));
    painter.drawPath(card);
    painter.restore();
}

// Every pixel fully opaque: nothing of these pictures may let the desktop through.
QImage Opaque(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

QImage Home()
{
    QImage image = NewPicture(kHomeWidth, kHomeHeight);
    QPainter painter(&image);
    Prepare(painter);
    const QPointF hub_centre = kHubInWindow + QPointF(kHubPictureWidth / 2.0, kHubPictureHeight / 2.0);
    PaintBackdrop(painter, Area(image), hub_centre);
    PaintHeader(painter, kHomeWidth, QPointF(0, 0));
    // The settings screen's two areas: the hub with its sliders, and the live monitor.
    PaintCard(painter, QRectF(14.5, 86.5, 772, 604));
    PaintCard(painter, QRectF(790.5, 132.5, 401, 430));
    return Opaque(image);
}

QImage Connecting()
{
    QImage image = NewPicture(kConnectingWidth, kConnectingHeight);
    QPainter painter(&image);
    Prepare(painter);
    // The picture lies one pixel right of and below the window's corner; the header and
    // brand are shifted back so they stay where the home picture has them.
    const QPointF shift(-1, -1);
    const QPointF hub_origin(70, 110);
    PaintBackdrop(painter, Area(image), hub_origin + QPointF(381, 200));
    PaintHeader(painter, kConnectingWidth, shift);

    // The cable from the hub's chin to a plug that points at the message.
    const QPointF chin = hub_origin + QPointF(380, 394);
    const QPointF plug(840, kConnectingText.top() + 28);
    QPainterPath cable;
    cable.moveTo(chin);
    cable.cubicTo(chin + QPointF(0, 90), plug + QPointF(-260, 0), plug + QPointF(-26, 0));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 160), 7, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(cable);
    painter.setPen(QPen(QColor(70, 70, 76), 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(cable);
    painter.setPen(Qt::NoPen);
    const QRectF boot(plug.x() - 28, plug.y() - 8, 22, 16);
    QLinearGradient shell(boot.topLeft(), boot.bottomLeft());
    shell.setColorAt(0, QColor(96, 96, 102));
    shell.setColorAt(1, QColor(38, 38, 42));
    painter.fillPath(RoundedRect(boot, 4), shell);
    const QRectF tip(boot.right(), plug.y() - 5.5, 14, 11);
    QLinearGradient steel(tip.topLeft(), tip.bottomLeft());
    steel.setColorAt(0, QColor(200, 200, 206));
    steel.setColorAt(1, QColor(110, 110, 116));
    painter.fillRect(tip, steel);
    painter.fillRect(QRectF(tip.left() + 3, tip.top() + 3, 8, 2), QColor(50, 50, 54));
    // Three arcs of signal between the plug and the text.
    for (int i = 0; i < 3; ++i) {
        const double r = 7 + i * 6;
        painter.setPen(QPen(QColor(255, 184, 0, 200 - i * 60), 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawArc(QRectF(tip.right() - r + 2, plug.y() - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    }

    // The hub itself, quieter than on the settings screen, its shift lights counting up.
    QImage hub = HubPicture();
    {
        QPainter dimmer(&hub);
        dimmer.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        dimmer.fillRect(Area(hub), QColor(0, 0, 0, 80));
    }
    painter.drawImage(hub_origin, hub);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        const QPointF c = hub_origin + QPointF(380 + (i - 4) * 20.0, kRpmStrip.center().y());
        QRadialGradient glow(c, 14);
        glow.setColorAt(0, QColor(120, 255, 140, 200));
        glow.setColorAt(0.45, QColor(40, 210, 90, 160));
        glow.setColorAt(1, QColor(40, 210, 90, 0));
        painter.setBrush(glow);
        painter.drawEllipse(c, 14, 14);
        painter.setBrush(QColor(200, 255, 210));
        painter.drawEllipse(c, 3.5, 3.5);
    }
    // A short accent rule beside the message.
    painter.fillRect(QRectF(kConnectingText.left() - 16, kConnectingText.top() + 6, 3, 96), kAmber);
    return Opaque(image);
}

QImage MessageBox()
{
    QImage panel = NewPicture(kDialogWidth, kDialogHeight);
    {
        QPainter painter(&panel);
        Prepare(painter);
        const QRectF outline(0, 0, kDialogWidth, kDialogHeight);
        const QPainterPath shape = RoundedRect(outline, kDialogRadius);
        painter.fillPath(shape, kPanel);
        painter.save();
        painter.setClipPath(shape);
        // An amber rule along the top: this dialog only appears when something needs doing.
        painter.fillRect(QRectF(0, 0, kDialogWidth, 3), kAmber);
        painter.restore();
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(255, 255, 255, 36), 1));
        painter.drawPath(RoundedRect(outline.adjusted(0.5, 0.5, -0.5, -0.5), kDialogRadius - 0.5));
    }
    // The dialog's shape is made by the see-through colour, pixel by pixel: a pixel is in
    // or out, so the rim is cut at half coverage, and rim pixels darken the way they would
    // blend into a dark desktop.
    QImage out(panel.size(), QImage::Format_ARGB32);
    out.setDevicePixelRatio(panel.devicePixelRatio());
    for (int y = 0; y < panel.height(); ++y) {
        for (int x = 0; x < panel.width(); ++x) {
            const QRgb p = panel.pixel(x, y);  // unpremultiplied
            const int a = qAlpha(p);
            if (a < 128) {
                out.setPixel(x, y, kSeeThrough.rgb());
            } else {
                out.setPixel(x, y, qRgb(qRed(p) * a / 255, qGreen(p) * a / 255, qBlue(p) * a / 255));
            }
        }
    }
    return out;
}

}  // namespace pictures
