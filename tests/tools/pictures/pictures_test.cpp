// The pictures the build draws: every file the studio loads, at the size its label
// shows it, never using the windows' see-through colour where a window must stay solid,
// and the hub picture's controls where the settings panel puts their markers.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QPointF>
#include <QSet>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "ui/window/transparent.h"

namespace {

const QRgb kSeeThrough = kTransparencyKey;

struct PictureCase {
    const char* name;
    int width;
    int height;
};

// Every picture file, with the size of the label that shows it.
const std::vector<PictureCase> kPictures{
    {"home.png", 1200, 700},
    {"disconnected.png", 1210, 700},
    {"message_box.png", 330, 210},
    {"vantor.png", 762, 399},
    {"palette.png", 172, 172},
    {"min_normal.png", 45, 28},
    {"min_enter.png", 45, 28},
    {"min_pressed.png", 45, 28},
    {"close_normal.png", 45, 28},
    {"close_enter.png", 45, 28},
    {"close_pressed.png", 45, 28},
    {"warnning_icon.png", 32, 32},
    {"alert.png", 98, 85},
    {"light_day.png", 30, 30},
    {"add_icon.png", 18, 18},
    {"minus_icon.png", 18, 18},
    {"trackbar_base_1.png", 277, 14},
    {"trackbar_base_2.png", 277, 14},
    {"unfold.png", 20, 20},
    {"switch_on.png", 32, 18},
    {"switch_off.png", 32, 18},
    {"back_2.png", 30, 30},
    {"sparkle_base.png", 20, 380},
    {"sparkle_on.png", 20, 20},
    {"sparkle_off.png", 20, 20},
    {"slot.png", 36, 36},
    {"encoder_icon.png", 69, 69},
    {"setting_icon.png", 20, 20},
    {"vantor-studio.png", 256, 256},
    {"settings_normal.png", 24, 24},
    {"settings_enter.png", 24, 24},
    {"selected_1.png", 100, 23},
    {"selected_2.png", 100, 23},
    {"selected_3.png", 100, 23},
    {"selected_4.png", 100, 23},
    {"unselected_1.png", 100, 23},
    {"unselected_2.png", 100, 23},
    {"unselected_3.png", 100, 23},
    {"unselected_4.png", 100, 23},
};

QImage Load(const char* name)
{
    return QImage(QDir(QStringLiteral(VANTOR_IMAGES_DIR)).filePath(QString::fromLatin1(name)))
        .convertToFormat(QImage::Format_ARGB32);
}

// What a pixel looks like once the label has drawn it over a ground colour.
QRgb Over(QRgb pixel, QRgb ground)
{
    const int a = qAlpha(pixel);
    auto mix = [a](int top, int below) { return (top * a + below * (255 - a) + 127) / 255; };
    return qRgb(mix(qRed(pixel), qRed(ground)), mix(qGreen(pixel), qGreen(ground)),
                mix(qBlue(pixel), qBlue(ground)));
}

int Brightness(QRgb pixel)
{
    return qGray(pixel);
}

TEST(Pictures, EveryFileExistsAtTheSizeItsLabelShows)
{
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(c.name);
        const QImage image = Load(c.name);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), c.width);
        EXPECT_EQ(image.height(), c.height);
    }
}

// A pixel of the key colour would punch a hole into the window; a half-transparent one
// could blend into it over the dark panels it is drawn on.
TEST(Pictures, NoSolidPixelShowsTheSeeThroughColour)
{
    const std::vector<QRgb> grounds{qRgb(28, 28, 28), qRgb(12, 12, 13), qRgb(22, 22, 24), qRgb(0, 0, 0)};
    for (const PictureCase& c : kPictures) {
        if (QString::fromLatin1(c.name) == QStringLiteral("message_box.png")) {
            continue;  // shaped by the key colour on purpose; checked below
        }
        SCOPED_TRACE(c.name);
        const QImage image = Load(c.name);
        int hits = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (qAlpha(p) == 0) {
                    continue;
                }
                for (QRgb ground : grounds) {
                    hits += Over(p, ground) == kSeeThrough ? 1 : 0;
                }
            }
        }
        EXPECT_EQ(hits, 0);
    }
}

// The window's shape is made from what it shows: its background and the connecting screen
// over it must be solid in every pixel.
TEST(Pictures, WindowBackgroundsAreSolid)
{
    for (const char* name : {"home.png", "disconnected.png"}) {
        SCOPED_TRACE(name);
        const QImage image = Load(name);
        int holes = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                holes += qAlpha(image.pixel(x, y)) == 255 ? 0 : 1;
            }
        }
        EXPECT_EQ(holes, 0);
    }
}

// The studio writes its two white lines at (905, 565) and (905, 605) of the connecting
// screen; behind them the picture stays dark.
TEST(Pictures, ConnectingTextStandsOnDarkGround)
{
    const QImage image = Load("disconnected.png");
    int brightest = 0;
    for (int y = 560; y < 680; ++y) {
        for (int x = 900; x < 1199; ++x) {
            brightest = std::max(brightest, Brightness(image.pixel(x, y)));
        }
    }
    EXPECT_LT(brightest, 50);
}

// The dialog is rounded by the key colour in its four corners and solid everywhere else.
TEST(Pictures, MessageBoxIsShapedOnlyAtItsCorners)
{
    const QImage image = Load("message_box.png");
    const int corner = 10;
    auto in_corner = [&](int x, int y) {
        return (x < corner || x >= image.width() - corner) && (y < corner || y >= image.height() - corner);
    };
    int key_outside_corners = 0;
    int translucent = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            translucent += qAlpha(p) == 255 ? 0 : 1;
            if (p == kSeeThrough && !in_corner(x, y)) {
                ++key_outside_corners;
            }
        }
    }
    EXPECT_EQ(translucent, 0);
    EXPECT_EQ(key_outside_corners, 0);
    for (QPoint p : {QPoint(0, 0), QPoint(329, 0), QPoint(0, 209), QPoint(329, 209)}) {
        SCOPED_TRACE(p.x() * 1000 + p.y());
        EXPECT_EQ(image.pixel(p), kSeeThrough);
    }
    EXPECT_NE(image.pixel(165, 105), kSeeThrough);
    EXPECT_NE(image.pixel(165, 0), kSeeThrough);
    EXPECT_NE(image.pixel(0, 105), kSeeThrough);
}

struct HubCase {
    const char* element;
    QPointF centre;  // where the settings panel's marker is centred
    double ring;     // a radius just inside the picture's frame around it
};

// The settings panel's markers: 36-pixel discs centred at label + 18, 24-pixel rings
// (radii 6..10) centred at label + 10, the rotary switches' 60-pixel rings at label + 28.
TEST(Pictures, HubControlsLieUnderTheirMarkers)
{
    const QImage hub = Load("vantor.png");
    const std::vector<HubCase> cases{
        {"round button 0", {156, 37}, 22},  {"round button 1", {191, 273}, 22}, {"round button 2", {171, 344}, 22},
        {"round button 3", {589, 344}, 22}, {"round button 4", {570, 273}, 22}, {"round button 5", {606, 37}, 22},
        {"small button 6", {224, 36}, 12},  {"small button 7", {534, 36}, 12},
    };
    for (const HubCase& c : cases) {
        SCOPED_TRACE(c.element);
        const QPoint centre = c.centre.toPoint();
        // A dark well (round buttons) or a cap (small buttons) at the centre, solid.
        EXPECT_EQ(qAlpha(hub.pixel(centre)), 255);
        // The frame is machined metal, lit from above: its top is brighter than the well.
        const QPoint top = (c.centre + QPointF(0, -c.ring)).toPoint();
        EXPECT_GT(Brightness(hub.pixel(top)), Brightness(hub.pixel(centre + QPoint(0, 9))) + 40);
    }
    for (QPointF knob : {QPointF(249, 340), QPointF(515, 340)}) {
        SCOPED_TRACE(knob.x());
        // Brushed metal inside the selection ring (radii 25.5..28.5), carbon just outside.
        EXPECT_GT(Brightness(hub.pixel(knob.toPoint() + QPoint(8, 8))), 50);
        EXPECT_LT(Brightness(hub.pixel(knob.toPoint() + QPoint(27, 0))), 45);
    }
    // Each extra LED's indicator sits in the black glass of the light bar.
    for (QPoint corner : {QPoint(251, 35), QPoint(259, 21), QPoint(473, 21), QPoint(479, 35)}) {
        SCOPED_TRACE(corner.x());
        for (QPoint p : {corner + QPoint(-1, 7), corner + QPoint(28, 7), corner + QPoint(14, 14)}) {
            EXPECT_LT(Brightness(hub.pixel(p)), 16);
            EXPECT_EQ(qAlpha(hub.pixel(p)), 255);
        }
    }
    // The RPM strip shows its nine lights across its hot area (287, 7, 186 x 42).
    int lights = 0;
    bool was_lit = false;
    for (int x = 287; x < 287 + 186; ++x) {
        const QRgb p = hub.pixel(x, 28);
        const bool lit = std::max({qRed(p), qGreen(p), qBlue(p)}) > 45;
        lights += lit && !was_lit ? 1 : 0;
        was_lit = lit;
    }
    EXPECT_EQ(lights, 9);
    // The side keys' hot areas are covered by the grips.
    for (QPoint p : {QPoint(45, 159), QPoint(714, 162)}) {
        EXPECT_EQ(qAlpha(hub.pixel(p)), 255);
    }
}

// Only the 28 x 14 corner of the 100 x 23 overlay shows: a lens open onto the indicator's
// colour, framed like the glass around it, ringed in white while selected.
TEST(Pictures, LedOverlaysOpenALensOntoTheIndicator)
{
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const QImage on = Load(QStringLiteral("selected_%1.png").arg(n).toLatin1().constData());
        const QImage off = Load(QStringLiteral("unselected_%1.png").arg(n).toLatin1().constData());
        for (const QImage* image : {&on, &off}) {
            EXPECT_EQ(qAlpha(image->pixel(0, 0)), 255);
            EXPECT_EQ(qAlpha(image->pixel(27, 13)), 255);
            EXPECT_LT(qAlpha(image->pixel(14, 10)), 40);
        }
        EXPECT_GT(Brightness(on.pixel(1, 7)), 150);
        EXPECT_LT(Brightness(off.pixel(1, 7)), 40);
    }
}

TEST(Pictures, WindowButtonsChangeWithTheirState)
{
    for (const char* button : {"min", "close"}) {
        SCOPED_TRACE(button);
        auto state = [button](const char* look) {
            return Load(QStringLiteral("%1_%2.png")
                            .arg(QLatin1String(button), QLatin1String(look))
                            .toLatin1()
                            .constData());
        };
        const QImage normal = state("normal");
        const QImage enter = state("enter");
        const QImage pressed = state("pressed");
        EXPECT_NE(normal, enter);
        EXPECT_NE(normal, pressed);
        EXPECT_NE(enter, pressed);
    }
}

TEST(Pictures, IconFileHoldsEverySizeADesktopAsksFor)
{
    QImageReader reader(QDir(QStringLiteral(VANTOR_IMAGES_DIR)).filePath(QStringLiteral("VANTOR.ico")));
    ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
    QSet<int> sizes;
    for (int i = 0; i < reader.imageCount(); ++i) {
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << i;
        EXPECT_EQ(image.width(), image.height());
        // Corners are see-through, the middle solid.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
        sizes.insert(image.width());
    }
    for (int size : {16, 32, 48, 256}) {
        EXPECT_TRUE(sizes.contains(size)) << size;
    }
}

}  // namespace

// The pictures for screens that scale by two show the same drawing, only finer: twice the
// size, and each 2 x 2 block averaging to about the 1x pixel it stands for. A part drawn
// in the wrong place or at the wrong size at 2x shows as a large difference.
TEST(Pictures, EachHasATwinAtTwiceTheSizeShowingTheSameDrawing)
{
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(c.name);
        QString twin = QString::fromLatin1(c.name);
        twin.insert(twin.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
        const QImage one = Load(c.name).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage two = Load(twin.toLatin1().constData()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(two.size(), one.size() * 2);
        long difference = 0;
        int far_off = 0;
        for (int y = 0; y < one.height(); ++y) {
            for (int x = 0; x < one.width(); ++x) {
                const QRgb block[4] = {two.pixel(2 * x, 2 * y), two.pixel(2 * x + 1, 2 * y),
                                       two.pixel(2 * x, 2 * y + 1), two.pixel(2 * x + 1, 2 * y + 1)};
                const QRgb p = one.pixel(x, y);
                int worst = 0;
                for (const int shift : {0, 8, 16, 24}) {
                    const auto channel = [shift](QRgb q) { return static_cast<int>((q >> shift) & 0xFF); };
                    int sum = 0;
                    for (QRgb q : block)
                        sum += channel(q);
                    const int off = std::abs((sum + 2) / 4 - channel(p));
                    difference += off;
                    worst = std::max(worst, off);
                }
                far_off += worst > 96 ? 1 : 0;
            }
        }
        const double pixels = one.width() * one.height();
        EXPECT_LT(difference / (pixels * 4), 4.0);
        EXPECT_LT(far_off / pixels, 0.02);
    }
}
