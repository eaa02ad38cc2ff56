/*
 * Tells whether this platform needs key-colour pixels cleared, and clears them in a converted
 * copy, leaving the caller's picture as it was.
 */
#include "ui/controls/key_colour.h"

#include <QGuiApplication>

#include <algorithm>

bool KeyColourDrawnTransparent()
{
    static const bool translucent = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    return translucent;
}

QImage KeyColourCleared(const QImage& picture)
{
    QImage cleared = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < cleared.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(cleared.scanLine(y));
        // The key has alpha 255, so partly transparent pixels never match.
        std::replace(row, row + cleared.width(), kTransparencyKey, QRgb(0));
    }
    return cleared;
}
