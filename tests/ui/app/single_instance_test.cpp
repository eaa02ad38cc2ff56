// The newest instance asks the older one to quit, unless that one is in a firmware
// update. Driven with instance_helper, a program built for this test, in a runtime
// folder of each test's own, so no real studio is touched.
#include "ui/app/instance_hand_over.h"
#include "unique_program.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Beyond the hand-over's own waits for an answer and for the end of the older one.
constexpr int kDeadlineMs = 30000;

// The helper under a name of this run's; with `suffix`, another program.
QString Helper(const QString& suffix = {})
{
    static const QTemporaryDir folder;
    const QString copy = UniqueCopy(QStringLiteral(INSTANCE_HELPER), folder);
    const QString other = copy + suffix;
    if (!QFile::exists(other) && !QFile::copy(copy, other))
        return {};
    return other;
}

// Where an instance runs: its runtime folder and login session.
struct Where {
    QString runtime_folder;
    QString session = QStringLiteral("1");
};

class Instance {
public:
    // `args`: the helper's mode, and how long it waits for an answer.
    Instance(const QString& program, const QStringList& args, const Where& where)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), where.runtime_folder);
        environment.insert(QStringLiteral("XDG_SESSION_ID"), where.session);
        process_.setProcessEnvironment(environment);
        process_.start(program, args);
    }
    ~Instance()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    // The next line it prints; empty when none came by the deadline.
    QString NextLine()
    {
        const QDeadlineTimer deadline(kDeadlineMs);
        while (!process_.canReadLine() && !deadline.hasExpired() &&
               process_.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {}
        return QString::fromLocal8Bit(process_.readLine()).trimmed();
    }
    // Ended by itself, from its event loop, not by a signal.
    bool EndedCleanly()
    {
        return process_.waitForFinished(kDeadlineMs) && process_.exitStatus() == QProcess::NormalExit &&
            process_.exitCode() == 0;
    }
    QProcess& Process() { return process_; }

private:
    QProcess process_;
};
}  // namespace

TEST(SingleInstance, TheNewestInstanceEndsTheOlderOneAndTakesItsPlace)
{
    const QTemporaryDir runtime;
    const Where here{runtime.path()};
    Instance older(Helper(), {"older"}, here);
    ASSERT_EQ(older.NextLine(), "started");
    struct stat entry {};
    ASSERT_EQ(
        stat(QFile::encodeName(InstanceServerName(QFileInfo(Helper()).fileName(), getuid(), "1", runtime.path()))
                 .constData(),
             &entry),
        0);
    EXPECT_TRUE(S_ISSOCK(entry.st_mode));
    EXPECT_EQ(entry.st_mode & 077, 0u) << "no other user may ask the instance to quit";

    Instance newer(Helper(), {"older"}, here);
    EXPECT_EQ(newer.NextLine(), "started");
    EXPECT_EQ(older.NextLine(), "quit");
    EXPECT_TRUE(older.EndedCleanly());

    Instance newest(Helper(), {"newer"}, here);
    EXPECT_EQ(newest.NextLine(), "started");
    EXPECT_EQ(newer.NextLine(), "quit") << "the newer one listens on the name in the older one's place";
    EXPECT_TRUE(newer.EndedCleanly());
}

TEST(SingleInstance, AnInstanceInAFirmwareUpdateIsLeftRunning)
{
    const QTemporaryDir runtime;
    const Where here{runtime.path()};
    Instance older(Helper(), {"older-updating"}, here);
    ASSERT_EQ(older.NextLine(), "started");

    for (int newer = 0; newer < 2; ++newer) {
        SCOPED_TRACE(newer);
        Instance asking(Helper(), {"newer"}, here);
        EXPECT_EQ(asking.NextLine(), "refused");
        EXPECT_TRUE(asking.EndedCleanly());
        EXPECT_EQ(older.NextLine(), "raised") << "the update's window comes to the front for the refusal";
    }
    EXPECT_EQ(older.Process().state(), QProcess::Running);
}

// Nothing is sent while the firmware dialog only offers the update: the newest still wins.
TEST(SingleInstance, AnInstanceOfferingAFirmwareUpdateYields)
{
    const QTemporaryDir runtime;
    const Where here{runtime.path()};
    Instance older(Helper(), {"older-offering"}, here);
    ASSERT_EQ(older.NextLine(), "started");
    Instance newer(Helper(), {"newer"}, here);
    EXPECT_EQ(newer.NextLine(), "started");
    EXPECT_EQ(older.NextLine(), "quit");
    EXPECT_TRUE(older.EndedCleanly());
}

// Each waits for the other: the later one asks the earlier one, and both never listen.
TEST(SingleInstance, InstancesStartingAtTheSameMomentLeaveOneListening)
{
    const QTemporaryDir runtime;
    const Where here{runtime.path()};
    Instance first(Helper(), {"older"}, here);
    Instance second(Helper(), {"older"}, here);
    EXPECT_EQ(first.NextLine(), "started");
    EXPECT_EQ(second.NextLine(), "started");

    Instance last(Helper(), {"newer"}, here);
    EXPECT_EQ(last.NextLine(), "started");
    EXPECT_TRUE(first.EndedCleanly());
    EXPECT_TRUE(second.EndedCleanly());
}

// Gone without a chance to close its socket (SIGKILL), or hung: the name is taken over.
TEST(SingleInstance, AnOlderInstanceThatCannotAnswerBlocksNothing)
{
    const QTemporaryDir runtime;
    const Where here{runtime.path()};
    {
        Instance killed(Helper(), {"older"}, here);
        ASSERT_EQ(killed.NextLine(), "started");
        killed.Process().kill();
        killed.Process().waitForFinished();
    }
    ASSERT_TRUE(
        QFileInfo::exists(InstanceServerName(QFileInfo(Helper()).fileName(), getuid(), "1", runtime.path())));
    Instance after_killed(Helper(), {"older"}, here);
    EXPECT_EQ(after_killed.NextLine(), "started");

    Instance hung(Helper(), {"hung"}, here);
    EXPECT_EQ(hung.NextLine(), "started");
    EXPECT_EQ(after_killed.NextLine(), "quit");
    Instance after_hung(Helper(), {"older", "200"}, here);
    EXPECT_EQ(after_hung.NextLine(), "started");

    Instance newest(Helper(), {"newer"}, here);
    EXPECT_EQ(newest.NextLine(), "started");
    EXPECT_EQ(after_hung.NextLine(), "quit") << "it listens on the name the hung one held";
}

// Asked, the older one would refuse: it is in a firmware update.
TEST(SingleInstance, OnlyTheSameProgramUserAndSessionIsAsked)
{
    const QTemporaryDir runtime;
    const QTemporaryDir other_runtime;
    const Where here{runtime.path()};
    struct Case {
        const char* name;
        QString program;
        Where where;
    };
    const Case cases[] = {
        {"another program", Helper(QStringLiteral("_other")), here},
        {"another session", Helper(), {runtime.path(), QStringLiteral("2")}},
        {"another runtime folder", Helper(), {other_runtime.path()}},
    };
    Instance older(Helper(), {"older-updating"}, here);
    ASSERT_EQ(older.NextLine(), "started");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Instance elsewhere(c.program, {"newer"}, c.where);
        EXPECT_EQ(elsewhere.NextLine(), "started");
    }
    Instance same(Helper(), {"newer"}, here);
    EXPECT_EQ(same.NextLine(), "refused");
}

TEST(InstanceServerName, OneNamePerProgramUserAndSessionInTheRuntimeFolder)
{
    const QString name = InstanceServerName("vantor_studio", 1000, "3", "/run/user/1000");
    EXPECT_EQ(QFileInfo(name).path(), "/run/user/1000");
    struct Case {
        const char* name;
        QString program;
        uid_t uid;
        QString session;
        QString runtime_folder;
    };
    const Case others[] = {
        {"another program", "vantor_studio_demo", 1000, "3", "/run/user/1000"},
        {"another user", "vantor_studio", 1001, "3", "/run/user/1000"},
        {"another session", "vantor_studio", 1000, "4", "/run/user/1000"},
        {"no session", "vantor_studio", 1000, "", "/run/user/1000"},
        {"another runtime folder", "vantor_studio", 1000, "3", "/tmp/runtime"},
    };
    for (const Case& c : others) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(InstanceServerName(c.program, c.uid, c.session, c.runtime_folder), name);
    }
    EXPECT_EQ(QFileInfo(InstanceServerName("vantor_studio", 1000, "../3", "/run/user/1000")).path(),
              "/run/user/1000");
    EXPECT_EQ(QFileInfo(InstanceServerName("vantor_studio", 1000, "3", "")).path(), QDir::tempPath());
}
