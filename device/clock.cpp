/*
 * Gives the program one replaceable clock, reached through TheClock. The system clock counts from
 * program start on the steady clock, so changing the computer's time does not move it.
 */
#include "device/clock.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace {
const auto start = std::chrono::steady_clock::now();
SystemClock system_clock;
std::atomic<Clock*> current{&system_clock};
}  // namespace

std::uint64_t SystemClock::NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
        .count();
}

void SystemClock::SleepMs(std::uint32_t ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::uint64_t SystemClock::NowUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start)
        .count();
}

void SystemClock::SleepUs(std::uint64_t us)
{
    std::this_thread::sleep_for(std::chrono::microseconds(us));
}

Clock& TheClock() { return *current.load(); }
// Only the pointer is kept, so clock must stay alive until it is replaced and no thread still uses
// it.
void SetClock(Clock& clock) { current.store(&clock); }
void ResetClock() { current.store(&system_clock); }
