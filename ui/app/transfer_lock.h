#pragma once
// Ending an instance in the middle of a firmware transfer can leave the hub without
// working firmware. So an instance holds a lock file for the whole transfer, and a
// newer instance that finds the lock held gives way instead of ending the older one.
#include <QLockFile>
#include <QString>
#include <functional>

// The lock of this program for this user, in the user's runtime folder.
QString FirmwareTransferLockPath();

// Holds the transfer lock from construction to destruction. Create one before the
// first block of a transfer goes out and keep it until the hub runs the new firmware:
//     FirmwareTransferLock lock;
// Go ahead with the transfer even when Held() is false (an unwritable runtime folder):
// only the protection against a newer instance is lost, and a hub left half-updated
// is worse.
class FirmwareTransferLock {
public:
    FirmwareTransferLock();
    explicit FirmwareTransferLock(const QString& path);
    FirmwareTransferLock(const FirmwareTransferLock&) = delete;
    FirmwareTransferLock& operator=(const FirmwareTransferLock&) = delete;

    bool Held() const { return held_; }

private:
    QLockFile file_;
    bool held_ = false;
};

enum class TakeOverResult { Started, OtherIsUpdating };

// The entry's instance rule: unless another instance holds the transfer lock at
// lock_path, calls end_others. The lock is held while end_others runs, so an older
// instance cannot begin a transfer between the check and its end. An instance starting
// at the same moment holds the lock only that long, so the lock counts as a transfer
// only once it has stayed held for wait_ms.
TakeOverResult TakeOver(const QString& lock_path, const std::function<void()>& end_others, int wait_ms = 2000);
