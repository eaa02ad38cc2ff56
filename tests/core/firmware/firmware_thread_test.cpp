// The transfer on its own thread while another thread watches it, as the dialog does.
#include <thread>

#include <gtest/gtest.h>

#include "firmware_fixture.h"
#include "tests/support/eventually.h"

namespace {

TEST_F(FirmwareTest, ProgressIsWatchedWhileTheTransferRuns)
{
    StartHub(0x0401);
    CFirmwareUpdate update(vantor, folder);
    bool completed = false;
    std::thread transfer([&] { completed = update.FirmwareUpdate(); });
    std::uint32_t widest = 0;
    EXPECT_TRUE(Eventually([&] {
        widest = std::max(widest, ProgressFillWidth(update.progress, update.packetnum));
        return !update.running;
    })) << "the transfer never ended";
    transfer.join();
    EXPECT_TRUE(completed);
    EXPECT_LE(widest, 305u);
    EXPECT_EQ(ProgressFillWidth(update.progress, update.packetnum), 305u);
    ExpectCompleted(update);
}

TEST_F(FirmwareTest, SilentHubHoldsTheTransferUntilStopped)
{
    hub.Change([](SimConfig& config) { config.live_period_ms = 0; });
    StartHub(2, SilentStart(SimFirmwareStage::application));
    CFirmwareUpdate update(vantor, folder);
    std::thread transfer([&] { update.FirmwareUpdate(); });
    // However long the hub stays silent, the transfer waits for it.
    EXPECT_TRUE(Eventually([&] { return clock.NowMs() >= 60'000; })) << "the transfer stopped waiting";
    EXPECT_TRUE(update.running);
    update.Stop();
    transfer.join();
    ExpectFailed(update);
}

}  // namespace
