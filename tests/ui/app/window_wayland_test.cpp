// The main window and the firmware dialog on a real Wayland compositor: weston with its
// headless back end, drawn by pixman, read back through its own screenshot. Where the
// studio shows the key colour the desktop shows through, and the rest is painted.
#include "core/device/vantor.h"
#include "core/firmware/hub_set_up.h"
#include "tests/support/eventually.h"
#include "tests/support/no_real_hid.h"
#include "ui/app/vantor_studio.h"
#include "ui/controls/fonts.h"
#include "ui/controls/picture.h"
#include "ui/firmware/firmware_form.h"
#include "ui/window/transparent.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLibraryInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {
const QString kSocket = QStringLiteral("vantor-test");

// Where `part` (a picture of a window) lies in `shot`, found by its whole top row, which
// the studio's dithered backgrounds and texts make unique.
std::optional<QPoint> Find(const QImage& shot, const QImage& part)
{
    const int row = part.width();
    const auto* wanted = reinterpret_cast<const QRgb*>(part.constScanLine(0));
    for (int y = 0; y < shot.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
        for (int x = 0; x + row <= shot.width(); ++x) {
            if (std::equal(wanted, wanted + row, line + x))
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}

// The share of `area` (in `shot`'s coordinates, clipped to it) where `shot` shows what
// `want` shows at the same place less `offset`.
double Matching(const QImage& shot, const QImage& want, QRect area, QPoint offset)
{
    area &= shot.rect();
    long same = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            same += shot.pixel(x, y) == want.pixel(x - offset.x(), y - offset.y());
    return area.isEmpty() ? 0.0 : static_cast<double>(same) / (area.width() * area.height());
}

int KeyPixels(const QImage& shot)
{
    int keys = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            keys += (shot.pixel(x, y) & RGB_MASK) == (kTransparencyKey & RGB_MASK);
    return keys;
}

class WindowOnWayland : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
        screenshooter = QStandardPaths::findExecutable(QStringLiteral("weston-screenshooter"));
        const QString plugin = QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath))
                                   .filePath(QStringLiteral("platforms/libqwayland-generic.so"));
        if (weston.isEmpty() || screenshooter.isEmpty()) {
            skipped = "weston is not installed (Debian package weston)";
            return;
        }
        if (!QFileInfo::exists(plugin)) {
            skipped = "Qt's Wayland plugin is not installed (Debian package qt6-wayland)";
            return;
        }
        // A runtime folder of its own (made 0700), so the test never talks to the
        // desktop it runs in.
        runtime = new QTemporaryDir;
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
        qputenv("WAYLAND_DISPLAY", kSocket.toUtf8());
        qputenv("QT_QPA_PLATFORM", "wayland");
        compositor = new QProcess;
        compositor->setStandardOutputFile(QProcess::nullDevice());
        compositor->setStandardErrorFile(QProcess::nullDevice());
        compositor->start(weston,
                          {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--use-pixman"),
                           QStringLiteral("--debug"), QStringLiteral("--width=1400"),
                           QStringLiteral("--height=1000"), QStringLiteral("--socket=") + kSocket,
                           QStringLiteral("--idle-time=0")});
        ASSERT_TRUE(compositor->waitForStarted());
        const QString socket = QDir(runtime->path()).filePath(kSocket);
        for (int wait = 0; wait < 100 && !QFileInfo::exists(socket); ++wait)
            QTest::qSleep(50);
        ASSERT_TRUE(QFileInfo::exists(socket));
        app = new QApplication(argc, argv);
        ASSERT_EQ(QGuiApplication::platformName(), "wayland");
        InstallFontSubstitutions();
        SetPictureFolder(QStringLiteral(PICTURES_DIR));
        // What the studio keeps in the user's data folder goes to a test folder instead.
        QStandardPaths::setTestModeEnabled(true);
    }

    // Qt ends the program when its compositor goes away first.
    static void TearDownTestSuite()
    {
        delete app;
        if (!compositor)
            return;
        compositor->terminate();
        compositor->waitForFinished();
    }

    void SetUp() override
    {
        if (skipped)
            GTEST_SKIP() << skipped;
        desktop = Shot();
        vantor.UseTransport(NoHubPlugged());
        window = std::make_unique<VANTOR_STUDIO>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void TearDown() override
    {
        window.reset();
        vantor.UseTransport(NoRealHid());
    }

    // What the compositor shows once it has settled: its fade-in at start and a new
    // window's animation over, the studio's last frames arrived.
    static QImage Shot()
    {
        QImage last;
        for (int tries = 0; tries < 20; ++tries) {
            QTest::qWait(150);
            QImage shot = OneShot();
            if (!shot.isNull() && shot == last)
                break;
            last = std::move(shot);
        }
        if (!qEnvironmentVariableIsEmpty("VANTOR_KEEP_SHOTS"))
            last.save(QDir::current().filePath(QStringLiteral("wayland-%1.png").arg(++shots)));
        return last;
    }

    static QImage OneShot()
    {
        QTemporaryDir folder;
        QProcess shooter;
        shooter.setWorkingDirectory(folder.path());
        shooter.start(screenshooter, {});
        if (!Eventually([&] {
                QCoreApplication::processEvents();
                return shooter.state() == QProcess::NotRunning;
            })) {
            ADD_FAILURE() << "weston-screenshooter never ended";
            return {};
        }
        const QStringList files = QDir(folder.path()).entryList({QStringLiteral("*.png")});
        if (files.size() != 1)
            return {};
        return QImage(QDir(folder.path()).filePath(files[0])).convertToFormat(QImage::Format_RGB32);
    }

    // The window as Qt painted it, opaque everywhere, as the compositor would show it over black.
    static QImage Painted(QWidget& window)
    {
        QImage painted(window.size(), QImage::Format_RGB32);
        painted.fill(Qt::black);
        window.render(&painted);
        return painted;
    }

    static inline int argc = 1;
    static inline char arg0[] = "test_window_wayland";
    static inline char* argv[] = {arg0, nullptr};
    static inline QApplication* app = nullptr;
    static inline const char* skipped = nullptr;
    static inline QString screenshooter;
    static inline QTemporaryDir* runtime = nullptr;
    static inline QProcess* compositor = nullptr;
    static inline int shots = 0;
    QImage desktop;
    std::unique_ptr<VANTOR_STUDIO> window;
};
}  // namespace

TEST_F(WindowOnWayland, TheBandShowsTheDesktopAndTheBaseIsPainted)
{
    const QImage shot = Shot();
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(KeyPixels(shot), 0);
    const QImage painted = Painted(*window);
    const std::optional<QPoint> at = Find(shot, painted);
    ASSERT_TRUE(at.has_value());
    EXPECT_GT(Matching(shot, painted, QRect(*at, QSize(1200, 700)), *at), 0.99);
    EXPECT_GT(Matching(shot, desktop, QRect(*at + QPoint(0, 700), QSize(1200, 200)), {}), 0.99);
}

TEST_F(WindowOnWayland, TheFirmwareDialogsCornersShowWhatLiesBehind)
{
    const QImage before = Shot();
    CHubSetUp set_up{vantor, [](const CHubSetUp::Step&) {}};
    QTemporaryDir files;
    Nfirmware_form::Cfirmware_form dialog(vantor, files.path().toStdString(), set_up, window.get());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QImage shot = Shot();
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(KeyPixels(shot), 0);
    const QImage painted = Painted(dialog);
    if (!qEnvironmentVariableIsEmpty("VANTOR_KEEP_SHOTS"))
        painted.save(QDir::current().filePath(QStringLiteral("wayland-dialog.png")));
    // The top row starts in a see-through corner: look for a row through the message.
    const QPoint row(10, 130);
    const std::optional<QPoint> found = Find(shot, painted.copy(QRect(row, QSize(310, 1))));
    ASSERT_TRUE(found.has_value());
    const QPoint at = *found - row;
    EXPECT_GT(Matching(shot, painted, QRect(at + QPoint(10, 10), QSize(310, 190)), at), 0.99);
    for (const QPoint corner : {QPoint(0, 0), QPoint(329, 0), QPoint(0, 209), QPoint(329, 209)}) {
        SCOPED_TRACE(corner.x() * 1000 + corner.y());
        EXPECT_EQ(shot.pixel(at + corner), before.pixel(at + corner));
    }
}
