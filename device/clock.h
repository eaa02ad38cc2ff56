#pragma once
// Every pause and every millisecond reading of the studio goes through one Clock, so
// tests can drive the link, the worker and the firmware transfer without real waits
// while the studio keeps its real times.
#include <cstdint>

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since the clock started.
    virtual std::uint64_t NowMs() = 0;
    virtual void SleepMs(std::uint32_t ms) = 0;
};

// The real steady clock.
class SystemClock final : public Clock {
public:
    std::uint64_t NowMs() override;
    void SleepMs(std::uint32_t ms) override;
};

// The clock in force: the system clock unless a test installed another.
Clock& TheClock();
void SetClock(Clock& clock);
void ResetClock();
