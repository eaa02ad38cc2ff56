#include "tools/pictures/colour_wheel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/colour/colour_model.h"
#include "tools/pictures/painting.h"

namespace pictures {

QImage ColourWheel()
{
    const int scale = Scale();
    const int size = kWheelSize * scale;
    QImage image(size, size, QImage::Format_ARGB32);
    image.setDevicePixelRatio(scale);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            // The cursor corner whose centre lies on this pixel's centre.
            double x = (px + 0.5) / scale - kCursorHalf;
            double y = (py + 0.5) / scale - kCursorHalf;
            const double distance = std::hypot(x - 75.0, y - 75.0);
            // Coverage of the rim, one pixel wide; the model pulls outside points onto it, so
            // rim pixels keep the rim's colour.
            const double coverage = std::clamp((kWheelRadius - distance) * scale + 0.5, 0.0, 1.0);
            if (coverage <= 0.0) {
                image.setPixel(px, py, qRgba(0, 0, 0, 0));
                continue;
            }
            double hue = 0;
            double saturation = 0;
            Location2HSV(x, y, hue, saturation);
            std::uint8_t r = 0;
            std::uint8_t g = 0;
            std::uint8_t b = 0;
            HSVtoRGB(r, g, b, static_cast<std::int32_t>(hue), static_cast<std::int32_t>(saturation), 100);
            image.setPixel(px, py, qRgba(r, g, b, static_cast<int>(std::lround(coverage * 255))));
        }
    }
    return image;
}

}  // namespace pictures
