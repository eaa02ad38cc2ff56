#pragma once
// The normal simulated hub on the global link, under a clock that only moves when
// somebody sleeps: each test changes one thing about the hub and drives `vantor`.
#include <gtest/gtest.h>
#include <vector>

#include "core/device/clock.h"
#include "core/device/command_items.h"
#include "core/device/vantor.h"
#include "core/image/flash.h"
#include "sim/sim_hub.h"
#include "tests/support/no_real_hid.h"

// The write reports (group 18) `hub` received since the start or its last ClearReceived,
// in order.
inline std::vector<HidData_t> WriteReports(const SimHub& hub)
{
    std::vector<HidData_t> writes;
    for (const SimReceived& received : hub.Received()) {
        if (received.report.command == kWrite)
            writes.push_back(received.report);
    }
    return writes;
}

class LinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetClock(clock);
        vantor.UseTransport(hub);
        vantor.Reset();
        ResetFlash();
    }

    void TearDown() override
    {
        vantor.Reset();
        ResetFlash();
        vantor.UseTransport(NoRealHid());
        ResetClock();
    }

    // Opens the link as the worker's first pass does and forgets what that sent.
    void Connect()
    {
        vantor.ReadInput();
        ASSERT_TRUE(vantor.opened);
        hub.ClearReceived();
    }

    ManualClock clock;
    SimHub hub;
};
