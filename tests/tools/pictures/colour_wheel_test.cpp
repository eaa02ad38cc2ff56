// The colour wheel picture agrees with the colour model: the pixel under the centre of
// the 23-pixel cursor has the colour that the cursor's corner position encodes.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <cstdint>
#include <vector>

#include "core/colour/colour_model.h"

namespace {

QImage Wheel()
{
    return QImage(QDir(QStringLiteral(VANTOR_IMAGES_DIR)).filePath(QStringLiteral("palette.png")))
        .convertToFormat(QImage::Format_ARGB32);
}

// The cursor's centre lies 11.5 pixels right of and below its corner, so a cursor at the
// whole-pixel corner (x, y) has pixel (x + 11, y + 11) under its centre.
QRgb UnderCursor(const QImage& wheel, int x, int y)
{
    return wheel.pixel(x + 11, y + 11);
}

struct Case {
    const char* name;
    int x;
    int y;
    QRgb want;
};

TEST(ColourWheel, ShowsTheColourOfTheRimAndCentre)
{
    const QImage wheel = Wheel();
    ASSERT_EQ(wheel.size(), QSize(172, 172));
    const std::vector<Case> cases{
        {"right: hue 0", 150, 75, qRgb(255, 0, 0)},     {"left: hue 180", 0, 75, qRgb(0, 255, 255)},
        {"below: hue 270", 75, 150, qRgb(127, 0, 255)}, {"above: hue 89", 75, 0, qRgb(131, 255, 0)},
        {"centre: white", 75, 75, qRgb(255, 255, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QRgb p = UnderCursor(wheel, c.x, c.y);
        EXPECT_EQ(qRgb(qRed(p), qGreen(p), qBlue(p)), c.want);
        EXPECT_GT(qAlpha(p), 0);
    }
}

TEST(ColourWheel, AgreesWithTheModelInsideTheDisc)
{
    const QImage wheel = Wheel();
    int mismatches = 0;
    for (int y = 0; y <= 150; y += 3) {
        for (int x = 0; x <= 150; x += 3) {
            const double dx = x - 75.0;
            const double dy = y - 75.0;
            if (dx * dx + dy * dy > 74.0 * 74.0) {
                continue;
            }
            double cx = x;
            double cy = y;
            double hue = 0;
            double saturation = 0;
            Location2HSV(cx, cy, hue, saturation);
            std::uint8_t r = 0;
            std::uint8_t g = 0;
            std::uint8_t b = 0;
            HSVtoRGB(r, g, b, static_cast<std::int32_t>(hue), static_cast<std::int32_t>(saturation), 100);
            const QRgb p = UnderCursor(wheel, x, y);
            if (p != qRgba(r, g, b, 255)) {
                ADD_FAILURE() << "cursor at " << x << ", " << y;
                if (++mismatches > 5) {
                    return;
                }
            }
        }
    }
}

TEST(ColourWheel, IsTransparentOutsideTheDisc)
{
    const QImage wheel = Wheel();
    for (QPoint p :
         {QPoint(0, 0), QPoint(171, 0), QPoint(0, 171), QPoint(171, 171), QPoint(86, 5), QPoint(5, 86)}) {
        SCOPED_TRACE(p.x() * 1000 + p.y());
        EXPECT_EQ(qAlpha(wheel.pixel(p)), 0);
    }
}

}  // namespace
