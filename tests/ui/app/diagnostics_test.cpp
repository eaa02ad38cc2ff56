// The studio's diagnostics: where the log file lives, what the installed sink hands to
// Qt's logging and to the file under each set of logging rules, and the text "Copy
// diagnostics" builds.
#include "core/log/log.h"
#include "tests/ui/support/qt_test_app.h"
#include "ui/app/diagnostics_log.h"
#include "ui/app/diagnostics_report.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// StateFolder gets the variable's value, the home folder and the program's name as arguments, so
// the rows need no change to the process environment. It joins a base folder and the program name;
// a value such as "state", which has no leading slash, falls back to .local/state under the home.
TEST(StateFolderTest, XdgStateHomeWhenAbsoluteElseTheHomesLocalState)
{
    struct Case {
        const char* name;
        const char* xdg_state_home;
        const char* program;
        const char* want;
    };
    // The last row also pins the joining: "/x/state/" ends in a slash, and the result still has a
    // single one before the program name.
    const Case cases[] = {
        {"absolute", "/run/user/state", "vantor_studio", "/run/user/state/vantor_studio"},
        {"unset", "", "vantor_studio", "/home/racer/.local/state/vantor_studio"},
        {"relative, so ignored", "state", "vantor_studio", "/home/racer/.local/state/vantor_studio"},
        {"the demo's own", "", "vantor_studio_demo", "/home/racer/.local/state/vantor_studio_demo"},
        {"the demo's own under XDG", "/x/state/", "vantor_studio_demo", "/x/state/vantor_studio_demo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StateFolder(QString::fromUtf8(c.xdg_state_home), QStringLiteral("/home/racer"),
                              QString::fromUtf8(c.program)),
                  QString::fromUtf8(c.want));
    }
}

// Each row compares the whole text, so a change to the order, a label or a blank line in
// DiagnosticsText fails here and has to be made in the expected strings too.
TEST(DiagnosticsTextTest, NamesTheStudioTheDesktopTheHubThenTheLog)
{
    // The pixel ratio is left out here, and the rows using these facts expect "Device pixel ratio:
    // 1", so they also hold StudioFacts to that default.
    const StudioFacts x11{.version = "1.0", .qt_version = "6.4.2", .platform = "xcb", .session_type = "x11"};
    struct Case {
        const char* name;
        StudioFacts studio;
        std::optional<HubFacts> hub;
        const char* tail;
        const char* want;
    };
    // The release is written twice, as its high byte after a V and as four hex digits: 0x0302
    // gives "V3 (0x0302)". An identity is padded to four upper-case digits, so 0x00af gives 00AF.
    // A hub whose identity is nullopt says "none", which is different from having no hub at all.
    // The ratio carries no needless decimals: 2 stays "2" and 1.25 stays "1.25".
    const Case cases[] = {
        {"hub with its identification", x11, HubFacts{.identity = 0x2A01, .release = 0x0400},
         "2027-01-03T08:03:37.123Z info [link] studio started\n",
         "Vantor Studio 1.0\n"
         "Qt 6.4.2\n"
         "Platform: xcb, session type: x11\n"
         "Device pixel ratio: 1\n"
         "Hub: identity 2A01, firmware release V4 (0x0400)\n"
         "\n"
         "Log:\n"
         "2027-01-03T08:03:37.123Z info [link] studio started\n"},
        {"hub without one, on Wayland at 200 %",
         {.version = "1.0",
          .qt_version = "6.4.2",
          .platform = "wayland",
          .session_type = "wayland",
          .pixel_ratio = 2},
         HubFacts{.identity = std::nullopt, .release = 0x0302},
         "a\nb\n",
         "Vantor Studio 1.0\n"
         "Qt 6.4.2\n"
         "Platform: wayland, session type: wayland\n"
         "Device pixel ratio: 2\n"
         "Hub: identity none, firmware release V3 (0x0302)\n"
         "\n"
         "Log:\n"
         "a\nb\n"},
        {"small identification in four digits", x11, HubFacts{.identity = 0x00af, .release = 0x0400}, "a\n",
         "Vantor Studio 1.0\n"
         "Qt 6.4.2\n"
         "Platform: xcb, session type: x11\n"
         "Device pixel ratio: 1\n"
         "Hub: identity 00AF, firmware release V4 (0x0400)\n"
         "\n"
         "Log:\n"
         "a\n"},
        {"no hub, no session type, a fractional scale, nothing logged",
         {.version = "1.0",
          .qt_version = "6.4.2",
          .platform = "offscreen",
          .session_type = "",
          .pixel_ratio = 1.25},
         std::nullopt,
         "",
         "Vantor Studio 1.0\n"
         "Qt 6.4.2\n"
         "Platform: offscreen, session type: not set\n"
         "Device pixel ratio: 1.25\n"
         "Hub: no hub connected\n"
         "\n"
         "Log: empty\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DiagnosticsText(c.studio, c.hub, QString::fromUtf8(c.tail)).toStdString(), c.want);
    }
    // The started line takes three of the same facts and leaves out the session type and the pixel
    // ratio.
    EXPECT_EQ(StartedLine(x11), "studio started, version 1.0, Qt 6.4.2, platform xcb");
}

// What reached Qt's message handler while a test logged.
std::vector<std::string>* shown = nullptr;

// Qt takes a plain function pointer as its handler, so this can't capture a test's vector and
// writes through `shown` instead. That pointer must point to a live vector for as long as the
// handler is installed.
void Catch(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Indexed by QtMsgType, whose values don't follow severity: info was added last and is 4,
    // after fatal at 3.
    const char* names[] = {"debug", "warning", "critical", "fatal", "info"};
    shown->push_back(std::string(names[type]) + " " + context.category + " " + text.toStdString());
}

class DiagnosticsSinkTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { StartQtTests(); }

    // The sink, the filter rules and the environment variable belong to the whole process. Undoing
    // them here covers a test that a failed ASSERT ends early, so later tests don't log into this
    // one's folder.
    void TearDown() override
    {
        SetLogSink({});
        QLoggingCategory::setFilterRules({});
        qunsetenv("XDG_STATE_HOME");
    }

    QTemporaryDir state;
};

// Every category logs one line at every level, and two lists are compared in order: what Qt's
// handler caught, which depends on the rules, and what the file holds, which has the same
// expectation in each case.
TEST_F(DiagnosticsSinkTest, QtShowsWhatTheRulesAllowAndTheFileKeepsInfoAndUpWhateverTheySay)
{
    struct Case {
        const char* name;
        const char* rules;
        bool debug_wanted;
        std::function<bool(LogCategory, LogLevel)> shows;
    };
    // LogWanted is asked about a level without a category, so debug lines switched on for the read
    // alone are enough to make debug wanted, although the other categories' debug lines still stay
    // out of Qt's output.
    const Case cases[] = {
        {"no rules", "", false, [](LogCategory, LogLevel level) { return level != LogLevel::debug; }},
        {"the read's debug lines on", "vantor.read.debug=true", true,
         [](LogCategory category, LogLevel level) {
             return level != LogLevel::debug || category == LogCategory::read;
         }},
        {"all of them off", "vantor.*=false", false, [](LogCategory, LogLevel) { return false; }},
        {"the link's warnings off", "vantor.link.warning=false", false,
         [](LogCategory category, LogLevel level) {
             return level != LogLevel::debug && !(category == LogCategory::link && level == LogLevel::warning);
         }},
    };
    // Qt's own names for the levels, looked up by the LogLevel's number, so the order must match
    // that enum. An error arrives at Qt as "critical", while the file calls it by LogLevelName.
    const char* qt_level[] = {"debug", "info", "warning", "critical"};
    const LogLevel levels[] = {LogLevel::debug, LogLevel::info, LogLevel::warning, LogLevel::error};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case keeps the lines of an earlier case out of the file that is read
        // back below.
        const QString home = QDir(state.path()).filePath(QString::fromUtf8(c.name));
        qputenv("XDG_STATE_HOME", QFile::encodeName(home));
        QLoggingCategory::setFilterRules(QString::fromUtf8(c.rules));
        // Comes after the folder and the rules are set, so that this case's file lands under its
        // own home and LogWanted answers for this case's rules.
        InstallDiagnosticsLog();
        EXPECT_EQ(LogWanted(LogLevel::debug), c.debug_wanted);

        std::vector<std::string> caught;
        // Set before Catch is installed, since the handler dereferences it on the first message.
        shown = &caught;
        const QtMessageHandler previous = qInstallMessageHandler(Catch);
        std::vector<std::string> want_shown;
        std::vector<std::string> want_kept;
        for (const LogCategory category : kLogCategories) {
            for (const LogLevel level : levels) {
                const std::string name(LogCategoryName(category));
                const std::string text = std::string(LogLevelName(level)) + " line of " + name;
                // A warning of the link, for example, should reach Qt as "warning vantor.link
                // warning line of link" and the file as "warning [link] warning line of link".
                Log(category, level, text);
                if (c.shows(category, level))
                    want_shown.push_back(std::string(qt_level[static_cast<int>(level)]) + " vantor." + name + " " +
                                         text);
                // Holds even in the case that lets the read's debug lines through to Qt: the file
                // still leaves them out.
                if (level != LogLevel::debug)
                    want_kept.push_back(std::string(LogLevelName(level)) + " [" + name + "] " + text);
            }
        }
        // `caught` dies with this pass of the loop, so the handler that writes to it has to go
        // first.
        qInstallMessageHandler(previous);
        SetLogSink({});
        EXPECT_EQ(caught, want_shown);

        // Where the studio looks for it: its state folder, named after the program.
        QFile file(
            QDir(home).filePath(QCoreApplication::applicationName() + QStringLiteral("/vantor_studio.log")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        std::vector<std::string> kept;
        // The split leaves an empty piece after the last newline, which is skipped. Cutting after
        // the first space turns "2027-01-03T08:03:37.123Z info [link] studio started" into "info
        // [link] studio started".
        for (const QByteArray& line : written.split('\n')) {
            // Past the time stamp, whose form the core's tests check.
            if (!line.isEmpty())
                kept.push_back(line.mid(line.indexOf(' ') + 1).toStdString());
        }
        EXPECT_EQ(kept, want_kept);
        // The tail equals the whole file only while a case writes no more than kCopiedLogBytes. It
        // is read with the sink already removed.
        EXPECT_EQ(DiagnosticsLogTail(kCopiedLogBytes).toStdString(), written.toStdString());
    }
}

}  // namespace
