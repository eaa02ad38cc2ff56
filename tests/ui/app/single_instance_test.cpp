// The newest instance wins, unless an older one is in a firmware transfer. Driven with
// instance_helper, a program built for this test, so no real studio is touched.
#include "unique_program.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QString Helper()
{
    static const QTemporaryDir folder;
    static const QString copy = UniqueCopy(QStringLiteral(INSTANCE_HELPER), folder);
    return copy;
}

// An older instance, running until told to stop.
class OlderInstance {
public:
    explicit OlderInstance(const QStringList& args)
    {
        process_.start(Helper(), args);
        started_ =
            process_.waitForStarted() && process_.waitForReadyRead() && process_.readLine().trimmed() == "ready";
    }
    ~OlderInstance()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.closeWriteChannel();
            process_.waitForFinished();
        }
    }
    bool Started() const { return started_; }
    qint64 Pid() const { return process_.processId(); }
    QProcess& Process() { return process_; }

private:
    QProcess process_;
    bool started_ = false;
};

// wait_ms: how long a held lock must stay held to count as a transfer.
QStringList RunTakeOver(const QString& lock_path, int wait_ms = 100)
{
    QProcess newer;
    newer.start(Helper(), {"take-over", lock_path, QString::number(wait_ms)});
    EXPECT_TRUE(newer.waitForFinished());
    EXPECT_EQ(newer.exitCode(), 0);
    return QString::fromLocal8Bit(newer.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}
}  // namespace

TEST(SingleInstance, TheNewestInstanceEndsTheOlderOne)
{
    QTemporaryDir folder;
    OlderInstance older({"wait"});
    ASSERT_TRUE(older.Started());

    const QStringList ended = RunTakeOver(folder.filePath("firmware.lock"));

    EXPECT_EQ(ended, QStringList{QString::number(older.Pid())});
    ASSERT_TRUE(older.Process().waitForFinished());
    EXPECT_EQ(older.Process().exitStatus(), QProcess::CrashExit);  // ended by a signal
}

TEST(SingleInstance, AnInstanceInAFirmwareTransferIsLeftRunning)
{
    QTemporaryDir folder;
    const QString lock = folder.filePath("firmware.lock");
    OlderInstance older({"hold-lock", lock});
    ASSERT_TRUE(older.Started());

    EXPECT_EQ(RunTakeOver(lock), QStringList{"refused"});
    EXPECT_EQ(older.Process().state(), QProcess::Running);
}

TEST(SingleInstance, AnInstanceStartingAtTheSameMomentIsNoTransfer)
{
    QTemporaryDir folder;
    const QString lock = folder.filePath("firmware.lock");
    // It holds the lock for a moment only, as a starting instance does while it ends others.
    OlderInstance starting({"hold-lock-briefly", lock});
    ASSERT_TRUE(starting.Started());

    EXPECT_NE(RunTakeOver(lock, 5000), QStringList{"refused"});
}

TEST(SingleInstance, ALockLeftByAnInstanceThatDiedBlocksNothing)
{
    QTemporaryDir folder;
    const QString lock = folder.filePath("firmware.lock");
    {
        OlderInstance older({"hold-lock", lock});
        ASSERT_TRUE(older.Started());
        older.Process().kill();  // no chance to remove its lock file
        older.Process().waitForFinished();
    }
    ASSERT_TRUE(QFile::exists(lock));
    EXPECT_EQ(RunTakeOver(lock), QStringList{});
}
