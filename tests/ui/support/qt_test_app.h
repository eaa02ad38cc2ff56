#pragma once
// The Qt set-up every widget test needs, done once per test program: the application
// object (offscreen or on X, as the test command chose), the studio's font names mapped
// onto the installed fonts, and the picture folder pointed at the pictures the build
// drew. Call it from SetUpTestSuite or at the start of a test; later calls do nothing.
#include <QCoreApplication>

#include <thread>

class QApplication;

QApplication& StartQtTests();

// Runs the UI thread's events until `condition` holds, spinning as a modal dialog's own
// loop would while other threads work; false when it never does.
template <typename Condition> bool SpinEventsUntil(Condition condition)
{
    for (long spin = 0; spin < 20'000'000; ++spin) {
        QCoreApplication::processEvents();
        if (condition())
            return true;
        std::this_thread::yield();
    }
    return false;
}
