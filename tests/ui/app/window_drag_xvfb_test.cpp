// Dragging the studio by its top bar on an X server with a window manager (openbox): the
// window manager moves the window (QWindow::startSystemMove), the same path a Wayland
// compositor takes, and the window follows the pointer's path. The pointer is X's own,
// moved by xdotool, so the press, the moves and the release reach the window manager.
#include "core/device/vantor.h"
#include "tests/support/eventually.h"
#include "tests/support/no_real_hid.h"
#include "tests/ui/support/qt_test_app.h"
#include "ui/app/vantor_studio.h"

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {
class DragOnX : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        const QString xprop = QStandardPaths::findExecutable(QStringLiteral("xprop"));
        if (openbox.isEmpty() || xdotool.isEmpty() || xprop.isEmpty()) {
            skipped = "openbox, xdotool or xprop is not installed (Debian packages openbox, xdotool, x11-utils)";
            return;
        }
        StartQtTests();
        manager = new QProcess;
        manager->setStandardOutputFile(QProcess::nullDevice());
        manager->setStandardErrorFile(QProcess::nullDevice());
        manager->start(openbox, {QStringLiteral("--sm-disable")});
        ASSERT_TRUE(manager->waitForStarted());
        // The window manager is running once it names itself on the root window.
        bool running = false;
        for (int wait = 0; wait < 100 && !running; ++wait) {
            QProcess probe;
            probe.start(xprop, {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
            probe.waitForFinished();
            running = probe.readAllStandardOutput().contains("window id");
            if (!running)
                QTest::qWait(50);
        }
        ASSERT_TRUE(running);
    }

    static void TearDownTestSuite()
    {
        if (!manager)
            return;
        manager->terminate();
        manager->waitForFinished();
    }

    void SetUp() override
    {
        if (skipped)
            GTEST_SKIP() << skipped;
        vantor.UseTransport(NoHubPlugged());
        window = std::make_unique<VANTOR_STUDIO>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QTest::qWait(200);
    }

    void TearDown() override
    {
        window.reset();
        vantor.UseTransport(NoRealHid());
    }

    // Runs xdotool with `commands` while the studio's events run, as they do for a user.
    static void Pointer(const QStringList& commands)
    {
        QProcess tool;
        tool.start(xdotool, commands);
        ASSERT_TRUE(tool.waitForStarted());
        ASSERT_TRUE(Eventually([&] {
            QCoreApplication::processEvents();
            return tool.state() == QProcess::NotRunning;
        })) << "xdotool never ended";
        ASSERT_EQ(tool.exitCode(), 0);
    }

    static QStringList MoveTo(QPoint at)
    {
        return {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                QStringLiteral("sleep"), QStringLiteral("0.1")};
    }

    static inline const char* skipped = nullptr;
    static inline QString xdotool;
    static inline QProcess* manager = nullptr;
    std::unique_ptr<VANTOR_STUDIO> window;
};
}  // namespace

TEST_F(DragOnX, TheTopBarMovesTheWindowAlongThePointersPathFromItsFirstStep)
{
    const QPoint start = window->pos();
    // The top bar left of the product name, clear of every button.
    const QPoint grab = window->mapToGlobal(QPoint(120, 30));
    // The first step starts the move; the window manager moves the window from there.
    const QPoint path[] = {{2, 1}, {60, 25}, {-90, 140}, {150, 90}};
    QStringList commands = MoveTo(grab);
    commands << QStringLiteral("mousedown") << QStringLiteral("1");
    for (const QPoint step : path)
        commands << MoveTo(grab + step);
    commands << QStringLiteral("mouseup") << QStringLiteral("1");
    Pointer(commands);
    const QPoint want = start + path[std::size(path) - 1] - path[0];
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->pos() == want; }, 2000))
        << "at " << window->pos().x() << "," << window->pos().y() << ", wanted " << want.x() << "," << want.y();
    // The release ended the move: the pointer moves on without the window.
    Pointer(MoveTo(grab + QPoint(300, 200)));
    QTest::qWait(200);
    EXPECT_EQ(window->pos(), want);
}

TEST_F(DragOnX, AClickOnTheTopBarLeavesTheWindowWhereItIs)
{
    const QPoint start = window->pos();
    const QPoint grab = window->mapToGlobal(QPoint(120, 30));
    QStringList commands = MoveTo(grab);
    commands << QStringLiteral("click") << QStringLiteral("1");
    commands << MoveTo(grab + QPoint(80, 60));
    Pointer(commands);
    QTest::qWait(200);
    EXPECT_EQ(window->pos(), start);
}
