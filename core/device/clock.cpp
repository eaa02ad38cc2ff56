#include "core/device/clock.h"

#ifdef __linux__
#include <sys/prctl.h>
#elif defined(_WIN32)
#include <windows.h>
// winternl.h needs windows.h first.
#include <winternl.h>

// The system's own sleep, in 100 ns units: the C library's rounds every sleep up to
// whole milliseconds.
extern "C" NTSTATUS NTAPI NtDelayExecution(BOOLEAN alertable, PLARGE_INTEGER interval);
#endif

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
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

void SystemClock::SleepMs(std::uint32_t ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::uint64_t SystemClock::NowUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
}

void SystemClock::SleepUs(std::uint64_t us)
{
    // These sleeps stand for the wire's 1-ms frames. Linux lets a sleep run over by the
    // thread's timer slack (50 us by default), which would stretch every simulated frame
    // by about 5 %, so the threads that sleep them ask for none.
#ifdef _WIN32
    // Negative: an interval from now, rather than a moment.
    LARGE_INTEGER interval;
    interval.QuadPart = -static_cast<LONGLONG>(us * 10);
    NtDelayExecution(FALSE, &interval);
#else
#ifdef __linux__
    thread_local const bool exact = prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL) == 0;
    (void)exact;
#endif
    std::this_thread::sleep_for(std::chrono::microseconds(us));
#endif
}

Clock& TheClock()
{
    return *current.load();
}
void SetClock(Clock& clock)
{
    current.store(&clock);
}
void ResetClock()
{
    current.store(&system_clock);
}
