// What X really shows of the main window, read back from the root window of a bare X
// server (no window manager, no compositor) in front of a backdrop of known colour.
#include "core/device/vantor.h"
#include "tests/support/no_real_hid.h"
#include "tests/ui/support/screen_backdrop.h"
#include "ui/app/vantor_studio.h"
#include "ui/controls/fonts.h"
#include "ui/controls/my_label.h"
#include "ui/controls/picture.h"
#include "ui/window/transparent.h"

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {
const QColor kBackdrop(0, 255, 0);
const QColor kHomeFill(40, 44, 52);
const QColor kKey(kTransparencyKey);
const QColor kNearKey(kKey.red(), kKey.green(), kKey.blue() + 1);
// Areas of the stand-in home picture, in window coordinates.
const QRect kKeyHole(100, 100, 50, 50);
const QRect kNearKeyPatch(300, 100, 50, 50);

int argc = 1;
char arg0[] = "test_window_xvfb";
char* argv[] = {arg0, nullptr};

class WindowOnX : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        app = new QApplication(argc, argv);

        folder = new QTemporaryDir;
        QImage home(VANTOR_STUDIO::kWidth, 700, QImage::Format_RGB32);
        home.fill(kHomeFill);
        QPainter painter(&home);
        painter.fillRect(kKeyHole, kKey);
        painter.fillRect(kNearKeyPatch, kNearKey);
        painter.end();
        ASSERT_TRUE(home.save(folder->filePath("home.png")));
        // The panels' pictures draw nothing, so only the home picture shows.
        QImage clear(16, 16, QImage::Format_ARGB32);
        clear.fill(Qt::transparent);
        for (const char* file : {"min_normal.png",      "close_normal.png", "vantor.png",
                                 "warnning_icon.png",   "disconnected.png", "light_day.png",
                                 "minus_icon.png",      "add_icon.png",     "trackbar_base_1.png",
                                 "trackbar_base_2.png", "unfold.png",       "unselected_1.png",
                                 "unselected_2.png",    "unselected_3.png", "unselected_4.png",
                                 "setting_icon.png",    "back_2.png",       "settings_normal.png",
                                 "switch_on.png",       "palette.png",      "slot.png",
                                 "encoder_icon.png",    "sparkle_base.png", "sparkle_on.png"})
            ASSERT_TRUE(clear.save(folder->filePath(QString::fromLatin1(file))));
        QImage icon(32, 32, QImage::Format_ARGB32);
        icon.fill(Qt::red);
        ASSERT_TRUE(icon.save(folder->filePath("VANTOR.ico")));
        SetPictureFolder(folder->path());
    }

    void SetUp() override
    {
        backdrop = ShowScreenBackdrop(kBackdrop);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(backdrop.get()));

        vantor.UseTransport(NoHubPlugged());
        window = new VANTOR_STUDIO;
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // Paints and the mask refresh after them are posted events; once they are done,
        // X answers the read of the root window only after every earlier drawing request.
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::processEvents();
        shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    }

    void TearDown() override
    {
        delete window;
        backdrop.reset();
        vantor.UseTransport(NoRealHid());
    }

    QColor OnScreen(QPoint in_window) const { return shot.pixelColor(window->geometry().topLeft() + in_window); }

    static QApplication* app;
    static QTemporaryDir* folder;
    std::unique_ptr<QWidget> backdrop;
    VANTOR_STUDIO* window = nullptr;
    QImage shot;
};
QApplication* WindowOnX::app = nullptr;
QTemporaryDir* WindowOnX::folder = nullptr;
}  // namespace

TEST_F(WindowOnX, IsABorderless1200By900WindowInTheMiddleOfTheScreen)
{
    shot.save(QDir::current().filePath("window_xvfb.png"));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(window->devicePixelRatio(), 1.0);
    EXPECT_EQ(QFontInfo(StudioFont(StudioFace::Normal, 12)).pixelSize(), 16);
    EXPECT_EQ(window->geometry().size(), QSize(1200, 900));
    EXPECT_EQ(window->frameGeometry(), window->geometry());  // no frame
    EXPECT_EQ(window->geometry().center(), screen.center());
    EXPECT_EQ(window->windowTitle(), "Vantor Studio");
    EXPECT_EQ(window->objectName(), "VANTOR_STUDIO");
    EXPECT_FALSE(window->windowIcon().isNull());
    EXPECT_EQ(window->Base()->geometry(), QRect(0, 0, 1200, 700));
}

TEST_F(WindowOnX, ShowsTheDesktopThroughExactlyTheKeyColour)
{
    struct Case {
        const char* name;
        QPoint at;  // in the window
        QColor want;
    };
    const Case cases[] = {
        {"home picture, top left", {0, 0}, kHomeFill},
        {"home picture, last row", {1199, 699}, kHomeFill},
        {"band below the base, first row", {0, 700}, kBackdrop},
        {"band below the base, middle", {600, 800}, kBackdrop},
        {"band below the base, bottom right", {1199, 899}, kBackdrop},
        {"key-coloured area of a picture", kKeyHole.center(), kBackdrop},
        {"a colour one step from the key", kNearKeyPatch.center(), kNearKey},
        {"outside the window", {-1, 450}, kBackdrop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OnScreen(c.at), c.want);
    }
}

TEST_F(WindowOnX, TheSeeThroughPartsTakeNoMouseInput)
{
    // X itself answers which window lies under a point; a see-through pixel must belong to
    // the window behind.
    struct Case {
        const char* name;
        QPoint at;
        bool hits_window;
    };
    const Case cases[] = {
        {"base", {600, 350}, true},
        {"band", {600, 800}, false},
        {"key-coloured area", kKeyHole.center(), false},
        {"near-key area", kNearKeyPatch.center(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* under = QApplication::widgetAt(window->mapToGlobal(c.at));
        ASSERT_NE(under, nullptr);
        EXPECT_EQ(under->window() == window, c.hits_window);
    }
}

TEST_F(WindowOnX, TheShapeFollowsWhatTheWindowShows)
{
    auto settle = [] {
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::processEvents();
    };
    QPixmap solid(40, 20);
    solid.fill(Qt::white);
    QPixmap key(40, 20);
    key.fill(kKey);

    // A control that appears over the see-through band makes its place solid.
    auto* over_band = new MyLabel(window);
    over_band->setGeometry(500, 800, 40, 20);
    over_band->SetImage(solid);
    settle();
    EXPECT_TRUE(window->mask().contains(QPoint(520, 810)));
    EXPECT_FALSE(window->mask().contains(QPoint(600, 850)));

    // A repaint of a small control reshapes its own area only.
    auto* lamp = new MyLabel(window->Base());
    lamp->setGeometry(400, 300, 40, 20);
    lamp->SetImage(solid);
    settle();
    EXPECT_TRUE(window->mask().contains(QPoint(420, 310)));
    lamp->SetImage(key);
    settle();
    EXPECT_FALSE(window->mask().contains(QPoint(420, 310)));
    EXPECT_TRUE(window->mask().contains(QPoint(380, 310)));
    // Showing it again reshapes the window as a whole.
    lamp->hide();
    lamp->SetImage(solid);
    lamp->show();
    settle();
    EXPECT_TRUE(window->mask().contains(QPoint(420, 310)));
}
