// Dragging on the side panel's colour wheel in the real main window (offscreen), against
// the simulated hub streaming live input at 100 reports per second:
//   - time from a pointer move to its LED write on the wire, the moves arriving as a
//     mouse delivers them (125 per second, queued behind whatever the window is doing);
//   - the UI thread's own work per move: wheel maths, cursor and element pictures, the
//     repaint and the see-through mask, without the write itself.
// Usage: bench_wheel_drag [moves, default 2000]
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
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

namespace {

SystemClock real_clock;

std::uint64_t NowUs()
{
    return real_clock.NowUs();
}

// The hub's transport, noting when each LED write starts and when the hub has it.
class TimedTransport final : public HidTransport {
public:
    explicit TimedTransport(SimHub& hub) : hub_(hub) {}
    std::vector<HidDeviceInfo> Enumerate() override { return hub_.Enumerate(); }
    std::unique_ptr<HidDevice> Open(const std::string& path) override
    {
        auto device = hub_.Open(path);
        return device ? std::make_unique<Device>(std::move(device), *this) : nullptr;
    }
    bool Refused() const override { return hub_.Refused(); }
    void WaitForChange(std::uint32_t max_ms) override { hub_.WaitForChange(max_ms); }

    std::atomic<std::uint64_t> writes{0};
    std::atomic<std::uint64_t> last_start_us{0};
    std::atomic<std::uint64_t> last_end_us{0};
    // When the hub had each LED write; only the UI thread writes LEDs.
    std::vector<std::uint64_t> ends_us;

private:
    class Device final : public HidDevice {
    public:
        Device(std::unique_ptr<HidDevice> inner, TimedTransport& owner) : inner_(std::move(inner)), owner_(owner)
        {}
        int Write(std::span<const std::uint8_t> report) override
        {
            const bool led_write = report.size() > 2 && report[1] == kWrite && report[2] == item::kHled;
            const std::uint64_t start = NowUs();
            const int sent = inner_->Write(report);
            if (led_write) {
                owner_.last_start_us = start;
                owner_.last_end_us = NowUs();
                owner_.ends_us.push_back(owner_.last_end_us);
                ++owner_.writes;
            }
            return sent;
        }
        int Read(std::span<std::uint8_t> report, int timeout_ms) override
        {
            return inner_->Read(report, timeout_ms);
        }

    private:
        std::unique_ptr<HidDevice> inner_;
        TimedTransport& owner_;
    };

    SimHub& hub_;
};

void RunEventsFor(std::uint64_t ms)
{
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(ms), &loop, &QEventLoop::quit);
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

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A pointer circling the wheel's centre, now inside the disc, now far outside it.
QPoint PointerAt(int n)
{
    const double angle = n * 0.05;
    const double radius = 40 + 70 * (0.5 + 0.5 * std::sin(n * 0.013));
    return {85 + static_cast<int>(radius * std::cos(angle)), 85 - static_cast<int>(radius * std::sin(angle))};
}

double Percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(p * values.size()))];
}

// The window open on a hub with a round button selected and the wheel pressed.
struct Drag {
    explicit Drag(std::uint32_t live_period_ms) : hub(Config(live_period_ms)), timed(hub)
    {
        vantor.UseTransport(timed);
        vantor.Reset();
        ResetFlash();
        window = std::make_unique<VANTOR_STUDIO>();
        window->show();
        RunEventsUntil([&] { return vantor.opened.load() && !window->data_ready; });
        RunEventsFor(500);
        MyLabel* button = window->setting_panel.l[13];
        SendMouse(button, QEvent::MouseButtonPress, {18, 18}, Qt::LeftButton);
        SendMouse(button, QEvent::MouseButtonRelease, {18, 18}, Qt::NoButton);
        wheel = window->keil_panel.led_panel.Wheel();
        SendMouse(wheel, QEvent::MouseButtonPress, {85, 85}, Qt::LeftButton);
        RunEventsFor(200);
    }
    ~Drag()
    {
        window.reset();
        vantor.UseTransport(SystemHidapi());
    }
    static SimConfig Config(std::uint32_t live_period_ms)
    {
        SimConfig config;
        config.live_period_ms = live_period_ms;
        config.live_demo = true;
        return config;
    }

    SimHub hub;
    TimedTransport timed;
    std::unique_ptr<VANTOR_STUDIO> window;
    MyLabel* wheel = nullptr;
};

// Moves arrive from outside the UI thread, as the window system delivers them.
void MoveToWire(int moves)
{
    Drag drag(10);
    std::vector<std::uint64_t> posted(static_cast<std::size_t>(moves));
    const std::size_t first = drag.timed.ends_us.size();
    drag.timed.ends_us.reserve(first + static_cast<std::size_t>(moves));
    std::atomic<bool> done{false};
    std::thread mouse([&] {
        auto next = std::chrono::steady_clock::now();
        for (int n = 0; n < moves; ++n) {
            const std::uint64_t at = NowUs();
            posted[n] = at;
            const QPoint pointer = PointerAt(n);
            QCoreApplication::postEvent(drag.wheel,
                                        new QMouseEvent(QEvent::MouseMove, pointer,
                                                        drag.wheel->mapToGlobal(pointer), Qt::NoButton,
                                                        Qt::LeftButton, Qt::NoModifier));
            std::this_thread::sleep_until(next);
            next += std::chrono::milliseconds(8);
        }
        done = true;
    });
    // The UI thread sleeps in its event loop until the window system (here the mouse
    // thread) or the link worker wakes it, as in the studio.
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done && drag.timed.ends_us.size() - first >= std::size_t(moves))
            loop.quit();
    });
    check.start(100);
    loop.exec();
    mouse.join();

    // Each move sends one write, in order.
    std::vector<double> latency_ms;
    for (int n = 0; n < moves; ++n)
        latency_ms.push_back((drag.timed.ends_us[first + n] - posted[n]) / 1000.0);
    std::printf("pointer move to its LED write on the wire (%d moves at 125/s, live input 100/s):\n"
                "  median %.2f ms, p99 %.2f ms, worst %.2f ms (goal: p99 <= 5 ms)\n",
                moves, Percentile(latency_ms, 0.5), Percentile(latency_ms, 0.99), Percentile(latency_ms, 1.0));
}

void OwnWork(int moves)
{
    // No live input, and the worker stopped with the hub left open: nothing but the moves
    // keeps the UI thread busy, and a write never waits for the worker's read.
    Drag drag(0);
    drag.window->vantor_worker.Stop();
    std::vector<double> work_ms;
    for (int n = 0; n < moves; ++n) {
        const std::uint64_t start = NowUs();
        SendMouse(drag.wheel, QEvent::MouseMove, PointerAt(n), Qt::LeftButton);
        // The repaint and the mask that follow the move.
        QCoreApplication::processEvents();
        const std::uint64_t end = NowUs();
        const std::uint64_t write = drag.timed.last_end_us - drag.timed.last_start_us;
        work_ms.push_back((end - start - write) / 1000.0);
    }
    std::printf("UI thread's own work per move (maths, cursor, element, repaint, mask; the write left out):\n"
                "  median %.3f ms, p99 %.3f ms (goal: median < 0.5 ms)\n",
                Percentile(work_ms, 0.5), Percentile(work_ms, 0.99));
}

}  // namespace

int main(int argc, char* argv[])
{
    const int moves = argc > 1 ? std::atoi(argv[1]) : 2000;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    SetPictureFolder(QStringLiteral(PICTURES_DIR));
    MoveToWire(moves);
    OwnWork(moves);
    return 0;
}
