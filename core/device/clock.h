#pragma once
// Every pause and every millisecond reading of the studio goes through one Clock, so
// tests can drive the link, the worker and the firmware transfer without real waits
// while the studio keeps its real times.
#include <atomic>
#include <cstdint>

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since the clock started.
    virtual std::uint64_t NowMs() = 0;
    virtual void SleepMs(std::uint32_t ms) = 0;
    // Microsecond reading and sleep, for the simulated hub's 1-ms USB frames; a clock
    // that only counts milliseconds serves them in whole milliseconds.
    virtual std::uint64_t NowUs() { return NowMs() * 1000; }
    virtual void SleepUs(std::uint64_t us) { SleepMs(static_cast<std::uint32_t>((us + 999) / 1000)); }
};

// The real steady clock.
class SystemClock final : public Clock {
public:
    std::uint64_t NowMs() override;
    void SleepMs(std::uint32_t ms) override;
    std::uint64_t NowUs() override;
    void SleepUs(std::uint64_t us) override;
};

// A clock for tests: time stands still until someone sleeps, and a sleep returns at
// once having moved the time on. Safe to share between threads.
class ManualClock final : public Clock {
public:
    std::uint64_t NowMs() override { return now_us_.load() / 1000; }
    void SleepMs(std::uint32_t ms) override { now_us_ += std::uint64_t{ms} * 1000; }
    std::uint64_t NowUs() override { return now_us_.load(); }
    void SleepUs(std::uint64_t us) override { now_us_ += us; }

private:
    std::atomic<std::uint64_t> now_us_{0};
};

// The clock in force: the system clock unless a test installed another.
Clock& TheClock();
void SetClock(Clock& clock);
void ResetClock();
