/*
 * Checks that a replaced clock gets the sleeps and time queries until it is reset, and that the
 * system clock advances at least as far as the time slept.
 */
#include "core/device/clock.h"

#include <gtest/gtest.h>

namespace {
struct CountingClock : Clock {
    std::uint64_t now = 0;
    std::uint64_t NowMs() override { return now; }
    void SleepMs(std::uint32_t ms) override { now += ms; }
};
}  // namespace

TEST(Clock, TestsCanReplaceAndRestoreTheClock)
{
    CountingClock fake;
    SetClock(fake);
    TheClock().SleepMs(5000);
    EXPECT_EQ(TheClock().NowMs(), 5000u);
    // The installed clock is a local, so it is taken out before the test returns.
    ResetClock();
    EXPECT_NE(&TheClock(), static_cast<Clock*>(&fake));
}

TEST(Clock, SystemClockMovesForwardAcrossASleep)
{
    SystemClock clock;
    const auto before = clock.NowMs();
    clock.SleepMs(2);
    EXPECT_GE(clock.NowMs(), before + 2);
}
