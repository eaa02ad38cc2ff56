#pragma once
// The normal simulated hub on the global link, under a clock that only moves when
// somebody sleeps: each test changes one thing about the hub and drives `vantor`.
#include <gtest/gtest.h>

#include "core/device/clock.h"
#include "core/device/vantor.h"
#include "core/image/flash.h"
#include "sim/sim_hub.h"

class LinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetClock(clock);
        SetTransport(hub);
        vantor.Reset();
        ResetFlash();
    }

    void TearDown() override
    {
        vantor.Reset();
        ResetFlash();
        ResetTransport();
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
