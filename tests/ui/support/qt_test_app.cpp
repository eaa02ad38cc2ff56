#include "tests/ui/support/qt_test_app.h"

#include "ui/controls/fonts.h"
#include "ui/controls/picture.h"
#include "ui/window/qt_runtime.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {
// Every test starts with no setup history, as on a new machine: a history an earlier
// test left would have the studio offer its newest entry back over the window under
// test.
class FreshHistory : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        QDir(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                 .filePath(QStringLiteral("setups")))
            .removeRecursively();
    }
};
}  // namespace

QApplication& StartQtTests()
{
    static int argc = 1;
    static char arg0[] = "vantor_test";
    static char* argv[] = {arg0, nullptr};
    // Never destroyed: widgets of a failed test may outlive the suite.
    static QApplication* app = [] {
        // Qt runs the windows as it runs the studio's.
        TuneQtForLiveViews();
        auto* made = new QApplication(argc, argv);
        InstallFontSubstitutions();
        // What the studio keeps in the user's data folder goes to a test folder instead.
        QStandardPaths::setTestModeEnabled(true);
        // ... of this program alone: a setup history that another test program left there
        // would be offered back in a question over the window under test.
        QCoreApplication::setOrganizationName(QStringLiteral("run-%1").arg(QCoreApplication::applicationPid()));
        ::testing::UnitTest::GetInstance()->listeners().Append(new FreshHistory);
        std::atexit([] {
            QDir(QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                     .filePath(QCoreApplication::organizationName()))
                .removeRecursively();
        });
        SetPictureFolder(QStringLiteral(PICTURES_DIR));
        SetPictureScale(ScreenPictureScale());
        return made;
    }();
    return *app;
}
