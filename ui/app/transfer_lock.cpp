#include "ui/app/transfer_lock.h"

#include "core/app/instances.h"

#include <QDir>
#include <QStandardPaths>

namespace {
// A transfer lasts well beyond any fixed age, so only a dead holder makes a lock stale.
void Configure(QLockFile& file)
{
    file.setStaleLockTime(0);
}
}  // namespace

QString FirmwareTransferLockPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QString::fromStdString(OwnProcessName()) + QStringLiteral("-firmware.lock"));
}

FirmwareTransferLock::FirmwareTransferLock() : FirmwareTransferLock(FirmwareTransferLockPath())
{}

FirmwareTransferLock::FirmwareTransferLock(const QString& path) : file_(path)
{
    Configure(file_);
    // A starting instance holds the lock only for the instant it takes to end others;
    // a short wait rides that out.
    held_ = file_.tryLock(2000);
}

TakeOverResult TakeOver(const QString& lock_path, const std::function<void()>& end_others, int wait_ms)
{
    QLockFile gate(lock_path);
    Configure(gate);
    // Only a lock held by a live instance stops the take-over; a lock that cannot be
    // made at all (no writable runtime folder) protects nothing and blocks nothing.
    if (!gate.tryLock(wait_ms) && gate.error() == QLockFile::LockFailedError)
        return TakeOverResult::OtherIsUpdating;
    end_others();
    return TakeOverResult::Started;
}
