// Loading a complete setup onto the simulated hub in real time, paced like a full-speed
// USB interrupt endpoint (one report per millisecond each way), with live input every
// 10 ms as the hub streams it:
// - the sending: measured time over its lower bound, its write reports at 1 ms each plus
//   its pauses (goal: at most 1.2);
// - the whole Load with its check: the same plus the read back's requests and replies at
//   1 ms each and the pauses between its requests.
// The same again for undoing the Load, as the studio plays it back: the step puts the
// setup from before into the image and a Load sends it (goal: at most 1.2, as Load).
// Then a hub's setup history of 50 entries: listing them with their difference counts,
// as the settings panel does (goal: under 50 ms), and keeping one more entry beside them.
// Median and worst of 3 runs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "bench/load_bound.h"
#include "core/device/discovery.h"
#include "core/device/hidapi_transport.h"
#include "core/device/vantor.h"
#include "core/edit/edit_history.h"
#include "core/edit/edits.h"
#include "core/setup/setup_history.h"
#include "core/setup/setup_load.h"
#include "core/setup/setup_plan.h"
#include "sim/sim_hub.h"

namespace {

constexpr int kRuns = 3;

struct Run {
    double send_ratio;
    double load_ratio;
    double send_ms;
    double load_ms;
};

// One Load of `setup` onto `hub`, measured from its start.
Run Measure(SimHub& hub, CSetupLoad& load, const SVantor_Flash& setup)
{
    hub.ClearReceived();
    const auto start = std::chrono::steady_clock::now();
    load.Start(setup);
    while (load.Sent() < load.Total())
        std::this_thread::yield();
    // The last step has no pause, so the sending ends with its last write.
    const auto sent = std::chrono::steady_clock::now();
    std::optional<SetupLoadResult> result;
    while (!(result = load.TakeResult()))
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    const auto done = std::chrono::steady_clock::now();
    if (result->outcome != SetupLoadResult::Outcome::checked || !result->differing.empty())
        std::printf("  the load did not arrive whole\n");

    const LoadBound bound = BoundOf(hub, setup);
    return {Ms(sent - start) / bound.send_ms, Ms(done - start) / bound.load_ms, Ms(sent - start),
            Ms(done - start)};
}

struct LoadAndUndo {
    Run load;
    Run undo;
};

LoadAndUndo Once()
{
    SimHub hub;
    vantor.UseTransport(hub);
    vantor.Reset();
    ResetFlash();
    vantor.ReadInput();

    CEdits edits(flash, vantor);
    CEditHistory history(edits);
    CSetupLoad load(edits);
    const Run loaded = Measure(hub, load, BenchSetup());
    history.Undo();
    SVantor_Flash before{};
    {
        const auto image = vantor.LockImage();
        before = flash;
    }
    const Run undone = Measure(hub, load, before);
    vantor.UseTransport(SystemHidapi());
    return {loaded, undone};
}

struct HistoryRun {
    double list_ms;
    double record_ms;
};

// 50 entries, each one setting apart from the one before, then the listing and one more.
HistoryRun HistoryOnce(const std::filesystem::path& folder)
{
    std::filesystem::remove_all(folder);
    SVantor_Flash setup = BenchSetup();
    const auto start = HistoryClock::now() - std::chrono::hours(1);
    for (int n = 0; n < static_cast<int>(kHistoryEntries); ++n) {
        setup.rpm_map[0].hue = static_cast<std::uint16_t>(n);
        RecordSetup(folder, 0x2A01, HistoryCause::edits, setup, kVantorRelease, start + std::chrono::minutes(n));
    }
    const auto listing = std::chrono::steady_clock::now();
    const std::vector<HistoryEntry> entries = ListHistory(folder, 0x2A01);
    const auto listed = std::chrono::steady_clock::now();
    if (entries.size() != kHistoryEntries || entries.front().differences != 1)
        std::printf("  the history does not hold its 50 entries\n");
    setup.rpm_map[0].hue = 359;
    const auto recording = std::chrono::steady_clock::now();
    RecordSetup(folder, 0x2A01, HistoryCause::read, setup, kVantorRelease, HistoryClock::now());
    const auto recorded = std::chrono::steady_clock::now();
    return {Ms(listed - listing), Ms(recorded - recording)};
}

}  // namespace

int main()
{
    std::vector<Run> loads;
    std::vector<Run> undos;
    for (int run = 0; run < kRuns; ++run) {
        const LoadAndUndo once = Once();
        loads.push_back(once.load);
        undos.push_back(once.undo);
    }
    const auto report = [&](const std::vector<Run>& runs, const char* what, double Run::*ratio, double Run::*ms) {
        std::vector<Run> sorted = runs;
        std::sort(sorted.begin(), sorted.end(), [&](const Run& a, const Run& b) { return a.*ratio < b.*ratio; });
        std::printf("%s: median %.3f (%.1f ms), worst %.3f (%.1f ms) of %d runs; goal <= 1.2\n", what,
                    sorted[kRuns / 2].*ratio, sorted[kRuns / 2].*ms, sorted.back().*ratio, sorted.back().*ms,
                    kRuns);
    };
    std::printf("Load of a complete setup at 1 report/ms, measured / (reports x 1 ms + pauses)\n");
    report(loads, "  sending (92 writes)", &Run::send_ratio, &Run::send_ms);
    report(loads, "  sending and read-back check", &Run::load_ratio, &Run::load_ms);
    std::printf("Undo of that Load, the same way\n");
    report(undos, "  sending", &Run::send_ratio, &Run::send_ms);
    report(undos, "  sending and read-back check", &Run::load_ratio, &Run::load_ms);

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vantor-history-bench-" + std::to_string(getpid()));
    std::vector<HistoryRun> histories;
    for (int run = 0; run < kRuns; ++run)
        histories.push_back(HistoryOnce(folder));
    std::filesystem::remove_all(folder);
    const auto history_report = [&](const char* what, double HistoryRun::*ms, const char* goal) {
        std::vector<HistoryRun> sorted = histories;
        std::sort(sorted.begin(), sorted.end(),
                  [&](const HistoryRun& a, const HistoryRun& b) { return a.*ms < b.*ms; });
        std::printf("%s: median %.2f ms, worst %.2f ms of %d runs%s\n", what, sorted[kRuns / 2].*ms,
                    sorted.back().*ms, kRuns, goal);
    };
    std::printf("A hub's setup history of 50 entries\n");
    history_report("  listing them with their difference counts", &HistoryRun::list_ms, "; goal < 50 ms");
    history_report("  keeping one more entry beside them", &HistoryRun::record_ms, "");
    return 0;
}
