// Discovery behind the hidraw monitor: the device list is taken again only when it may
// have changed, and a device that refuses access is told apart from one that went away.
#include <gtest/gtest.h>

#include "core/device/clock.h"
#include "core/device/discovery.h"
#include "core/device/hid_monitor.h"

namespace {

class CountingTransport final : public HidTransport {
public:
    std::vector<HidDeviceInfo> Enumerate() override
    {
        ++listings;
        return devices;
    }
    std::unique_ptr<HidDevice> Open(const std::string&) override { return nullptr; }
    bool Refused() const override { return denied; }
    void WaitForChange(std::uint32_t) override {}

    std::vector<HidDeviceInfo> devices = {{"hub", kVantorVendor, kVantorProduct, kVantorRelease}};
    int listings = 0;
    bool denied = true;
};

class WatchedTransportTest : public ::testing::Test {
protected:
    void SetUp() override { SetClock(clock); }
    void TearDown() override { ResetClock(); }

    ManualClock clock;
    CountingTransport inner;
    bool changed = false;
    std::vector<std::uint32_t> waits;
    WatchedTransport watched{inner, [this] { return std::exchange(changed, false); },
                             [this](std::uint32_t max_ms) { waits.push_back(max_ms); }};
};

TEST_F(WatchedTransportTest, ListsAgainOnlyWhenTheDeviceSetMayHaveChanged)
{
    struct Step {
        const char* name;
        bool udev_event;
        std::uint32_t later_ms;
        bool denied;
        int listings;
        bool refused;
    };
    const Step steps[] = {
        {"first discovery", false, 0, true, 1, true},
        {"nothing happened", false, 10, true, 1, true},
        {"still nothing", false, 500, true, 1, true},
        {"udev event", true, 10, true, 2, true},
        {"a second without events", false, WatchedTransport::kRelistMs, true, 3, true},
        {"device gone before the open", false, 10, false, 3, false},
        {"listed again after the ghost", false, 10, false, 4, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        changed = step.udev_event;
        inner.denied = step.denied;
        clock.SleepMs(step.later_ms);
        std::int32_t rev = 0;
        std::unique_ptr<HidDevice> handle;
        EXPECT_EQ(GetHandle(watched, rev, handle), 0);
        EXPECT_EQ(inner.listings, step.listings);
        EXPECT_EQ(watched.Refused(), step.refused);
    }
}

// The wait for udev ends in time for the periodic listing, and at once when the last
// open found the listed device gone.
TEST_F(WatchedTransportTest, WaitEndsWhenAListingIsDue)
{
    std::int32_t rev = 0;
    std::unique_ptr<HidDevice> handle;
    GetHandle(watched, rev, handle);
    clock.SleepMs(400);
    watched.WaitForChange(250);
    watched.WaitForChange(5000);
    inner.denied = false;
    GetHandle(watched, rev, handle);
    watched.WaitForChange(250);
    EXPECT_EQ(waits, (std::vector<std::uint32_t>{250, 600, 0}));

    WatchedTransport without_udev(inner, [] { return false; });
    without_udev.WaitForChange(250);
    EXPECT_EQ(waits.size(), 3u) << "nothing to wait on: returns at once";
}

TEST(HidMonitor, FirstCallReportsAChangeAndNeverBlocks)
{
    HidMonitor monitor;
    EXPECT_TRUE(monitor.Changed());
    // Without hidraw events (or without udev, where every call reports one) this returns
    // at once either way.
    monitor.Changed();
}

}  // namespace
