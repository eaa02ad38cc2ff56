#pragma once
// For the programs the cold start benchmark starts: once the paint under way has reached
// the screen, prints the monotonic time in microseconds and quits.
#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>

inline void ReportFirstPaintAndQuit()
{
    QTimer::singleShot(0, [] {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("%lld\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
}
