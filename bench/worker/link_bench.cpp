// Measures the link worker inside the real main window against the simulated hub and,
// for the search, the studio's own hidapi transport. The window is shown on an X server,
// where drawing costs what it costs on a desktop (the program re-runs itself under
// xvfb-run when no X display is set):
//   - plug-in to screens refreshed, against the full read's lower bound,
//   - CPU of the studio's threads while searching and while the hub streams 100
//     reports/s, from the scheduler's per-thread accounting; the thread that plays the
//     hub is left out. The engine speed, steady or changing with every report, lights
//     the settings panel's RPM strip from the hub's map. The floor, a bare read loop,
//     is measured before and after the studio,
//   - how old the live input on screen is at 100, 500 and 1000 reports/s, as measured
//     and less the times the whole machine stood still (a probe thread tells them).
// Usage: bench_link_worker [seconds per CPU figure, default 30] [part ...]
//   parts: plug-in, search, stream, age (default: all)
#include "bench/figures.h"
#include "bench/pause_probe.h"
#include "core/device/clock.h"
#include "core/device/hid_monitor.h"
#include "core/device/hidapi_transport.h"
#include "core/device/vantor.h"
#include "core/image/flash.h"
#include "sim/sim_hub.h"
#include "ui/app/vantor_studio.h"
#include "ui/controls/fonts.h"
#include "ui/controls/my_label.h"
#include "ui/controls/picture.h"
#include "ui/window/qt_runtime.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <pthread.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

SystemClock real_clock;

std::uint64_t NowUs()
{
    return real_clock.NowUs();
}

void RunEventsFor(std::uint64_t ms)
{
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(ms), &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop as the studio does, sleeping between events (a loop that polls
// would take a core from the worker), and looks at `condition` after each event and
// at least every millisecond.
template <typename Condition> bool RunEventsUntil(Condition condition, std::uint64_t limit_ms = 10000)
{
    const std::uint64_t end = NowUs() + limit_ms * 1000;
    QTimer look;
    look.start(1);
    while (!condition()) {
        if (NowUs() > end)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Counts the paints of one window: each a pass of Qt's repaint over what changed since.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* window) { window->installEventFilter(this); }
    std::size_t Count() const { return count_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count_ += event->type() == QEvent::UpdateRequest;
        return false;
    }

private:
    std::size_t count_ = 0;
};

// Threads of this process that belong to the benchmark (the hub, a probe), left out of
// the studio's CPU.
std::mutex bench_threads_mutex;
std::set<pid_t> bench_threads;

// The calling thread belongs to the benchmark from now until it ends; it is named
// `name`, so a profile tells it from the studio's.
class BenchThread {
public:
    explicit BenchThread(const char* name) : tid_(gettid())
    {
        pthread_setname_np(pthread_self(), name);
        std::lock_guard lock(bench_threads_mutex);
        bench_threads.insert(tid_);
    }
    ~BenchThread()
    {
        std::lock_guard lock(bench_threads_mutex);
        bench_threads.erase(tid_);
    }
    BenchThread(const BenchThread&) = delete;
    BenchThread& operator=(const BenchThread&) = delete;

private:
    pid_t tid_;
};

// What each of the studio's threads (every thread of the process but the hub's) used so
// far, as the scheduler counts it: nanoseconds on a CPU (/proc/self/task/*/schedstat,
// first field; exact, where the tick-sampled getrusage is too coarse for a share of
// 1 %) and times it went to sleep and was woken again.
struct StudioUse {
    std::string name;
    std::uint64_t cpu_ns = 0;
    std::uint64_t wakeups = 0;
};

std::map<pid_t, StudioUse> StudioUseSoFar()
{
    std::lock_guard lock(bench_threads_mutex);
    std::map<pid_t, StudioUse> threads;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        const auto tid = static_cast<pid_t>(std::stol(task.path().filename().string()));
        if (bench_threads.count(tid))
            continue;
        StudioUse use;
        std::getline(std::ifstream(task.path() / "comm"), use.name);
        std::ifstream schedstat(task.path() / "schedstat");
        if (!(schedstat >> use.cpu_ns))
            continue;
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);) {
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
                use.wakeups = std::stoull(line.substr(line.find(':') + 1));
        }
        threads[tid] = use;
    }
    return threads;
}

// What the studio's threads used from `before` to `after`, in all and by thread name; a
// thread that ended in between is left out, one that started counts from nothing.
struct StudioUseSplit {
    StudioUse all;
    std::map<std::string, StudioUse> by_name;
};

StudioUseSplit StudioUseBetween(const std::map<pid_t, StudioUse>& before, const std::map<pid_t, StudioUse>& after)
{
    StudioUseSplit used;
    for (const auto& [tid, now] : after) {
        const auto then = before.find(tid);
        const StudioUse start = then == before.end() ? StudioUse{} : then->second;
        for (StudioUse* sum : {&used.all, &used.by_name[now.name]}) {
            sum->cpu_ns += now.cpu_ns - start.cpu_ns;
            sum->wakeups += now.wakeups - start.wakeups;
        }
    }
    return used;
}

// Median and worst of some runs of one figure.
struct Spread {
    double median;
    double worst;
};

Spread MedianAndWorst(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.back()};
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

// Share of one core the studio's threads used over `seconds` of the window running, and
// their wakeups per second, in all and by thread name.
struct CpuUse {
    double share;
    double wakeups_per_s;
    std::map<std::string, CpuUse> by_name;
};

CpuUse CpuShare(double seconds)
{
    const auto before = StudioUseSoFar();
    const std::uint64_t start = NowUs();
    RunEventsFor(static_cast<std::uint64_t>(seconds * 1000));
    const StudioUseSplit used = StudioUseBetween(before, StudioUseSoFar());
    const double took_us = static_cast<double>(NowUs() - start);
    const auto of = [took_us](const StudioUse& use) {
        return CpuUse{use.cpu_ns / 1e3 / took_us, use.wakeups * 1e6 / took_us, {}};
    };
    CpuUse share = of(used.all);
    for (const auto& [name, use] : used.by_name)
        share.by_name[name] = of(use);
    return share;
}

// CPU figures are taken in three windows of a third of the time each: the median and
// worst share (in %), the median wakeups per second, and where the median window's
// share went, by thread.
constexpr int kCpuWindows = 3;

struct CpuSpread {
    Spread share;
    double wakeups_per_s;
    std::string by_thread;
};

// What the studio's threads used in each window of a third of `seconds`, in turn.
std::vector<CpuUse> CpuWindows(double seconds)
{
    std::vector<CpuUse> uses;
    for (int window = 0; window < kCpuWindows; ++window)
        uses.push_back(CpuShare(seconds / kCpuWindows));
    return uses;
}

Spread SharesOf(const std::vector<CpuUse>& uses)
{
    std::vector<double> shares;
    for (const CpuUse& use : uses)
        shares.push_back(100 * use.share);
    return MedianAndWorst(shares);
}

CpuSpread CpuShares(double seconds)
{
    std::vector<CpuUse> uses = CpuWindows(seconds);
    std::vector<double> wakeups;
    for (const CpuUse& use : uses)
        wakeups.push_back(use.wakeups_per_s);
    const Spread shares = SharesOf(uses);
    std::sort(uses.begin(), uses.end(), [](const CpuUse& a, const CpuUse& b) { return a.share < b.share; });
    std::string by_thread;
    for (const auto& [name, use] : uses[uses.size() / 2].by_name) {
        if (use.share < 0.0001)
            continue;
        char part[96];
        std::snprintf(part, sizeof part, "%s%s %.3f%% (%.0f/s)", by_thread.empty() ? "" : ", ", name.c_str(),
                      100 * use.share, use.wakeups_per_s);
        by_thread += part;
    }
    return {shares, MedianAndWorst(wakeups).median, by_thread};
}

// Time the full read needs when every step takes only what the hub and the pauses
// demand: run it on a clock that only moves when somebody waits.
double FullReadLowerBoundMs()
{
    ManualClock manual;
    SetClock(manual);
    SimHub hub;
    vantor.UseTransport(hub);
    vantor.Reset();
    ResetFlash();
    vantor.ReadInput();
    const std::uint64_t start = manual.NowUs();
    FullRead(vantor, flash);
    const double bound = (manual.NowUs() - start) / 1000.0;
    vantor.Reset();
    vantor.UseTransport(SystemHidapi());
    ResetClock();
    return bound;
}

void PlugInToRefresh()
{
    const double bound = FullReadLowerBoundMs();
    SimHub hub;
    hub.Unplug();
    vantor.UseTransport(hub);
    auto window = NewWindow();
    std::uint64_t refreshed_us = 0;
    QObject::connect(window.get(), &VANTOR_STUDIO::ScreensRefreshed, [&] { refreshed_us = NowUs(); });

    // Where the time goes: from the plug-in to the first request (the search's pace),
    // the full read on the wire, and from its last report to the refresh (the hand-over
    // to the UI thread).
    std::vector<double> delays, found, on_wire, handed_over;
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
        const auto received = hub.Received();
        hub.ClearReceived();
        if (!received.empty()) {
            const double plugged_ms = plugged_us / 1000.0;
            const double first_ms = static_cast<double>(received.front().at_ms);
            const double last_ms = static_cast<double>(received.back().at_ms);
            found.push_back(first_ms - plugged_ms);
            on_wire.push_back(last_ms - first_ms);
            handed_over.push_back(refreshed_us / 1000.0 - last_ms);
        }
    }
    window.reset();
    vantor.UseTransport(SystemHidapi());
    const Spread total = MedianAndWorst(delays);
    std::printf("plug-in to screens refreshed (hub at one report per ms, 10 plug-ins):\n"
                "  full read lower bound %.1f ms, goal <= %.1f ms\n"
                "  median %.1f ms, worst %.1f ms (worst - bound = %.1f ms)\n",
                bound, bound + 30, total.median, total.worst, total.worst - bound);
    if (found.empty())
        return;
    const Spread search = MedianAndWorst(found), wire = MedianAndWorst(on_wire), ui = MedianAndWorst(handed_over);
    std::printf("  median, worst: hub found %.1f, %.1f ms; requests on the wire %.1f, %.1f ms; "
                "last report to refresh %.1f, %.1f ms\n",
                search.median, search.worst, wire.median, wire.worst, ui.median, ui.worst);
}

void SearchCpu(double seconds)
{
    struct Case {
        const char* name;
        HidTransport& transport;
    };
    static HidapiTransport plain;
    // A hub that is listed but fails to open (a stale node, an I/O error), behind the
    // studio's hidraw monitor: each failed open has the device list taken again.
    SimConfig config;
    config.open_fault = SimOpenFault::broken;
    SimHub broken(config);
    static HidMonitor monitor;
    WatchedTransport watched_broken(
        broken, [] { return monitor.Changed(); }, [](std::uint32_t max_ms) { monitor.Wait(max_ms); });
    const Case cases[] = {
        {"studio transport (hidraw monitor)", WatchedHidapi()},
        {"plain hidapi (lists every pass)", plain},
        {"hub listed, failing to open", watched_broken},
    };
    std::printf("CPU while searching (studio's threads, %.0f s each; median, worst of %d windows):\n", seconds,
                kCpuWindows);
    for (const Case& c : cases) {
        vantor.UseTransport(c.transport);
        auto window = NewWindow();
        RunEventsFor(200);
        const CpuSpread use = CpuShares(seconds);
        std::printf("  %-36s %.3f%%, %.3f%% of one core; %.0f wakeups/s\n", c.name, use.share.median,
                    use.share.worst, use.wakeups_per_s);
        window.reset();
    }
    std::printf("  (failing hub: %llu opens tried, about one per %.1f ms)\n",
                static_cast<unsigned long long>(broken.OpenAttempts()), seconds * 1000 / broken.OpenAttempts());
    vantor.UseTransport(SystemHidapi());
}

// The hub's own thread: makes a live input report `rate` times a second until `stop`,
// pressing another key and lighting other lamps every `change_every` reports, with the
// engine speed steady or moving with every report, and has `send(number, report)` put
// it on the wire.
template <typename Send>
std::thread StreamFrom(int rate, int change_every, bool speed_moves, std::atomic<bool>& stop, Send send)
{
    return std::thread([rate, change_every, speed_moves, &stop, send] {
        const BenchThread hub("bench hub");
        const std::uint64_t period_us = 1'000'000 / rate;
        std::uint64_t next = NowUs();
        for (std::size_t number = 1; !stop; ++number) {
            HidData_t report = SimLiveReport();
            const std::size_t step = number / change_every;
            std::memset(report.payload, 0, kLampEntries + 2);
            report.payload[step % kLampEntries] = 1;
            report.payload[kKeysLowEntry + step % 2] = static_cast<std::uint8_t>(1u << (step / 2 % 7));
            if (speed_moves) {
                const std::size_t rpm = 1000 + number * 37 % 7000;
                report.payload[kRpmLowEntry] = static_cast<std::uint8_t>(rpm);
                report.payload[kRpmHighEntry] = static_cast<std::uint8_t>(rpm >> 8);
            }
            send(number, report);
            next += period_us;
            const std::uint64_t now = NowUs();
            if (next > now)
                real_clock.SleepUs(next - now);
        }
    });
}

// The least a reader can do: take what the hub queued, pause, and nothing else; its
// windows of `seconds` in all.
std::vector<CpuUse> BareLoop(double seconds)
{
    SimConfig config;
    config.live_period_ms = 0;
    SimHub hub(config);
    vantor.UseTransport(hub);
    std::atomic<bool> stop{false};
    std::thread feeder =
        StreamFrom(100, 10, true, stop, [&](std::size_t, const HidData_t& report) { hub.Inject(report); });
    vantor.Reset();
    std::thread reader([&] {
        while (!stop) {
            vantor.ReadInputQueued(0);
            real_clock.SleepMs(kLoopPauseMs);
        }
    });
    const std::vector<CpuUse> uses = CpuWindows(seconds);
    {
        const auto lease = vantor.TakeHub();
        stop = true;
        reader.join();
    }
    feeder.join();
    vantor.Reset();
    vantor.UseTransport(SystemHidapi());
    return uses;
}

// The studio's share while a hub streams; the first line is the goal's case.
void StreamCpu(double seconds)
{
    std::printf("CPU while the hub streams 100 reports/s, keys and lamps changing 10 times/s (studio's threads, "
                "%.0f s each; median, worst of %d windows):\n",
                seconds, kCpuWindows);
    // The bare loop is measured on both sides of the studio, so that a machine that
    // slows down or speeds up while the studio runs moves the floor with it.
    const std::vector<CpuUse> bare_before = BareLoop(seconds / 2);
    CpuSpread moving{};
    for (const bool speed_moves : {false, true}) {
        SimConfig config;
        config.live_period_ms = 0;
        SimHub hub(config);
        vantor.UseTransport(hub);
        std::atomic<bool> stop{false};
        std::thread feeder = StreamFrom(100, 10, speed_moves, stop,
                                        [&](std::size_t, const HidData_t& report) { hub.Inject(report); });
        auto window = NewWindow();
        RunEventsUntil([&] { return vantor.opened.load() && !window->data_ready; });
        RunEventsFor(500);
        // What the UI thread is asked to do: views handed on, and the window's paints.
        PaintCount paints(window.get());
        std::size_t views = 0;
        QObject::connect(window.get(), &VANTOR_STUDIO::InputShown, [&views] { ++views; });
        const std::uint64_t start = NowUs();
        const CpuSpread studio = CpuShares(seconds);
        const double took_s = (NowUs() - start) / 1e6;
        window.reset();
        stop = true;
        feeder.join();
        vantor.UseTransport(SystemHidapi());
        std::printf("  %-46s %.3f%%, %.3f%% of one core, %.0f wakeups/s%s\n"
                    "    %.1f views and %.1f paints a second; by thread: %s\n",
                    speed_moves ? "engine speed changing with every report" : "engine speed steady",
                    studio.share.median, studio.share.worst, studio.wakeups_per_s,
                    speed_moves ? " (goal < 1.5%)" : "", views / took_s, paints.Count() / took_s,
                    studio.by_thread.c_str());
        if (speed_moves)
            moving = studio;
    }

    std::vector<CpuUse> bare = bare_before;
    const std::vector<CpuUse> bare_after = BareLoop(seconds / 2);
    bare.insert(bare.end(), bare_after.begin(), bare_after.end());
    const Spread least = SharesOf(bare);
    std::printf("  %-46s %.3f%%, %.3f%% of one core (%d windows before the studio, %d after)\n",
                "a bare loop that only reads, for comparison", least.median, least.worst, kCpuWindows,
                kCpuWindows);
    std::printf("  engine speed changing / bare loop: %.2f median, %.2f worst against worst (goal: <= 4)\n",
                moving.share.median / least.median, moving.share.worst / least.worst);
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
    vantor.UseTransport(hub);
    auto window = NewWindow();
    RunEventsUntil([&] { return vantor.opened.load() && !window->data_ready; });
    // The window's first paints and its see-through mask settle before the count starts.
    RunEventsFor(500);

    std::mutex mutex;
    std::vector<std::uint64_t> sent_us;
    // When each report was first on screen.
    std::vector<std::uint64_t> shown_us;
    QObject::connect(window.get(), &VANTOR_STUDIO::InputShown, [&](const LiveView& view) {
        // The report's number rides in the first three lamps, which the view keeps as sent.
        const auto& lamps = view.keypad.led_data;
        if (lamps[0] == 0 && lamps[1] == 0 && lamps[2] == 0)
            return;
        const std::size_t number =
            std::size_t(lamps[0]) | std::size_t(lamps[1]) << 8 | std::size_t(lamps[2]) << 16;
        std::lock_guard lock(mutex);
        const std::uint64_t now = NowUs();
        while (shown_us.size() < number && shown_us.size() < sent_us.size())
            shown_us.push_back(now);
    });

    PauseProbe probe;
    std::atomic<bool> stop{false};
    std::thread feeder = StreamFrom(rate, 10, true, stop, [&](std::size_t number, HidData_t report) {
        report.payload[0] = static_cast<std::uint8_t>(number);
        report.payload[1] = static_cast<std::uint8_t>(number >> 8);
        report.payload[2] = static_cast<std::uint8_t>(number >> 16);
        // Timed once it is on the wire, and under the lock the screen's side takes, so a
        // report shown before its time is noted waits for it.
        std::lock_guard lock(mutex);
        hub.Inject(report);
        sent_us.push_back(NowUs());
    });
    RunEventsFor(static_cast<std::uint64_t>(seconds * 1000));
    stop = true;
    feeder.join();
    window.reset();
    vantor.UseTransport(SystemHidapi());
    const std::vector<MachinePause> pauses = probe.Pauses();

    std::lock_guard lock(mutex);
    // Reports still on their way at the end are not counted.
    if (shown_us.empty()) {
        std::printf("  %4d reports/s: nothing shown\n", rate);
        return;
    }
    std::vector<double> ages_ms, running_ms;
    for (std::size_t i = 0; i < shown_us.size(); ++i) {
        ages_ms.push_back((shown_us[i] - sent_us[i]) / 1000.0);
        running_ms.push_back(RunningMs(sent_us[i], shown_us[i], pauses));
    }
    const Figures age = Summary(ages_ms), running = Summary(running_ms);
    std::printf("  %4d reports/s: %zu sent (%.0f/s), %zu shown, %llu dropped by the input queue\n"
                "    age when first on screen: median %.1f ms, p99 %.1f ms, worst %.1f ms\n"
                "    the machine stood still %zu times (longest %.1f ms); age less those pauses: "
                "median %.1f ms, p99 %.1f ms, worst %.1f ms\n",
                rate, sent_us.size(), sent_us.size() / seconds, shown_us.size(),
                static_cast<unsigned long long>(hub.Dropped()), age.median, age.p99, age.worst, pauses.size(),
                LongestMs(pauses), running.median, running.p99, running.worst);
}

}  // namespace

int main(int argc, char* argv[])
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (!std::getenv("DISPLAY")) {
        std::vector<char*> args{const_cast<char*>("xvfb-run"), const_cast<char*>("-a"), const_cast<char*>("-s"),
                                const_cast<char*>("-screen 0 1600x1200x24")};
        args.insert(args.end(), argv, argv + argc);
        args.push_back(nullptr);
        execvp("xvfb-run", args.data());
        std::printf("link worker: xvfb-run not found\n");
        return 1;
    }
    const double seconds = argc > 1 ? std::atof(argv[1]) : 30.0;
    qputenv("QT_QPA_PLATFORM", "xcb");
    TuneQtForLiveViews();
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    SetPictureFolder(QStringLiteral(PICTURES_DIR));

    const std::set<std::string> parts(argv + std::min(argc, 2), argv + argc);
    const auto wanted = [&](const char* part) { return parts.empty() || parts.count(part); };
    if (wanted("plug-in"))
        PlugInToRefresh();
    if (wanted("search"))
        SearchCpu(seconds);
    if (wanted("stream"))
        StreamCpu(seconds);
    if (wanted("age")) {
        std::printf("live input on screen (goal: never older than 30 ms; 5 s each):\n");
        for (int rate : {100, 500, 1000})
            Staleness(rate, 5);
    }
    return 0;
}
