// `--help` and `--version` print and end the studio before any window opens: run with no
// display to reach, the studio itself would fail to start.
#include "unique_program.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// exit_code and out describe a completed run only when finished is true, so the tests assert
// finished first.
struct StudioRun {
    bool finished;
    int exit_code;
    QString out;
};

StudioRun RunStudio(const QStringList& args)
{
    // Static, so every run shares one copy of the program, and the folder holding it lasts until
    // the test program exits.
    static const QTemporaryDir folder;
    static const QString studio = UniqueCopy(QStringLiteral(STUDIO_PROGRAM), folder);
    const QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With both display variables gone and the xcb platform forced, opening a window would fail,
    // so an exit code of 0 shows that the option was handled before that.
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("HOME", home.path());
    environment.insert("XDG_RUNTIME_DIR", home.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(studio, args);
    // Waits up to Qt's default of 30 seconds; false also covers a program that could not be
    // started.
    const bool finished = process.waitForFinished();
    if (!finished)
        process.kill();
    return {finished, process.exitCode(), QString::fromUtf8(process.readAllStandardOutput())};
}
}  // namespace

TEST(StudioOptions, HelpAndVersionPrintAndExitWithoutAWindow)
{
    struct Case {
        QStringList args;
        QString starts;  // what the output begins with
        QString holds;   // and somewhere holds
    };
    // The rows with --language first check that an option and its value ahead of --help or
    // --version do not hide it.
    const Case cases[] = {
        {{"--help"}, "Usage: vantor_studio", "--version"},
        {{"-h"}, "Usage: vantor_studio", "man vantor_studio"},
        {{"--language", "en", "--help"}, "Usage: vantor_studio", "--language zh|en"},
        {{"--version"}, QStringLiteral("vantor_studio %1\n").arg(VANTOR_VERSION), ""},
        {{"--language", "zh", "--version"}, QStringLiteral("vantor_studio %1\n").arg(VANTOR_VERSION), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const StudioRun run = RunStudio(c.args);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exit_code, 0);
        EXPECT_TRUE(run.out.startsWith(c.starts)) << run.out.toStdString();
        EXPECT_TRUE(run.out.contains(c.holds)) << run.out.toStdString();
    }
}

TEST(StudioOptions, TheHelpSpeaksTheChosenLanguage)
{
    const StudioRun run = RunStudio({"--language", "zh", "--help"});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exit_code, 0);
    // The output is decoded as UTF-8 in RunStudio, which this comparison with Chinese text relies
    // on.
    EXPECT_TRUE(run.out.contains(QStringLiteral("方向盘"))) << run.out.toStdString();
}
