// Measures a brightness drag in the real main window (offscreen) against the simulated
// hub while the link worker reads its live input at 100 reports/s, keys and lamps
// changing: the time from a pointer move reaching the UI thread's queue to the end of
// the handler that wrote its 18/3 report to the hub. The move waits behind whatever the
// UI thread is doing (live input, repaints), as a real one does.
// Then, the same way, Ctrl+Z and Ctrl+Shift+Z on a colour edit: from the shortcut's call
// reaching the UI thread's queue to its 18/22 report written (goal: p99 at most 5 ms).
// Usage: bench_brightness_drag [moves per run, default 1000]
#include "bench/figures.h"
#include "core/device/clock.h"
#include "core/device/command_items.h"
#include "core/device/hidapi_transport.h"
#include "core/device/vantor.h"
#include "core/image/flash.h"
#include "sim/sim_hub.h"
#include "ui/app/vantor_studio.h"
#include "ui/controls/fonts.h"
#include "ui/controls/my_label.h"
#include "ui/controls/picture.h"

#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

namespace {

SystemClock real_clock;

std::uint64_t NowUs()
{
    return real_clock.NowUs();
}

void RunEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

template <typename Condition> bool RunEventsUntil(Condition condition, std::uint64_t limit_ms = 10000)
{
    const std::uint64_t end = NowUs() + limit_ms * 1000;
    while (!condition()) {
        if (NowUs() > end)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

long BrightnessWrites(const SimHub& hub)
{
    long count = 0;
    for (const SimReceived& received : hub.Received())
        count += received.report.command == kWrite && received.report.subcommand == item::kBrightness;
    return count;
}

// Notes when the knob receives a pointer move, before any handler runs.
class Delivery : public QObject {
public:
    std::uint64_t at_us = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove)
            at_us = NowUs();
        return false;
    }
};

SimConfig StreamingHub()
{
    SimConfig config;
    config.live_period_ms = 10;
    config.live_demo = true;
    return config;
}

// The studio on `hub`, once it has read the hub and settled.
std::unique_ptr<VANTOR_STUDIO> OpenStudio(SimHub& hub)
{
    vantor.UseTransport(hub);
    vantor.Reset();
    ResetFlash();
    auto window = std::make_unique<VANTOR_STUDIO>();
    window->show();
    int refreshes = 0;
    QObject::connect(window.get(), &VANTOR_STUDIO::ScreensRefreshed, [&] { ++refreshes; });
    if (!RunEventsUntil([&] { return refreshes > 0; })) {
        std::printf("  the hub was never read\n");
        std::exit(1);
    }
    RunEventsFor(500);
    return window;
}

struct RunFigures {
    Figures total;
    Figures queued;   // posted until delivered to the knob
    Figures handled;  // delivered until the report is written
};

RunFigures Run(int moves, unsigned seed)
{
    SimHub hub(StreamingHub());
    auto window = OpenStudio(hub);

    MyLabel* knob = window->setting_panel.led_brightness.back_slider;
    std::uint64_t handled_us = 0;
    Delivery delivery;
    knob->installEventFilter(&delivery);
    // Connected after the panel's own handler, so it runs once the report is written.
    QObject::connect(knob, &MyLabel::MouseMove, [&] { handled_us = NowUs(); });
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, at, knob->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(knob, &event);
    };
    send(QEvent::MouseButtonPress, {4, 7}, Qt::LeftButton, Qt::LeftButton);
    hub.ClearReceived();

    std::mt19937 random(seed);
    std::uniform_int_distribution<int> pause_ms(1, 9);
    std::uniform_int_distribution<int> track_x(-20, 300);
    std::vector<double> latencies_ms, queued_ms, handled_ms;
    for (int move = 0; move < moves; ++move) {
        RunEventsFor(pause_ms(random));
        const QPoint at(track_x(random) - knob->x(), 7);
        handled_us = 0;
        const std::uint64_t posted_us = NowUs();
        auto* event = new QMouseEvent(QEvent::MouseMove, at, knob->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                                      Qt::NoModifier);
        QCoreApplication::postEvent(knob, event);
        RunEventsUntil([&] { return handled_us != 0; });
        latencies_ms.push_back((handled_us - posted_us) / 1000.0);
        queued_ms.push_back((delivery.at_us - posted_us) / 1000.0);
        handled_ms.push_back((handled_us - delivery.at_us) / 1000.0);
    }
    send(QEvent::MouseButtonRelease, {4, 7}, Qt::LeftButton, Qt::NoButton);
    const long writes = BrightnessWrites(hub);
    if (writes != moves)
        std::printf("  %ld brightness reports for %d moves\n", writes, moves);
    window.reset();
    vantor.UseTransport(SystemHidapi());

    return {Summary(latencies_ms), Summary(queued_ms), Summary(handled_ms)};
}

// Undo and redo in turn of one colour edit, each called as the shortcut calls it.
Figures UndoRun(int presses, unsigned seed)
{
    SimHub hub(StreamingHub());
    auto window = OpenStudio(hub);
    window->edits.SetLedColour(13, 0, {120, 100, 100});
    window->edits.SetLedColour(13, 0, {240, 100, 100});
    std::uint64_t handled_us = 0;
    // Called once the step has been played and its report written.
    const auto show = window->history.changed;
    window->history.changed = [&] {
        handled_us = NowUs();
        show();
    };
    hub.ClearReceived();

    std::mt19937 random(seed);
    std::uniform_int_distribution<int> pause_ms(1, 9);
    std::vector<double> latencies_ms;
    for (int press = 0; press < presses; ++press) {
        RunEventsFor(pause_ms(random));
        handled_us = 0;
        const std::uint64_t posted_us = NowUs();
        QMetaObject::invokeMethod(
            window.get(), [&, undo = press % 2 == 0] { undo ? window->UndoStep() : window->RedoStep(); },
            Qt::QueuedConnection);
        RunEventsUntil([&] { return handled_us != 0; });
        latencies_ms.push_back((handled_us - posted_us) / 1000.0);
    }
    long writes = 0;
    for (const SimReceived& received : hub.Received())
        writes += received.report.command == kWrite && received.report.subcommand == item::kHled;
    if (writes != presses)
        std::printf("  %ld colour reports for %d presses\n", writes, presses);
    window.reset();
    vantor.UseTransport(SystemHidapi());
    return Summary(latencies_ms);
}

}  // namespace

int main(int argc, char* argv[])
{
    const int moves = argc > 1 ? std::max(100, std::atoi(argv[1])) : 1000;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    SetPictureFolder(QStringLiteral(PICTURES_DIR));

    std::printf("brightness drag, pointer move to its 18/3 report on the wire, live input at 100 reports/s "
                "(goal: p99 <= 5 ms; %d moves per run):\n",
                moves);
    std::vector<Figures> runs;
    for (unsigned run = 1; run <= 3; ++run) {
        const RunFigures r = Run(moves, run);
        const Figures& f = r.total;
        std::printf("  run %u: median %.2f ms, p99 %.2f ms, worst %.2f ms (waiting for the UI thread: p99 %.2f, "
                    "worst %.2f; handler with its write: p99 %.2f, worst %.2f)\n",
                    run, f.median, f.p99, f.worst, r.queued.p99, r.queued.worst, r.handled.p99, r.handled.worst);
        runs.push_back(f);
    }
    std::vector<double> medians, p99s, worsts;
    for (const Figures& f : runs) {
        medians.push_back(f.median);
        p99s.push_back(f.p99);
        worsts.push_back(f.worst);
    }
    std::sort(medians.begin(), medians.end());
    std::printf("  over 3 runs: median %.2f ms, p99 worst run %.2f ms, worst %.2f ms\n", medians[1],
                *std::max_element(p99s.begin(), p99s.end()), *std::max_element(worsts.begin(), worsts.end()));

    std::printf("undo and redo of a colour edit, shortcut to its 18/22 report on the wire, live input at 100 "
                "reports/s (goal: p99 <= 5 ms; %d presses per run):\n",
                moves);
    for (unsigned run = 1; run <= 3; ++run) {
        const Figures f = UndoRun(moves, run);
        std::printf("  run %u: median %.2f ms, p99 %.2f ms, worst %.2f ms\n", run, f.median, f.p99, f.worst);
    }
    return 0;
}
