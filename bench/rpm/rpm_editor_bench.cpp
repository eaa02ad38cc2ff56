// Measures the RPM light map editor inside the real main window (offscreen), connected
// to the simulated hub while its live input streams at 100 reports/s:
//   - the UI thread's work for one pointer move while a colour is dragged on the wheel
//     with all 90 cells selected: the handler, the repaint of the 90 discs, the cursor
//     and the switch, and the see-through mask (goal: median <= 4 ms, p99 <= 8 ms);
//   - Save: from the click until the hub has received the last of its 8 reports (goal:
//     100 ms, of which 70 ms are the pauses after the map chunks), as measured and less
//     the times the whole machine stood still;
//   - the sweep: the UI thread's work for one frame (the frame's handler, its repaint and
//     the see-through mask; goal: median < 2 ms), and how many frames a second reach the
//     screen while it plays by its own timer (goal: 60).
// Usage: bench_rpm_editor [pointer moves, default 2000] [saves, default 30] [sweeps, default 3]
#include "bench/figures.h"
#include "bench/pause_probe.h"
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
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

namespace {

SystemClock real_clock;

void RunEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

template <typename Condition> bool RunEventsUntil(Condition condition, std::uint64_t limit_ms = 10000)
{
    const std::uint64_t end = real_clock.NowMs() + limit_ms;
    while (!condition()) {
        if (real_clock.NowMs() > end)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void Send(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// `at` of `to`, as `from` sees it.
QPoint Over(QWidget* from, QWidget* to, QPoint at)
{
    return from->mapFromGlobal(to->mapToGlobal(at));
}

// CPU time of the calling thread: the UI thread's own work, without the waits a busy
// machine adds.
double ThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The pointer sweeps around the wheel and past its rim, so every move picks a new colour.
QPoint SweepPoint(int step)
{
    return {10 + (step * 37) % 160, 5 + (step * 53) % 170};
}

// Opens the editor from the RPM strip and selects all 90 cells by a drag over the grid.
void OpenWithEverythingSelected(VANTOR_STUDIO& window)
{
    MyLabel* strip = window.setting_panel.l[46];
    Send(strip, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    Send(strip, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton);
    Cmap& map = window.rpm_panel.map;
    MyLabel* first = map.l[0];
    Send(first, QEvent::MouseButtonPress, {9, 9}, Qt::LeftButton, Qt::LeftButton);
    Send(first, QEvent::MouseMove, Over(first, map.l[Cmap::max - 1], {9, 9}), Qt::NoButton, Qt::LeftButton);
    Send(first, QEvent::MouseButtonRelease, Over(first, map.l[Cmap::max - 1], {9, 9}), Qt::LeftButton,
         Qt::NoButton);
    RunEventsFor(200);
}

void DragOnTheWheel(VANTOR_STUDIO& window, int moves)
{
    OpenWithEverythingSelected(window);
    Nled_panel::Cled_panel& colours = window.rpm_panel.led_panel;
    MyLabel* wheel = colours.Wheel();
    Send(wheel, QEvent::MouseButtonPress, {86, 86}, Qt::LeftButton, Qt::LeftButton);
    RunEventsFor(100);

    std::vector<double> ms, cpu_ms, handler_ms, paint_ms, mask_ms;
    for (int step = 0; step < moves; ++step) {
        const double cpu_start = ThreadCpuMs();
        const std::uint64_t start = real_clock.NowUs();
        Send(wheel, QEvent::MouseMove, SweepPoint(step), Qt::NoButton, Qt::LeftButton);
        const std::uint64_t handled = real_clock.NowUs();
        // Paints everything the move made dirty, as the next frame does, then lets the
        // see-through mask catch up with it.
        colours.Cursor()->repaint();
        const std::uint64_t painted = real_clock.NowUs();
        QCoreApplication::processEvents();
        const std::uint64_t end = real_clock.NowUs();
        ms.push_back((end - start) / 1000.0);
        cpu_ms.push_back(ThreadCpuMs() - cpu_start);
        handler_ms.push_back((handled - start) / 1000.0);
        paint_ms.push_back((painted - handled) / 1000.0);
        mask_ms.push_back((end - painted) / 1000.0);
    }
    Send(wheel, QEvent::MouseButtonRelease, SweepPoint(moves), Qt::LeftButton, Qt::NoButton);

    int recoloured = 0;
    for (const SLedData& cell : flash.rpm_map)
        recoloured += cell.val == 100 && cell.hue == flash.rpm_map[0].hue && cell.sat == flash.rpm_map[0].sat;
    const Figures f = Summary(ms);
    std::printf("wheel drag, all 90 cells selected (%d moves; %d of 90 cells in the last colour):\n"
                "  per move: median %.2f ms, p99 %.2f ms, worst %.2f ms (goal: median <= 4, p99 <= 8)\n",
                moves, recoloured, f.median, f.p99, f.worst);
    const Figures cpu = Summary(cpu_ms);
    std::printf("  UI thread CPU per move: median %.2f ms, p99 %.2f ms\n", cpu.median, cpu.p99);
    const Figures handler = Summary(handler_ms), paint = Summary(paint_ms), mask = Summary(mask_ms);
    std::printf("  medians: handler %.2f ms, repaint %.2f ms, mask and other events %.2f ms\n", handler.median,
                paint.median, mask.median);
}

void Save(VANTOR_STUDIO& window, SimHub& hub, int saves)
{
    std::vector<double> ms, running_ms;
    int complete = 0;
    PauseProbe probe;
    for (int round = 0; round < saves; ++round) {
        window.rpm_panel.Show();
        RunEventsFor(30);
        hub.ClearReceived();
        MyLabel* save = window.rpm_panel.l[12];
        const std::uint64_t clicked_us = real_clock.NowUs();
        const std::uint64_t clicked = clicked_us / 1000;
        Send(save, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
        Send(save, QEvent::MouseButtonRelease, {10, 10}, Qt::LeftButton, Qt::NoButton);
        // Save sends from a thread of its own; the click has returned long before.
        window.edits.WaitForSends();
        int writes = 0;
        std::uint64_t last = clicked;
        for (const SimReceived& received : hub.Received()) {
            if (received.report.command == kWrite) {
                ++writes;
                last = std::max(last, received.at_ms);
            }
        }
        complete += writes == 8 && hub.Received().back().report.subcommand == item::kRpmInterval;
        ms.push_back(static_cast<double>(last - clicked));
        running_ms.push_back(RunningMs(clicked_us, std::max(last * 1000, clicked_us), probe.Pauses()));
    }
    const std::vector<MachinePause> pauses = probe.Pauses();
    const Figures f = Summary(ms), running = Summary(running_ms);
    std::printf("Save while the hub streams live input (%d saves, %d with exactly the 8 reports):\n"
                "  click to last report received: median %.0f ms, p99 %.0f ms, worst %.0f ms (goal <= 100; 70 of "
                "them are the pauses)\n"
                "  the machine stood still %zu times (longest %.1f ms); less those pauses: median %.0f ms, "
                "p99 %.0f ms, worst %.0f ms\n",
                saves, complete, f.median, f.p99, f.worst, pauses.size(), LongestMs(pauses), running.median,
                running.p99, running.worst);
}

// Notes when a label is painted with a text it did not show before: a frame that
// reached the screen. Other paints (the window repainting around it) are not frames.
class FramesShown : public QObject {
public:
    std::vector<std::uint64_t> us;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        const QString text = static_cast<MyLabel*>(watched)->text();
        if (text != shown_) {
            shown_ = text;
            us.push_back(real_clock.NowUs());
        }
        return false;
    }

private:
    QString shown_;
};

void Sweep(VANTOR_STUDIO& window, int sweeps)
{
    window.rpm_panel.Show();
    RunEventsFor(100);
    Cshift_preview& preview = window.rpm_panel.preview;
    MyLabel* button = window.rpm_panel.l[13];
    const auto click = [&] {
        Send(button, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
        Send(button, QEvent::MouseButtonRelease, {10, 10}, Qt::LeftButton, Qt::NoButton);
    };

    // Frames driven here, one every 1/60 s; the sweep's own timer may add one now and
    // then, whose work counts with the frame it follows.
    std::vector<double> ms, cpu_ms;
    for (int sweep = 0; sweep < sweeps; ++sweep) {
        click();
        while (preview.Playing()) {
            const double cpu_start = ThreadCpuMs();
            const std::uint64_t start = real_clock.NowUs();
            preview.Frame();
            preview.bar->repaint();
            QCoreApplication::processEvents();
            ms.push_back((real_clock.NowUs() - start) / 1000.0);
            cpu_ms.push_back(ThreadCpuMs() - cpu_start);
            const std::uint64_t next = start + 1'000'000 / 60;
            if (next > real_clock.NowUs())
                real_clock.SleepUs(next - real_clock.NowUs());
        }
    }
    const Figures f = Summary(ms), cpu = Summary(cpu_ms);
    std::printf("sweep, while the hub streams (%d sweeps, %zu frames):\n"
                "  UI thread per frame: median %.2f ms, p99 %.2f ms, worst %.2f ms (goal: median < 2); "
                "its CPU: median %.2f ms, p99 %.2f ms\n",
                sweeps, ms.size(), f.median, f.p99, f.worst, cpu.median, cpu.p99);

    // The sweep by its own timer: the figures change every frame, so each paint of new
    // figures is a frame that reached the screen.
    FramesShown painted;
    preview.figures->installEventFilter(&painted);
    const std::uint64_t start = real_clock.NowUs();
    click();
    RunEventsUntil([&] { return !preview.Playing(); });
    const double took_s = (real_clock.NowUs() - start) / 1e6;
    preview.figures->removeEventFilter(&painted);
    window.rpm_panel.HideBase(nullptr, nullptr);
    window.edits.WaitForSends();
    std::vector<double> gaps_ms;
    for (std::size_t i = 1; i < painted.us.size(); ++i)
        gaps_ms.push_back((painted.us[i] - painted.us[i - 1]) / 1000.0);
    if (gaps_ms.empty()) {
        std::printf("  by its own timer: nothing painted\n");
        return;
    }
    const Figures gap = Summary(gaps_ms);
    std::printf("  by its own timer: %zu frames in %.2f s, %.1f frames/s (goal: 60); between frames: median "
                "%.1f ms, p99 %.1f ms, worst %.1f ms\n",
                painted.us.size(), took_s, painted.us.size() / took_s, gap.median, gap.p99, gap.worst);
}

}  // namespace

int main(int argc, char* argv[])
{
    const int moves = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int saves = argc > 2 ? std::atoi(argv[2]) : 30;
    const int sweeps = argc > 3 ? std::atoi(argv[3]) : 3;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    SetPictureFolder(QStringLiteral(PICTURES_DIR));

    SimConfig config;
    config.live_period_ms = 10;
    config.live_demo = true;
    SimHub hub(config);
    vantor.UseTransport(hub);
    vantor.Reset();
    ResetFlash();
    {
        auto window = std::make_unique<VANTOR_STUDIO>();
        window->show();
        if (!RunEventsUntil([&] { return vantor.opened.load() && !window->data_ready; })) {
            std::printf("the simulated hub was not connected within 10 s\n");
            return 1;
        }
        // The window's first paints and its see-through mask settle before timing.
        RunEventsFor(500);
        DragOnTheWheel(*window, moves);
        Save(*window, hub, saves);
        Sweep(*window, sweeps);
    }
    vantor.UseTransport(SystemHidapi());
    return 0;
}
