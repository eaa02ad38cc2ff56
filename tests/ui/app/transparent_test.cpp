#include "ui/window/transparent.h"

#include <QImage>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "tests/ui/support/qt_test_app.h"
#include "ui/controls/my_label.h"

TEST(OpaqueRegion, LeavesOutExactlyTheKeyColour)
{
    struct Case {
        const char* name;
        QColor colour;
        bool opaque;
    };
    const Case cases[] = {
        {"the key colour", QColor(97, 89, 96), false},
        {"blue one off", QColor(97, 89, 97), true},
        {"green one off", QColor(97, 88, 96), true},
        {"red one off", QColor(98, 89, 96), true},
        {"black", Qt::black, true},
        {"white", Qt::white, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image(8, 4, QImage::Format_RGB32);
        image.fill(Qt::black);
        image.setPixelColor(3, 2, c.colour);
        const QRegion region = OpaqueRegion(image);
        EXPECT_EQ(region.contains(QPoint(3, 2)), c.opaque);
        EXPECT_TRUE(region.contains(QPoint(0, 0)));
        EXPECT_TRUE(region.contains(QPoint(7, 3)));
    }
}

// A window's rows run solid, see-through throughout, or mixed, in bands of each.
TEST(OpaqueRegion, FollowsBandsOfSolidSeeThroughAndMixedRows)
{
    const QColor key(97, 89, 96);
    QImage image(6, 10, QImage::Format_RGB32);
    image.fill(Qt::black);
    for (int y = 2; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            if (y < 4 || x == 0 || x > 2)
                image.setPixelColor(x, y, key);
        }
    }
    image.setPixelColor(5, 8, key);
    const QRegion expected = QRegion(0, 0, 6, 2) + QRegion(1, 4, 2, 2) + QRegion(0, 6, 6, 2) +
        QRegion(0, 8, 5, 1) + QRegion(0, 9, 6, 1);
    EXPECT_EQ(OpaqueRegion(image), expected);
}

// Images read in place and images converted first give the same region.
TEST(OpaqueRegion, ReadsEveryImageFormatAlike)
{
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32,
                                        QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB888}) {
        SCOPED_TRACE(format);
        QImage image(4, 1, format);
        image.fill(QColor(97, 89, 96));
        image.setPixelColor(0, 0, Qt::red);
        EXPECT_EQ(OpaqueRegion(image), QRegion(0, 0, 1, 1));
    }
}

// A translucent window (Wayland's) shows nothing where it paints nothing; only a pixel
// with no cover at all lets the desktop through, a faint shadow still counts.
TEST(OpaqueRegion, LeavesOutFullyTransparentPixels)
{
    for (const QImage::Format format : {QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied}) {
        SCOPED_TRACE(format);
        QImage image(3, 1, format);
        image.setPixelColor(0, 0, Qt::transparent);
        image.setPixelColor(1, 0, QColor(0, 0, 0, 1));
        image.setPixelColor(2, 0, QColor(255, 0, 0, 0));
        EXPECT_EQ(OpaqueRegion(image), QRegion(1, 0, 1, 1));
    }
}

// Pictures loaded for a translucent window: the key colour turns transparent, and only
// the key colour, at any scale.
TEST(KeyColourCleared, TurnsExactlyTheKeyColourTransparent)
{
    QImage picture(4, 2, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    picture.setPixelColor(0, 0, QColor(kTransparencyKey));
    picture.setPixelColor(1, 0, QColor(97, 89, 97));
    picture.setPixelColor(2, 0, QColor(97, 89, 96, 128));
    picture.setPixelColor(3, 1, QColor(kTransparencyKey));
    picture.setDevicePixelRatio(2);
    const QImage cleared = KeyColourCleared(picture);
    EXPECT_EQ(cleared.devicePixelRatio(), 2);
    EXPECT_EQ(cleared.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(cleared.pixelColor(3, 1).alpha(), 0);
    EXPECT_EQ(cleared.pixelColor(1, 0), QColor(97, 89, 97));
    EXPECT_EQ(cleared.pixelColor(2, 0).alpha(), 128);
    EXPECT_EQ(cleared.pixelColor(0, 1), QColor(Qt::white));
    EXPECT_EQ(OpaqueRegion(cleared), QRegion(0, 0, 4, 2) - QRegion(0, 0, 1, 1) - QRegion(3, 1, 1, 1));
}

// A frameless 100 x 100 window made see-through, not shown yet.
class SeeThroughWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { StartQtTests(); }
    void SetUp() override
    {
        window.resize(100, 100);
        Transparent(&window);
    }

    QWidget window{nullptr, Qt::FramelessWindowHint};
};

TEST_F(SeeThroughWindow, TheMaskFollowsWhatTheWindowShows)
{
    auto* panel = new MyLabel(&window);
    panel->setGeometry(0, 0, 100, 40);
    panel->SetBackColor(Qt::darkGray);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Shaped before it first appears: only the panel is opaque.
    EXPECT_EQ(window.mask(), QRegion(0, 0, 100, 40));

    // The panel grows: the mask follows once the event loop has painted it.
    panel->resize(100, 70);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.mask() == QRegion(0, 0, 100, 70); }));

    // A child showing the key colour opens a hole in the panel.
    auto* hole = new MyLabel(panel);
    hole->setGeometry(10, 10, 20, 20);
    hole->SetBackColor(QColor(97, 89, 96));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.mask().contains(QPoint(15, 15)); }));
    EXPECT_TRUE(window.mask().contains(QPoint(5, 5)));

    // A small control moving over the see-through part: its old place opens again and
    // its new place closes, elsewhere the mask stays.
    auto* cursor = new MyLabel(&window);
    cursor->setGeometry(10, 80, 10, 10);
    cursor->SetBackColor(Qt::white);
    cursor->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.mask().contains(QPoint(15, 85)); }));
    cursor->move(60, 80);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.mask().contains(QPoint(65, 85)); }));
    EXPECT_FALSE(window.mask().contains(QPoint(15, 85)));
    EXPECT_FALSE(window.mask().contains(QPoint(15, 15)));
    cursor->hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.mask().contains(QPoint(65, 85)); }));
    EXPECT_EQ(window.mask(), QRegion(0, 0, 100, 70) - QRegion(10, 10, 20, 20));
}

TEST_F(SeeThroughWindow, ARepaintInsideTheOpaquePartReshapesTheMask)
{
    auto* panel = new MyLabel(&window);
    panel->setGeometry(0, 0, 100, 60);
    panel->SetBackColor(Qt::darkGray);
    auto* lamp = new MyLabel(panel);
    lamp->setGeometry(10, 10, 20, 20);
    lamp->SetBackColor(Qt::white);
    auto* other = new MyLabel(panel);
    other->setGeometry(40, 40, 10, 10);
    other->SetBackColor(Qt::white);
    auto* number = new MyLabel(panel);
    number->setGeometry(50, 10, 40, 20);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(window.mask(), QRegion(0, 0, 100, 60));

    // A text changing inside the panel keeps it whole.
    for (int speed = 1000; speed < 1010; ++speed) {
        number->setText(QString::number(speed));
        QTest::qWait(5);
    }
    EXPECT_EQ(window.mask(), QRegion(0, 0, 100, 60));

    // A label inside the panel turning to the key colour opens a hole there as the
    // window repaints, with no pass of the event loop after it, and a second one opens
    // another while the first stays.
    lamp->SetBackColor(QColor(97, 89, 96));
    QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
    const QRegion holed = QRegion(0, 0, 100, 60) - QRegion(10, 10, 20, 20);
    EXPECT_EQ(window.mask(), holed);
    other->SetBackColor(QColor(97, 89, 96));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.mask() == holed - QRegion(40, 40, 10, 10); }));
}
