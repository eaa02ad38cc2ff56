/*
 * Draws the icon at a requested size and packs finished pictures into one icon file. Drawing
 * scales from the size, while packing encodes each picture first, then writes a directory of sizes
 * and offsets, then the encoded data in the same order. Integers go through two little-endian
 * append helpers, whatever the byte order of the machine.
 */
#include "tools/pictures/app_icon.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QtEndian>

#include "tools/pictures/painting.h"

namespace pictures {
namespace {

void Append16(QByteArray& out, quint16 value)
{
    const quint16 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

void Append32(QByteArray& out, quint32 value)
{
    const quint32 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

// One entry's bitmap: the header (height doubled for the mask), the colour rows bottom
// up in BGRA, then the 1-bit mask rows, each padded to 32 bits.
QByteArray IconBitmap(const QImage& picture)
{
    // This format holds colours not multiplied by alpha, so the bytes can be copied out as they
    // are.
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    // Bytes per mask row, rounded up to whole 32-bit words: a width of 16 gives 4, a width of 48
    // gives 8.
    const int mask_stride = ((w + 31) / 32) * 4;
    QByteArray out;
    Append32(out, 40);
    Append32(out, static_cast<quint32>(w));
    Append32(out, static_cast<quint32>(2 * h));
    Append16(out, 1);
    Append16(out, 32);
    Append32(out, 0);
    // Colour bytes plus mask bytes: 1024 + 64 = 1088 for a 16 x 16 picture.
    Append32(out, static_cast<quint32>(w * h * 4 + mask_stride * h));
    for (int i = 0; i < 4; ++i) {
        Append32(out, 0);
    }
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const QRgb p = image.pixel(x, y);
            out.append(static_cast<char>(qBlue(p)));
            out.append(static_cast<char>(qGreen(p)));
            out.append(static_cast<char>(qRed(p)));
            out.append(static_cast<char>(qAlpha(p)));
        }
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(mask_stride, '\0');
        for (int x = 0; x < w; ++x) {
            // Only fully transparent pixels are masked; partly transparent ones rely on their
            // alpha byte. The leftmost pixel is the highest bit, so x = 10 sets 0x20 in byte 1.
            if (qAlpha(image.pixel(x, y)) == 0) {
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
            }
        }
        out.append(row);
    }
    return out;
}

// Large entries are stored as PNG, as desktops expect and to keep the file small.
QByteArray PngEntry(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
    return png;
}

}  // namespace

QImage AppIcon(int size)
{
    QImage image = NewPicture(size, size);
    QPainter painter(&image);
    Prepare(painter);
    const double s = size;
    const QRectF tile(s * 0.04, s * 0.04, s * 0.92, s * 0.92);
    QLinearGradient body(tile.topLeft(), tile.bottomLeft());
    body.setColorAt(0, QColor(44, 44, 48));
    body.setColorAt(1, QColor(16, 16, 18));
    painter.fillPath(RoundedRect(tile, s * 0.2), body);
    // Below 32 pixels the faint edge line is left out; above, it is at least one pixel wide and
    // reaches 2 at size 256.
    if (size >= 32) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(255, 255, 255, 40), qMax(1.0, s / 128)));
        painter.drawPath(RoundedRect(tile.adjusted(0.5, 0.5, -0.5, -0.5), s * 0.2));
        painter.setPen(Qt::NoPen);
    }
    const double r = s * 0.32;
    PaintEmblem(painter, QPointF(s / 2, s / 2), r, kAmber);
    // The straight-ahead mark racing wheels carry at the top of the rim.
    painter.fillRect(QRectF(s / 2 - r * 0.09, s / 2 - r, r * 0.18, r * 0.2), Qt::white);
    return image;
}

QByteArray IconFile(const std::vector<QImage>& sizes)
{
    QByteArray out;
    Append16(out, 0);
    Append16(out, 1);
    Append16(out, static_cast<quint16>(sizes.size()));
    std::vector<QByteArray> bitmaps;
    for (const QImage& image : sizes) {
        bitmaps.push_back(image.width() >= 256 ? PngEntry(image) : IconBitmap(image));
    }
    // Data starts after the 6-byte header and 16 bytes per entry, so at byte 54 for three
    // pictures.
    quint32 offset = static_cast<quint32>(6 + 16 * sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        // A dimension of 256 is written as 0.
        out.append(static_cast<char>(sizes[i].width() & 0xFF));
        out.append(static_cast<char>(sizes[i].height() & 0xFF));
        out.append('\0');
        out.append('\0');
        Append16(out, 1);
        Append16(out, 32);
        Append32(out, static_cast<quint32>(bitmaps[i].size()));
        Append32(out, offset);
        offset += static_cast<quint32>(bitmaps[i].size());
    }
    // Must keep the order of the directory, whose offsets were summed in that order.
    for (const QByteArray& bitmap : bitmaps) {
        out.append(bitmap);
    }
    return out;
}

}  // namespace pictures
