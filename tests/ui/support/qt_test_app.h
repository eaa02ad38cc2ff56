#pragma once
// The Qt set-up every widget test needs, done once per test program: the application
// object (offscreen or on X, as the test command chose), the studio's font names mapped
// onto the installed fonts, and the picture folder pointed at the pictures the build
// drew. Call it from SetUpTestSuite or at the start of a test; later calls do nothing.
#include <QCoreApplication>
#include <QString>

#include <chrono>
#include <thread>

#include "ui/controls/language.h"

class QApplication;

QApplication& StartQtTests();

// Runs the UI thread's events until `condition` holds, spinning as a modal dialog's own
// loop would while other threads work; false when it never does within `limit` of real
// time, which only ends a test that would otherwise hang.
template <typename Condition>
bool SpinEventsUntil(Condition condition, std::chrono::seconds limit = std::chrono::seconds(60))
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        QCoreApplication::processEvents();
        if (condition())
            return true;
        std::this_thread::yield();
    }
    return false;
}

// What `words` (a callable returning a QString) says in the Chinese studio; the studio
// speaks English again afterwards.
template <typename Words> QString InChinese(Words words)
{
    SetLanguage(Language::kChinese);
    const QString text = words();
    SetLanguage(Language::kEnglish);
    return text;
}
