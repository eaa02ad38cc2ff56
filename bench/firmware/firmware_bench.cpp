// A whole firmware update, both stages, against the simulated hub paced at one report
// per millisecond each way, on the real clock. The hub paces the transfer, so the
// figure is the time taken over the time the reports themselves need:
//     measured time / (reports exchanged x 1 ms)      goal: at most 1.10
// The mandated 5-second pauses after a switch are left out: they are slept in slices of
// CFirmwareUpdate::kPauseSliceMs, which this clock skips, and the hub restarts at once.
// Live input is off, so every report counted belongs to the update.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/device/clock.h"
#include "core/device/hidapi_transport.h"
#include "core/device/vantor.h"
#include "core/firmware/firmware_update.h"
#include "sim/sim_firmware.h"
#include "sim/sim_hub.h"

namespace {

class ClockWithoutSwitchPauses final : public Clock {
public:
    std::uint64_t NowMs() override { return real_.NowMs(); }
    void SleepMs(std::uint32_t ms) override
    {
        if (ms >= CFirmwareUpdate::kPauseSliceMs)
            skipped_ms += ms;
        else
            real_.SleepMs(ms);
    }
    std::uint64_t NowUs() override { return real_.NowUs(); }
    void SleepUs(std::uint64_t us) override { real_.SleepUs(us); }

    std::uint64_t skipped_ms = 0;

private:
    SystemClock real_;
};

void WriteFile(const std::filesystem::path& path, std::size_t size, std::uint32_t seed)
{
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (auto& byte : bytes)
        byte = static_cast<char>(random() % 255);
    std::ofstream(path, std::ios::binary) << bytes;
}

struct Run {
    bool completed;
    double ms;
    std::uint64_t reports;
    std::uint64_t skipped_ms;
};

Run UpdateOnce(const std::filesystem::path& folder)
{
    ClockWithoutSwitchPauses clock;
    SetClock(clock);
    SimConfig config;
    config.release = 0x0300;
    config.report_interval_ms = 1;
    config.live_period_ms = 0;
    SimInstallFirmware(config);
    config.restart_ms = 0;
    SimHub hub(config);
    vantor.UseTransport(hub);
    vantor.Reset();
    vantor.ReadInput();
    vantor.updating = true;

    CFirmwareUpdate update(vantor, folder);
    update.Prepare();
    const auto start = std::chrono::steady_clock::now();
    // As the dialog runs it: the attempt loop, which a working hub leaves after one.
    update.RunUntilDone();
    const bool completed = update.phase == FirmwarePhase::completed;
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    const Run run{completed, took.count(), hub.Received().size() + hub.Sent(), clock.skipped_ms};

    vantor.Reset();
    vantor.UseTransport(SystemHidapi());
    ResetClock();
    return run;
}

}  // namespace

int main()
{
    const auto folder = std::filesystem::temp_directory_path() / "vantor-firmware-bench";
    std::filesystem::create_directories(folder);
    // Sizes like the hub's own images: an application of 868 blocks.
    WriteFile(folder / kBootLoaderFile, 12000, 1);
    WriteFile(folder / kApplicationFile, 868 * 52 - 4097, 2);

    // The median of a few runs: the machine's other work only ever adds time.
    constexpr int kRuns = 5;
    std::vector<double> ratios;
    for (int i = 0; i < kRuns; ++i) {
        const Run run = UpdateOnce(folder);
        const double ratio = run.ms / static_cast<double>(run.reports);
        ratios.push_back(ratio);
        std::printf("run %d: %s, %.1f ms for %llu reports (%llu ms of switch pauses left out): %.3f\n", i + 1,
                    run.completed ? "completed" : "FAILED", run.ms, static_cast<unsigned long long>(run.reports),
                    static_cast<unsigned long long>(run.skipped_ms), ratio);
    }
    std::sort(ratios.begin(), ratios.end());
    std::printf("firmware update: measured time / (reports exchanged x 1 ms) = %.3f (median of %d, worst %.3f), "
                "goal <= 1.10\n",
                ratios[kRuns / 2], kRuns, ratios.back());
    std::filesystem::remove_all(folder);
    return 0;
}
