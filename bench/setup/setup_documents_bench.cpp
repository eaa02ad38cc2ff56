// Setups as documents. On the core alone:
// - the difference of a hub's setup and a setup of the library that differs in many
//   fields (goal: under 1 ms);
// - the plan of only what differs, which an Apply sends;
// - listing a library of 200 entries, as the library list and `vantorctl library list`
//   do (goal: under 100 ms).
// Then in the real main window on an X server (Xvfb; the program re-runs itself under
// xvfb-run when no display is set), against the simulated hub at full speed (1 ms a
// report) streaming its live input:
// - Apply of a library entry that differs from the hub in one setting: from the click on
//   the library's Apply to its report on the hub's wire (goal: under 20 ms);
// - opening the lock panel with 200 library entries: from the call that shows it to the
//   panel painted with its list made anew (goal: under 100 ms).
// Usage: setup_documents_bench [Google benchmark options]
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QListWidget>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "bench/figures.h"
#include "core/device/clock.h"
#include "core/device/command_items.h"
#include "core/device/hidapi_transport.h"
#include "core/device/vantor.h"
#include "core/image/flash.h"
#include "core/setup/setup_difference.h"
#include "core/setup/setup_library.h"
#include "core/setup/setup_plan.h"
#include "sim/sim_content.h"
#include "sim/sim_hub.h"
#include "ui/app/vantor_studio.h"
#include "ui/controls/fonts.h"
#include "ui/controls/my_label.h"
#include "ui/controls/picture.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLibraryEntries = 200;

// The simulated hub's setup with every colour and key moved: the most a difference finds.
SVantor_Flash Changed(SVantor_Flash setup)
{
    for (SHButtonData& button : setup.haltech.button) {
        button.key = static_cast<std::uint8_t>((button.key + 1) % 15);
        for (SLedData& led : button.led)
            led.hue = static_cast<std::uint16_t>((led.hue + 1) % 360);
    }
    for (SLedData& cell : setup.rpm_map)
        cell.val = static_cast<std::uint8_t>(cell.val == 0 ? 1 : 0);
    return setup;
}

void BM_DifferenceOfHubAndSetup(benchmark::State& state)
{
    const SVantor_Flash hub = SimDefaultImage();
    const SVantor_Flash setup = Changed(hub);
    for (auto _ : state)
        benchmark::DoNotOptimize(SetupDifference(hub, setup));
    state.SetLabel("goal: under 1 ms");
}
BENCHMARK(BM_DifferenceOfHubAndSetup)->Unit(benchmark::kMicrosecond);

void BM_PlanOfOneChangedSetting(benchmark::State& state)
{
    const SVantor_Flash hub = SimDefaultImage();
    SVantor_Flash setup = hub;
    setup.haltech.button[3].key = static_cast<std::uint8_t>((hub.haltech.button[3].key + 1) % 15);
    for (auto _ : state)
        benchmark::DoNotOptimize(DifferencePlan(hub, setup));
}
BENCHMARK(BM_PlanOfOneChangedSetting)->Unit(benchmark::kMicrosecond);

void BM_ListLibraryOf200(benchmark::State& state)
{
    const fs::path library = fs::temp_directory_path() / ("vantor-library-bench-" + std::to_string(getpid()));
    fs::remove_all(library);
    const SVantor_Flash setup = SimDefaultImage();
    for (int n = 0; n < kLibraryEntries; ++n) {
        SaveToLibrary(library, {"Car " + std::to_string(n % 20) + " - track " + std::to_string(n), "note", 0x2A01},
                      setup, 0x0400, "2027-01-03T11:48:10Z");
    }
    for (auto _ : state) {
        const std::vector<LibraryEntry> entries = ListLibrary(library);
        if (entries.size() != kLibraryEntries)
            state.SkipWithError("the library did not list every entry");
        benchmark::DoNotOptimize(entries);
    }
    state.SetLabel("goal: under 100 ms");
    fs::remove_all(library);
}
BENCHMARK(BM_ListLibraryOf200)->Unit(benchmark::kMillisecond);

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

// The run's own data folder; the studio's library must lie in it, since runs empty it.
std::filesystem::path data_folder;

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
    const std::filesystem::path library = window->lock_panel.library.folder;
    if (std::mismatch(data_folder.begin(), data_folder.end(), library.begin(), library.end()).first !=
        data_folder.end()) {
        std::printf("  the studio's library %s is outside the run's folder\n", library.c_str());
        std::exit(1);
    }
    return window;
}

void Click(QWidget* button)
{
    const QPoint at(button->width() / 2, button->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, button->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(button, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, button->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(button, &release);
}

bool KeyWritten(const SimHub& hub)
{
    const std::vector<SimReceived> received = hub.Received();
    return std::any_of(received.begin(), received.end(), [](const SimReceived& r) {
        return r.report.command == kWrite && r.report.subcommand == item::kKey;
    });
}

// Applies, in turn, an entry with one key changed and one holding the hub's setup again,
// so every Apply sends exactly one report.
Figures ApplyRun(int applies)
{
    SimHub hub;
    auto window = OpenStudio(hub);
    Clibrary_section& library = window->lock_panel.library;
    const SVantor_Flash held = hub.Image();
    SVantor_Flash changed = held;
    changed.haltech.button[3].key = static_cast<std::uint8_t>((held.haltech.button[3].key + 1) % 15);
    std::filesystem::remove_all(library.folder);
    for (const auto& [name, setup] : {std::pair{"A changed key", changed}, std::pair{"B as the hub was", held}})
        SaveToLibrary(library.folder, {name, "", std::nullopt}, setup, vantor.rev, "2027-01-03T11:48:10Z");
    window->ShowLock(nullptr, nullptr);
    RunEventsFor(100);

    std::vector<double> latencies_ms;
    for (int apply = 0; apply < applies; ++apply) {
        library.entries->setCurrentRow(apply % 2);
        hub.ClearReceived();
        const std::uint64_t clicked_us = NowUs();
        Click(library.l[12]);
        // The report goes out from the load's own thread; the UI thread only starts it.
        const std::uint64_t end = clicked_us + 5'000'000;
        while (!KeyWritten(hub) && NowUs() < end)
            std::this_thread::yield();
        const std::uint64_t written_us = NowUs();
        if (!KeyWritten(hub)) {
            std::printf("  apply %d sent no key report: %s\n", apply, library.Message().toStdString().c_str());
            std::exit(1);
        }
        latencies_ms.push_back((written_us - clicked_us) / 1000.0);
        if (!RunEventsUntil([&] { return !window->lock_panel.setup.Loading(); })) {
            std::printf("  apply %d never ended\n", apply);
            std::exit(1);
        }
        RunEventsFor(5);
    }
    window.reset();
    vantor.UseTransport(SystemHidapi());
    return Summary(latencies_ms);
}

Figures OpenRun(int opens)
{
    SimHub hub;
    auto window = OpenStudio(hub);
    Clibrary_section& library = window->lock_panel.library;
    std::filesystem::remove_all(library.folder);
    for (int n = 0; n < kLibraryEntries; ++n) {
        SaveToLibrary(library.folder,
                      {"Car " + std::to_string(n % 20) + " - track " + std::to_string(n), "note", 0x2A01},
                      hub.Image(), vantor.rev, "2027-01-03T11:48:10Z");
    }
    std::vector<double> latencies_ms;
    for (int open = 0; open < opens; ++open) {
        window->lock_panel.base->hide();
        RunEventsFor(20);
        const std::uint64_t asked_us = NowUs();
        window->ShowLock(nullptr, nullptr);
        window->lock_panel.base->repaint();
        latencies_ms.push_back((NowUs() - asked_us) / 1000.0);
        if (library.entries->count() != kLibraryEntries) {
            std::printf("  the panel listed %d entries\n", library.entries->count());
            std::exit(1);
        }
    }
    window.reset();
    vantor.UseTransport(SystemHidapi());
    return Summary(latencies_ms);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (!std::getenv("DISPLAY")) {
        // The window figures are taken on an X server, as users see the studio.
        execvp("xvfb-run",
               std::vector<char*>{const_cast<char*>("xvfb-run"), const_cast<char*>("-a"), const_cast<char*>("-s"),
                                  const_cast<char*>("-screen 0 1600x1200x24"), argv[0], nullptr}
                   .data());
        std::printf("setup documents: xvfb-run not found\n");
        return 1;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // The studio's data folder (its history and library) is a folder of the run's own.
    const QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    data_folder = QFile::encodeName(data.path()).toStdString();
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    SetPictureFolder(QStringLiteral(PICTURES_DIR));

    constexpr int kApplies = 40;
    std::printf("\napply of one changed setting, the library's Apply clicked to its report on the simulated hub's "
                "wire (Xvfb, 1 ms a report; goal: under 20 ms; %d applies a run):\n",
                kApplies);
    for (int run = 1; run <= 3; ++run) {
        const Figures f = ApplyRun(kApplies);
        std::printf("  run %d: median %.2f ms, p99 %.2f ms, worst %.2f ms\n", run, f.median, f.p99, f.worst);
    }
    constexpr int kOpens = 20;
    std::printf("opening the library of %d entries, the lock panel shown to it painted with its list made anew "
                "(Xvfb; goal: under 100 ms; %d opens a run):\n",
                kLibraryEntries, kOpens);
    for (int run = 1; run <= 3; ++run) {
        const Figures f = OpenRun(kOpens);
        std::printf("  run %d: median %.2f ms, worst %.2f ms\n", run, f.median, f.worst);
    }
    return 0;
}
