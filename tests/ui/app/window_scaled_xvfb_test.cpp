// The studio on an X desktop scaled by two (QT_SCALE_FACTOR=2), read back from the root
// window of a bare X server: a 2400 x 1800 window laid out as at 1x, its pictures drawn
// from their 2x files pixel for pixel, its see-through band still see-through.
#include "core/device/vantor.h"
#include "tests/support/no_real_hid.h"
#include "tests/ui/support/qt_test_app.h"
#include "tests/ui/support/screen_backdrop.h"
#include "ui/app/vantor_studio.h"
#include "ui/controls/my_label.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {
// Pure green is what the band test looks for: a pixel equal to it means nothing of the window was
// painted there.
const QColor kBackdrop(0, 255, 0);

class ScaledWindowOnX : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Qt reads the factor while the application object starts, so it must be set before
        // StartQtTests.
        qputenv("QT_SCALE_FACTOR", "2");
        StartQtTests();
    }

    void SetUp() override
    {
        // The backdrop is shown and exposed before the studio, so that it lies behind the window
        // when the picture is taken.
        backdrop = ShowScreenBackdrop(kBackdrop);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(backdrop.get()));
        vantor.UseTransport(NoHubPlugged());
        window = std::make_unique<VANTOR_STUDIO>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // An exposed window may not have finished painting, so its events run a little longer
        // before the one screenshot that OnScreen and the tests read.
        QTest::qWait(300);
        // Window id 0 grabs the whole root window, in device pixels. RGB32 gives every pixel full
        // alpha, so it compares equal to an opaque QColor::rgb().
        shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
        shot.save(QDir::current().filePath(QStringLiteral("window_scaled_xvfb.png")));
    }

    void TearDown() override
    {
        // The window goes before the transport is swapped, so it never runs on the other one.
        window.reset();
        vantor.UseTransport(NoRealHid());
    }

    // The screen's pixel at layout point `at` of the window.
    QRgb OnScreen(QPointF at) const { return shot.pixel(((window->pos() + at) * 2).toPoint()); }

    std::unique_ptr<QWidget> backdrop;
    std::unique_ptr<VANTOR_STUDIO> window;
    QImage shot;
};
}  // namespace

TEST_F(ScaledWindowOnX, IsTwiceAsLargeOnTheScreenWithTheSameLayout)
{
    EXPECT_EQ(window->devicePixelRatio(), 2.0);
    EXPECT_EQ(window->size(), QSize(1200, 900));
    EXPECT_EQ(shot.size(), QGuiApplication::primaryScreen()->geometry().size() * 2);
    // X's own answer for the window's size.
    QProcess info;
    info.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window->winId())});
    ASSERT_TRUE(info.waitForFinished());
    const QString answer = QString::fromLocal8Bit(info.readAllStandardOutput());
    EXPECT_TRUE(answer.contains(QStringLiteral("Width: 2400"))) << qPrintable(answer);
    EXPECT_TRUE(answer.contains(QStringLiteral("Height: 1800"))) << qPrintable(answer);
    // Centred as at 1x.
    EXPECT_EQ(window->geometry().center(), QGuiApplication::primaryScreen()->geometry().center());
}

TEST_F(ScaledWindowOnX, ButtonsShowTheirTwiceAsLargePicturesAtTwiceTheirPlace)
{
    for (const char* file : {"close_normal@2x.png", "min_normal@2x.png"}) {
        SCOPED_TRACE(file);
        const QImage picture = QImage(QDir(QStringLiteral(PICTURES_DIR)).filePath(QString::fromLatin1(file)))
                                   .convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(picture.size(), QSize(90, 56));
        const QPoint place =
            QString::fromLatin1(file).startsWith(QLatin1String("close")) ? QPoint(1145, 10) : QPoint(1090, 10);
        // Layout points double to device pixels: the close button at (1145, 10) starts 2290 right
        // of and 20 below the window's corner.
        const QPoint origin = (window->pos() + place) * 2;
        int opaque = 0, same = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb p = picture.pixel(x, y);
                // Pixels that are partly see-through blend with what lies beneath and cannot match
                // the file.
                if (qAlpha(p) != 255)
                    continue;
                ++opaque;
                same += (shot.pixel(origin + QPoint(x, y)) & RGB_MASK) == (p & RGB_MASK);
            }
        }
        ASSERT_GT(opaque, 40);
        // Integer division rounds down: up to 100 opaque pixels must all match, while of 1000 at
        // least 991 must.
        EXPECT_GT(same, opaque * 99 / 100);
    }
}

TEST_F(ScaledWindowOnX, TheBandBelowTheBaseShowsTheDesktop)
{
    // Half points reach single device pixels: (1199.5, 899.5) is pixel (2399, 1799), the window's
    // last.
    for (const QPointF at : {QPointF(0, 700), QPointF(600, 800), QPointF(1199.5, 899.5)}) {
        SCOPED_TRACE(at.y());
        EXPECT_EQ(OnScreen(at), kBackdrop.rgb());
    }
    // Device row 1399, directly above the band's first row, 1400.
    EXPECT_NE(OnScreen(QPointF(600, 699.5)), kBackdrop.rgb());
}
