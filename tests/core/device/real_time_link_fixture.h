#pragma once
// The normal simulated hub on the global link in real time, answering at once and sending
// live input every millisecond: for tests where threads meet on the link, under
// ThreadSanitizer too.
#include <gtest/gtest.h>

#include "core/device/vantor.h"
#include "core/image/flash.h"
#include "sim/sim_hub.h"
#include "tests/support/no_real_hid.h"

class RealTimeLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        hub.Change([](SimConfig& c) {
            c.report_interval_ms = 0;
            c.live_period_ms = 1;
        });
        vantor.UseTransport(hub);
        vantor.Reset();
        ResetFlash();
    }

    void TearDown() override
    {
        vantor.Reset();
        ResetFlash();
        vantor.UseTransport(NoRealHid());
    }

    SimHub hub;
};
