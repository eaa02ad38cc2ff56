// Stands in for a studio instance in the single-instance test, so that no real studio
// is ever started or ended by a test run. Modes:
//   wait                 prints "ready", then waits for its stdin to close
//   hold-lock <path>     holds the firmware transfer lock at <path>, prints "ready", waits
//   hold-lock-briefly <path>
//                        holds that lock for a moment only, as a starting instance does
//   take-over <path> <ms>
//                        applies the entry's rule with the lock at <path> (a lock held
//                        for <ms> counts as a transfer) and prints the ids it ended, or
//                        "refused" when another instance is updating
#include "core/app/instances.h"
#include "ui/app/transfer_lock.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {
void WaitForStdinToClose()
{
    std::puts("ready");
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) {}
}
}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "wait") {
        WaitForStdinToClose();
        return 0;
    }
    if (mode == "hold-lock" && argc > 2) {
        FirmwareTransferLock lock(QString::fromLocal8Bit(argv[2]));
        if (!lock.Held())
            return 2;
        WaitForStdinToClose();
        return 0;
    }
    if (mode == "hold-lock-briefly" && argc > 2) {
        FirmwareTransferLock lock(QString::fromLocal8Bit(argv[2]));
        if (!lock.Held())
            return 2;
        std::puts("ready");
        std::fflush(stdout);
        QThread::msleep(200);
        return 0;
    }
    if (mode == "take-over" && argc > 3) {
        std::vector<pid_t> ended;
        const TakeOverResult result = TakeOver(
            QString::fromLocal8Bit(argv[2]), [&] { ended = EndOtherInstances(); }, std::atoi(argv[3]));
        if (result == TakeOverResult::OtherIsUpdating) {
            std::puts("refused");
            return 0;
        }
        for (pid_t pid : ended)
            std::printf("%d\n", static_cast<int>(pid));
        return 0;
    }
    return 2;
}
