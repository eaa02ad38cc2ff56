// Measures the link worker inside the real main window (offscreen), against the
// simulated hub and, for the search, the studio's own hidapi transport:
//   - plug-in to screens refreshed, against the full read's lower bound,
//   - CPU of the whole process while searching and while the hub streams 100 reports/s,
//   - how old the live input on screen is at 100, 500 and 1000 reports/s.
// Usage: bench_link_worker [seconds per CPU figure, default 30]
#include "app/vantor_studio.h"
#include "controls/fonts.h"
#include "controls/my_label.h"
#include "controls/picture.h"
#include "device/clock.h"
#include "device/hid_monitor.h"
#include "device/hidapi_transport.h"
#include "device/vantor.h"
#include "image/flash.h"
#include "sim/sim_hub.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

SystemClock real_clock;

std::uint64_t NowUs() { return real_clock.NowUs(); }

void RunEventsFor(std::uint64_t ms)
{
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(ms), &loop, &QEventLoop::quit);
    loop.exec();
}

template <typename Condition>
bool RunEventsUntil(Condition condition, std::uint64_t limit_ms = 10000)
{
    const std::uint64_t end = NowUs() + limit_ms * 1000;
    while (!condition()) {
        if (NowUs() > end)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A fresh window on the transport in force; the link starts closed.
std::unique_ptr<VANTOR_STUDIO> NewWindow()
{
    vantor.Reset();
    ResetFlash();
    auto window = std::make_unique<VANTOR_STUDIO>();
    window->show();
    return window;
}

// Share of one core the whole process used over `seconds` of the window running.
double CpuShare(double seconds)
{
    const double cpu = CpuSeconds();
    const std::uint64_t start = NowUs();
    RunEventsFor(static_cast<std::uint64_t>(seconds * 1000));
    return (CpuSeconds() - cpu) / ((NowUs() - start) / 1e6);
}

// Time the full read needs when every step takes only what the hub and the pauses
// demand: run it on a clock that only moves when somebody waits.
double FullReadLowerBoundMs()
{
    ManualClock manual;
    SetClock(manual);
    SimHub hub;
    SetTransport(hub);
    vantor.Reset();
    ResetFlash();
    vantor.ReadInput();
    const std::uint64_t start = manual.NowUs();
    FullRead(vantor, flash);
    const double bound = (manual.NowUs() - start) / 1000.0;
    vantor.Reset();
    ResetTransport();
    ResetClock();
    return bound;
}

void PlugInToRefresh()
{
    const double bound = FullReadLowerBoundMs();
    SimHub hub;
    hub.Unplug();
    SetTransport(hub);
    auto window = NewWindow();
    std::uint64_t refreshed_us = 0;
    QObject::connect(window.get(), &VANTOR_STUDIO::ScreensRefreshed, [&] { refreshed_us = NowUs(); });

    std::vector<double> delays;
    for (int round = 0; round < 10; ++round) {
        RunEventsUntil([&] { return !vantor.opened && !window->panel_home.l[9]->isHidden(); });
        RunEventsFor(30);
        refreshed_us = 0;
        const std::uint64_t plugged_us = NowUs();
        hub.Replug();
        if (!RunEventsUntil([&] { return refreshed_us != 0; })) {
            std::printf("plug-in: no refresh within 10 s\n");
            return;
        }
        delays.push_back((refreshed_us - plugged_us) / 1000.0);
        hub.Unplug();
    }
    window.reset();
    ResetTransport();
    std::sort(delays.begin(), delays.end());
    std::printf("plug-in to screens refreshed (hub at one report per ms, 10 plug-ins):\n"
                "  full read lower bound %.1f ms, goal <= %.1f ms\n"
                "  median %.1f ms, worst %.1f ms (worst - bound = %.1f ms)\n",
                bound, bound + 30, delays[delays.size() / 2], delays.back(), delays.back() - bound);
}

void SearchCpu(double seconds)
{
    struct Case {
        const char* name;
        HidTransport& transport;
    };
    static HidapiTransport plain;
    const Case cases[] = {
        {"studio transport (hidraw monitor)", WatchedHidapi()},
        {"plain hidapi (lists every pass)", plain},
    };
    std::printf("CPU while searching (no hub; whole process, %.0f s each):\n", seconds);
    for (const Case& c : cases) {
        SetTransport(c.transport);
        auto window = NewWindow();
        RunEventsFor(200);
        std::printf("  %-36s %.3f%% of one core\n", c.name, 100 * CpuShare(seconds));
        window.reset();
    }
    ResetTransport();
}

void StreamCpu(double seconds)
{
    SimConfig config;
    config.live_period_ms = 10;
    config.live_demo = true;
    SimHub hub(config);
    SetTransport(hub);
    auto window = NewWindow();
    RunEventsUntil([&] { return vantor.opened.load() && !window->data_ready; });
    RunEventsFor(500);
    std::printf("CPU while the hub streams 100 reports/s (whole process, simulated hub included, %.0f s): "
                "%.3f%% of one core\n",
                seconds, 100 * CpuShare(seconds));
    window.reset();
    ResetTransport();
}

// The hub sends reports numbered in their first three lamp entries; each shown number
// tells which reports have reached the screen, and when. The feeder thread is the hub's
// clock: the simulated wire adds no frame pacing of its own, which at 1000/s would turn
// the feeder's sleep jitter into a backlog no real hub has.
void Staleness(int rate, double seconds)
{
    SimConfig config;
    config.live_period_ms = 0;
    config.report_interval_ms = 0;
    SimHub hub(config);
    SetTransport(hub);
    auto window = NewWindow();
    RunEventsUntil([&] { return vantor.opened.load() && !window->data_ready; });
    // The window's first paints and its see-through mask settle before the count starts.
    RunEventsFor(500);

    std::mutex mutex;
    std::vector<std::uint64_t> sent_us;
    std::vector<double> ages_ms;
    std::size_t shown = 0;
    QObject::connect(window.get(), &VANTOR_STUDIO::InputShown, [&](const LiveInput& input) {
        if (input[0] == 0 && input[1] == 0 && input[2] == 0)
            return;
        const std::size_t number = std::size_t(input[0]) | std::size_t(input[1]) << 8 | std::size_t(input[2]) << 16;
        const std::uint64_t now = NowUs();
        std::lock_guard lock(mutex);
        for (; shown < number && shown < sent_us.size(); ++shown)
            ages_ms.push_back((now - sent_us[shown]) / 1000.0);
    });

    std::atomic<bool> stop{false};
    std::thread feeder([&] {
        const std::uint64_t period_us = 1'000'000 / rate;
        std::uint64_t next = NowUs();
        for (std::size_t number = 1; !stop; ++number) {
            HidData_t report = SimLiveReport();
            report.payload[0] = static_cast<std::uint8_t>(number);
            report.payload[1] = static_cast<std::uint8_t>(number >> 8);
            report.payload[2] = static_cast<std::uint8_t>(number >> 16);
            {
                std::lock_guard lock(mutex);
                sent_us.push_back(NowUs());
            }
            hub.Inject(report);
            next += period_us;
            const std::uint64_t now = NowUs();
            if (next > now)
                real_clock.SleepUs(next - now);
        }
    });
    RunEventsFor(static_cast<std::uint64_t>(seconds * 1000));
    stop = true;
    feeder.join();
    window.reset();
    ResetTransport();

    std::lock_guard lock(mutex);
    // Reports still on their way at the end are not counted.
    std::sort(ages_ms.begin(), ages_ms.end());
    if (ages_ms.empty()) {
        std::printf("  %4d reports/s: nothing shown\n", rate);
        return;
    }
    std::printf("  %4d reports/s: %zu sent (%.0f/s), %zu shown; age when first on screen: median %.1f ms, "
                "p99 %.1f ms, worst %.1f ms; dropped by the input queue: %llu\n",
                rate, sent_us.size(), sent_us.size() / seconds, ages_ms.size(), ages_ms[ages_ms.size() / 2],
                ages_ms[ages_ms.size() * 99 / 100], ages_ms.back(), static_cast<unsigned long long>(hub.Dropped()));
}

}  // namespace

int main(int argc, char* argv[])
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 30.0;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    SetPictureFolder(QStringLiteral(PICTURES_DIR));

    PlugInToRefresh();
    SearchCpu(seconds);
    StreamCpu(seconds);
    std::printf("live input on screen (goal: never older than 30 ms; 5 s each):\n");
    for (int rate : {100, 500, 1000})
        Staleness(rate, 5);
    return 0;
}
