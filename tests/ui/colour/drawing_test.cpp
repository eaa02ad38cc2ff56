/*
 * Checks PaintCircle, PaintDonut and PaintLabelA by reading back single pixels of the images they
 * return. Tables of Picture rows go through CheckPictures, which paints each image, checks its
 * size and alpha channel and hands its probes to PixelIs. Two further tests scan whole images
 * instead, one for stray colours and one for paint in the margin. A probe names a pixel by its top
 * left corner, so distances are taken from its centre, half a pixel further right and down.
 */
#include "ui/colour/drawing.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kSwatch(127, 95, 63);
const QColor kClear(0, 0, 0, 0);

std::string Describe(const QColor& c)
{
    return "rgba(" + std::to_string(c.red()) + ", " + std::to_string(c.green()) + ", " + std::to_string(c.blue()) +
        ", " + std::to_string(c.alpha()) + ")";
}

// Fully covered pixels carry the exact colour; gradients are allowed a few steps for the
// rasteriser's sampling of the ramp.
::testing::AssertionResult PixelIs(const QImage& image, int x, int y, const QColor& want, int tolerance)
{
    const QColor got = image.pixelColor(x, y);
    // A clear pixel is judged by alpha alone, since its colour cannot be seen. The tolerance plays
    // no part here: even one step of alpha fails.
    if (want.alpha() == 0) {
        if (got.alpha() == 0) {
            return ::testing::AssertionSuccess();
        }
    } else if (std::abs(got.alpha() - want.alpha()) <= tolerance &&
               std::abs(got.red() - want.red()) <= tolerance &&
               std::abs(got.green() - want.green()) <= tolerance &&
               std::abs(got.blue() - want.blue()) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
        << "pixel (" << x << ", " << y << ") is " << Describe(got) << ", want " << Describe(want);
}

struct Probe {
    int x, y;
    QColor want;
    // The largest step allowed in each channel, alpha included, unless the wanted colour is clear.
    // With 0 the match is exact; with 255 any pixel passes, as two 8-bit channels cannot differ by
    // more.
    int tolerance = 0;
};

struct Picture {
    const char* name;
    std::function<QImage()> paint;
    QSize size;
    std::vector<Probe> probes;
};

void CheckPictures(const std::vector<Picture>& pictures)
{
    for (const Picture& picture : pictures) {
        SCOPED_TRACE(picture.name);
        const QImage image = picture.paint();
        EXPECT_EQ(image.size(), picture.size);
        // Without an alpha channel every pixel would read as opaque and no clear probe could
        // match.
        EXPECT_TRUE(image.hasAlphaChannel());
        for (const Probe& probe : picture.probes) {
            EXPECT_TRUE(PixelIs(image, probe.x, probe.y, probe.want, probe.tolerance));
        }
    }
}

TEST(PaintCircle, PixelsAtKnownPlaces)
{
    // In the first row, pixel (1, 10) has its centre 9 from (10.5, 10.5), inside the ring, while
    // (21, 10) lies 11 away and stays clear. Pixel (3, 3) is 9.9 away, but its outer corner
    // reaches 10.6, just past the ring, hence the tolerance of 8. The values fit a circle whose
    // box has a side of the size less twice the pen: 23 - 4 = 19 and 36 - 2 = 34. Size 10 with pen
    // 6 gives -2, so nothing is drawn.
    CheckPictures({
        {"wheel cursor: off-centre disc, ring 8.5..10.5 around (10.5, 10.5)",
         [] { return PaintCircle(23, 2, kWhite, kRed); },
         {23, 23},
         {{10, 10, kRed},
          {5, 14, kRed},
          {1, 10, kWhite},
          {19, 10, kWhite},
          {10, 1, kWhite},
          {10, 19, kWhite},
          {21, 10, kClear},
          {10, 21, kClear},
          {22, 22, kClear},
          {0, 0, kClear},
          {20, 20, kClear},
          {2, 2, kClear},
          {3, 3, kWhite, 8}}},
        {"plain disc without a ring fills the picture",
         [] { return PaintCircle(12, 0, kSwatch, kSwatch); },
         {12, 12},
         {{6, 6, kSwatch},
          {1, 6, kSwatch},
          {10, 5, kSwatch},
          {6, 0, kSwatch, 255},
          {0, 0, kClear},
          {11, 11, kClear}}},
        {"highlight ring: one white pixel on the box (0, 0, 34, 34), clear inside",
         [] { return PaintCircle(36, 1, kWhite, kClear); },
         {36, 36},
         {{17, 17, kClear},
          {2, 17, kClear},
          {32, 17, kClear},
          {35, 17, kClear},
          {17, 35, kClear},
          {35, 35, kClear},
          {0, 0, kClear}}},
        {"palette swatch",
         [] { return PaintCircle(26, 1, kWhite, kSwatch); },
         {26, 26},
         {{12, 12, kSwatch}, {3, 12, kSwatch}, {25, 12, kClear}, {12, 25, kClear}}},
        {"pen wider than half the picture leaves nothing to draw",
         [] { return PaintCircle(10, 6, kWhite, kRed); },
         {10, 10},
         {{5, 5, kClear}, {2, 2, kClear}, {0, 0, kClear}}},
        {"selected main button",
         [] { return PaintCircle(36, 2, kWhite, kBlue); },
         {36, 36},
         {{16, 16, kBlue}, {1, 16, kWhite}, {32, 16, kWhite}, {34, 16, kClear}, {35, 35, kClear}}},
    });
}

// The ring's anti-aliased edge may shade a pixel, but no pixel takes another colour: a
// transparent fill leaves the inside untouched and a pen of 0 draws no ring at all.
TEST(PaintCircle, OnlyTheGivenColoursAppear)
{
    struct Case {
        const char* name;
        QImage image;
        QColor colour;
    };
    const std::vector<Case> cases = {
        {"ring only", PaintCircle(36, 1, kWhite, kClear), kWhite},
        {"disc only", PaintCircle(12, 0, kWhite, kSwatch), kSwatch},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Counts the pixels with paint on them, because an empty image would pass the colour
        // checks without a single comparison.
        int painted = 0;
        for (int y = 0; y < c.image.height(); ++y) {
            for (int x = 0; x < c.image.width(); ++x) {
                const QColor got = c.image.pixelColor(x, y);
                // Unpainted pixels have no colour to compare, and skipping them keeps 255 / alpha
                // below from dividing by zero.
                if (got.alpha() == 0) {
                    continue;
                }
                ++painted;
                // Unpremultiplying a faint fringe pixel loses up to 255 / alpha steps.
                const int tolerance = 2 + 255 / got.alpha();
                // The tolerance is 3 at alpha 255, 27 at alpha 10 and 257 at alpha 1, where no
                // colour can fail. ASSERT ends the test at the first wrong pixel instead of
                // reporting hundreds.
                ASSERT_NEAR(got.red(), c.colour.red(), tolerance) << x << "," << y;
                ASSERT_NEAR(got.green(), c.colour.green(), tolerance) << x << "," << y;
                ASSERT_NEAR(got.blue(), c.colour.blue(), tolerance) << x << "," << y;
            }
        }
        EXPECT_GT(painted, 0);
    }
}

TEST(PaintCircle, HighlightRingRunsAlongTheBoxEdges)
{
    const QImage ring = PaintCircle(36, 1, kWhite, kClear);
    // The circle of radius 17 around (17, 17) passes through the middle of each side of
    // the box, where the one-pixel pen straddles a pixel boundary.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 17}, {33, 17}, {17, 0}, {17, 33}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        // A one-pixel pen centred on a boundary covers about half of the pixel inside the box, for
        // an alpha near 127; 96 leaves room for the curve and the rasteriser.
        EXPECT_GE(ring.pixelColor(x, y).alpha(), 96);
    }
}

TEST(PaintDonut, SelectedSmallButton)
{
    // The two rings have different centres and overlap. Pixel (18, 9) lies 8.5 from (10, 10),
    // within the colour ring, and 9 from (9.5, 9.5), within the white one; it must be white, so
    // the white ring goes on top. In the second row the first pen is 0, and the white ring is gone
    // too although its own pen is 2.
    CheckPictures({
        {"colour ring 6..10 around (10, 10) under a white ring 8.5..10.5 around (9.5, 9.5)",
         [] { return PaintDonut(24, 4, 2, kRed, kWhite, kClear); },
         {24, 24},
         {{9, 9, kClear},
          {10, 11, kClear},
          {10, 16, kRed},
          {3, 10, kRed},
          {16, 10, kRed},
          {10, 3, kRed},
          {0, 9, kWhite},
          {18, 9, kWhite},
          {9, 0, kWhite},
          {9, 18, kWhite},
          {21, 9, kClear},
          {22, 12, kClear},
          {23, 23, kClear},
          {12, 22, kClear},
          {0, 0, kClear}}},
        {"without the first pen only the disc is drawn",
         [] { return PaintDonut(24, 0, 2, kRed, kWhite, kSwatch); },
         {24, 24},
         {{12, 12, kSwatch}, {1, 12, kSwatch}, {9, 0, kSwatch, 255}, {0, 0, kClear}}},
    });
}

// The colour a vertical gradient from top at row 0 to bottom at row H has at the centre
// of pixel row y.
QColor RampAt(const QColor& top, const QColor& bottom, double H, int y)
{
    // Samples the ramp at the middle of the row. For red to blue over 30 rows, row 15 gives t =
    // 15.5 / 30 = 0.517, so red is 255 - 131.75, rounded to 123, and blue is 132.
    const double t = (y + 0.5) / H;
    auto mix = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    return QColor(mix(top.red(), bottom.red()), mix(top.green(), bottom.green()), mix(top.blue(), bottom.blue()));
}

TEST(PaintLabelA, PixelsAtKnownPlaces)
{
    // With radius 4 the first label's corner arc is centred on (4, 4): pixel (0, 0) comes no
    // nearer than 4.24 and stays clear, while (2, 2) reaches out to 2.83 and is filled. In the
    // last row a pen of 2 centred 1 pixel in covers 0 to 2, so columns 0 and 1 take the outline
    // and column 2 the fill.
    CheckPictures({
        {"single colour, no outline: spans 0..78 by 0..30 with corner radius 4",
         [] { return PaintLabelA(4, 0, 80, 32, kRed, kSwatch, kSwatch); },
         {80, 32},
         {{40, 15, kSwatch},
          {0, 15, kSwatch},
          {77, 15, kSwatch},
          {40, 0, kSwatch},
          {40, 29, kSwatch},
          {78, 15, kClear},
          {79, 15, kClear},
          {40, 30, kClear},
          {40, 31, kClear},
          {0, 0, kClear},
          {77, 0, kClear},
          {0, 29, kClear},
          {77, 29, kClear},
          {2, 2, kSwatch},
          {75, 27, kSwatch}}},
        {"vertical gradient from the top row to row 30",
         [] { return PaintLabelA(4, 0, 80, 32, kRed, kRed, kBlue); },
         {80, 32},
         {{40, 0, RampAt(kRed, kBlue, 30, 0), 3},
          {10, 15, RampAt(kRed, kBlue, 30, 15), 3},
          {70, 15, RampAt(kRed, kBlue, 30, 15), 3},
          {40, 29, RampAt(kRed, kBlue, 30, 29), 3}}},
        {"two-pixel outline centred on the edges 1 pixel in",
         [] { return PaintLabelA(6, 2, 80, 32, kGreen, kRed, kRed); },
         {80, 32},
         {{40, 0, kGreen},
          {40, 1, kGreen},
          {40, 2, kRed},
          {0, 15, kGreen},
          {1, 15, kGreen},
          {2, 15, kRed},
          {76, 15, kGreen},
          {77, 15, kGreen},
          {75, 15, kRed},
          {40, 28, kGreen},
          {40, 29, kGreen},
          {40, 27, kRed},
          {78, 15, kClear},
          {40, 30, kClear},
          {0, 0, kClear}}},
    });
}

TEST(PaintLabelA, RightColumnsAndBottomRowsStayEmpty)
{
    struct Case {
        const char* name;
        QImage image;
    };
    const std::vector<Case> cases = {
        {"no outline", PaintLabelA(4, 0, 80, 32, kRed, kSwatch, kBlue)},
        {"even outline", PaintLabelA(10, 2, 120, 60, kWhite, kSwatch, kBlue)},
        {"square corners", PaintLabelA(0, 0, 20, 10, kRed, kSwatch, kSwatch)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int w = c.image.width(), h = c.image.height();
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // Two whole columns and two whole rows: in the 80 by 32 picture, columns 78 and 79
                // and rows 30 and 31. A single pixel with an alpha of 1 fails the test.
                if (x >= w - 2 || y >= h - 2) {
                    ASSERT_EQ(c.image.pixelColor(x, y).alpha(), 0) << x << "," << y;
                }
            }
        }
    }
}

}  // namespace
