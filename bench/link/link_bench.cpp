// The link against the simulated hub in real time, paced like a full-speed USB
// interrupt endpoint (one report per millisecond each way):
// - the full read of a new connection: measured time over its lower bound, the reports
//   exchanged at 1 ms each plus the pauses between the requests (goal: at most 1.05);
// - the worker's CPU while the hub streams live input at 100 reports/s (goal: < 1 %).
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "core/device/clock.h"
#include "core/device/command_items.h"
#include "core/device/hidapi_transport.h"
#include "core/device/read_sequences.h"
#include "core/device/vantor.h"
#include "sim/sim_hub.h"

namespace {

constexpr std::uint32_t kPauseMs = 10;

// The pauses the read of a new connection makes between its requests.
double ReadPausesMs()
{
    double pauses = 0;
    for (const ReadStep& step : NewConnectionRead())
        pauses += step.pause_after_ms;
    return pauses;
}

// Requests and their replies; live input the hub sends meanwhile is not counted.
std::size_t RepliesTo(const HidData_t& request)
{
    if (request.command != kRead && request.command != kIdentify)
        return 0;
    return request.subcommand == item::kHled ? 3 : 1;
}

double Seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void BenchFullRead(std::uint32_t live_period_ms)
{
    std::vector<double> ratios;
    double last_ms = 0, last_bound = 0;
    for (int run = 0; run < 7; ++run) {
        SimConfig config;
        config.live_period_ms = live_period_ms;
        SimHub hub(config);
        vantor.UseTransport(hub);
        vantor.Reset();
        ResetFlash();
        vantor.ReadInput();
        hub.ClearReceived();

        const auto start = std::chrono::steady_clock::now();
        FullRead(vantor, flash);
        const double measured_ms = 1000 * Seconds(std::chrono::steady_clock::now() - start);

        std::size_t exchanged = 0;
        for (const auto& received : hub.Received())
            exchanged += 1 + RepliesTo(received.report);
        const double bound_ms = static_cast<double>(exchanged) + ReadPausesMs();
        ratios.push_back(measured_ms / bound_ms);
        last_ms = measured_ms;
        last_bound = bound_ms;
    }
    vantor.Reset();
    vantor.UseTransport(SystemHidapi());
    std::sort(ratios.begin(), ratios.end());
    std::printf(
        "full read, live input %s: %.1f ms / lower bound %.0f ms; ratio median %.3f (best %.3f, worst %.3f)\n",
        live_period_ms ? "every 10 ms (competing for the hub's frames)" : "off", last_ms, last_bound,
        ratios[ratios.size() / 2], ratios.front(), ratios.back());
}

void BenchWorkerCpu(bool take_all_queued)
{
    constexpr double kSeconds = 3.0;
    SimHub hub;  // live input every 10 ms: 100 reports/s
    vantor.UseTransport(hub);
    vantor.Reset();
    std::atomic<bool> stop{false};
    double cpu = 0, wall = 0;
    int reads = 0;
    std::thread worker([&] {
        const double cpu_start = ThreadCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        while (!stop) {
            if (take_all_queued) {
                reads += vantor.ReadInputQueued(0).reports;
            } else {
                vantor.ReadInput();
                ++reads;
            }
            TheClock().SleepMs(kPauseMs);
        }
        cpu = ThreadCpuSeconds() - cpu_start;
        wall = Seconds(std::chrono::steady_clock::now() - start);
    });
    std::this_thread::sleep_for(std::chrono::duration<double>(kSeconds));
    {
        const auto lease = vantor.TakeHub();
        stop = true;
        worker.join();
    }
    std::printf(
        "worker CPU at 100 live reports/s, %s: %.3f %% of one core (%.0f passes or reports/s, %llu of %llu "
        "reports dropped by a full queue)\n",
        take_all_queued ? "ReadInputQueued(0) + 10 ms pause" : "ReadInput + 10 ms pause", 100 * cpu / wall,
        reads / wall, static_cast<unsigned long long>(hub.Dropped()), static_cast<unsigned long long>(hub.Sent()));
    vantor.Reset();
    vantor.UseTransport(SystemHidapi());
}

}  // namespace

int main()
{
    BenchFullRead(0);
    BenchFullRead(10);
    BenchWorkerCpu(false);
    BenchWorkerCpu(true);
    return 0;
}
