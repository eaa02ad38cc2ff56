// A cover shows the piece of its parent's ground under its area, at the ground's own
// resolution, and comes and goes with its panel.
#include "tests/ui/support/qt_test_app.h"
#include "ui/controls/my_label.h"
#include "ui/window/cover.h"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

constexpr QSize kParent(120, 70);
const QRect kArea(30, 10, 60, 50);

// A ground whose every pixel differs from its neighbours, so a piece taken from the wrong
// place, or scaled, shows.
QPixmap Ground(int ratio)
{
    QImage image(kParent * ratio, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, (x * y) % 256));
    image.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(image);
}

class CoverTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { StartQtTests(); }
};

TEST_F(CoverTest, TheShadeShowsTheGroundUnderItsAreaPixelForPixel)
{
    for (const int ratio : {1, 2}) {
        SCOPED_TRACE(ratio);
        // The parent draws nothing itself: what shows over the area is the shade.
        MyLabel parent;
        parent.resize(kParent);
        const QPixmap ground = Ground(ratio);
        auto* panel = new MyLabel(&parent);
        panel->setGeometry(kArea.adjusted(5, 5, -5, -5));
        const CCover cover(panel, kArea, ground);
        parent.show();

        QImage shown(kArea.size() * ratio, QImage::Format_RGB32);
        shown.setDevicePixelRatio(ratio);
        shown.fill(Qt::black);
        parent.render(&shown, QPoint(), QRegion(kArea));
        const QRect piece(kArea.topLeft() * ratio, kArea.size() * ratio);
        EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32),
                  ground.toImage().copy(piece).convertToFormat(QImage::Format_RGB32));
    }
}

TEST_F(CoverTest, TheShadeComesAndGoesWithItsPanel)
{
    MyLabel parent;
    parent.resize(kParent);
    auto* panel = new MyLabel(&parent);
    panel->hide();
    const CCover cover(panel, kArea, Ground(1));
    parent.show();
    EXPECT_FALSE(cover.Shade()->isVisible());
    panel->show();
    EXPECT_TRUE(cover.Shade()->isVisible());
    panel->hide();
    EXPECT_FALSE(cover.Shade()->isVisible());
}

}  // namespace
