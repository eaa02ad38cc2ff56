#pragma once
// Times when the whole machine stood still: a thread that only sleeps 1 ms at a time
// wakes far too late only when no core ran anything of this process (a virtual machine
// stopped by its host, another program holding every core). The studio uses a few percent
// of one core, so it cannot be what kept every core from the probe. Timing benchmarks
// print their figures as measured and, beside them, less the time the machine stood still.
#include "core/device/clock.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

// On the studio's own clock (SystemClock).
struct MachinePause {
    std::uint64_t from_us;
    std::uint64_t to_us;
};

class PauseProbe {
public:
    // Later than this past its 1 ms, the probe counts a pause; scheduling noise on a
    // quiet machine stays well under it.
    static constexpr std::uint64_t kLateUs = 5000;

    PauseProbe()
        : thread_([this] {
              std::uint64_t before = clock_.NowUs();
              while (!stop_) {
                  clock_.SleepUs(1000);
                  const std::uint64_t after = clock_.NowUs();
                  if (after - before > 1000 + kLateUs) {
                      std::lock_guard lock(mutex_);
                      pauses_.push_back({before + 1000, after});
                  }
                  before = after;
              }
          })
    {}
    ~PauseProbe()
    {
        stop_ = true;
        thread_.join();
    }
    PauseProbe(const PauseProbe&) = delete;
    PauseProbe& operator=(const PauseProbe&) = delete;

    std::vector<MachinePause> Pauses()
    {
        std::lock_guard lock(mutex_);
        return pauses_;
    }

private:
    SystemClock clock_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::vector<MachinePause> pauses_;
    std::thread thread_;
};

// How long of [from, to] the machine ran: the time less the pauses within it.
inline double RunningMs(std::uint64_t from_us, std::uint64_t to_us, const std::vector<MachinePause>& pauses)
{
    std::uint64_t stood_us = 0;
    for (const MachinePause& pause : pauses) {
        const std::uint64_t begin = std::max(from_us, pause.from_us), end = std::min(to_us, pause.to_us);
        if (begin < end)
            stood_us += end - begin;
    }
    return (to_us - from_us - stood_us) / 1000.0;
}

// The longest of `pauses`, in ms.
inline double LongestMs(const std::vector<MachinePause>& pauses)
{
    double longest = 0;
    for (const MachinePause& pause : pauses)
        longest = std::max(longest, (pause.to_us - pause.from_us) / 1000.0);
    return longest;
}
