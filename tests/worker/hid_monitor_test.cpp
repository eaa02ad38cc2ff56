// Discovery behind the hidraw monitor: the device list is taken again only when it may
// have changed, and a device that refuses access is told apart from one that went away.
#include <gtest/gtest.h>

#include "device/clock.h"
#include "device/discovery.h"
#include "device/hid_monitor.h"

namespace {

// Stands in for the real HID layer: it counts how often the device list is taken and fails each
// open, so every discovery reaches the question of why the open failed.
class CountingTransport final : public HidTransport {
public:
    std::vector<HidDeviceInfo> Enumerate() override
    {
        ++listings;
        return devices;
    }
    std::unique_ptr<HidDevice> Open(const std::string&) override { return nullptr; }

    std::vector<HidDeviceInfo> devices = {{"hub", kVantorVendor, kVantorProduct, kVantorRelease}};
    int listings = 0;
};

class WatchedTransportTest : public ::testing::Test {
protected:
    void SetUp() override { SetClock(clock); }
    void TearDown() override { ResetClock(); }

    // The three members below come before `watched`, which is built with a reference to `inner`
    // and with callbacks that read the two flags.
    ManualClock clock;
    CountingTransport inner;
    bool changed = false;
    bool denied = true;
    // The exchange clears the flag as it is read, so one udev event is reported once and cannot
    // cause a second listing in a later step.
    WatchedTransport watched{inner, [this] { return std::exchange(changed, false); },
                             [this](const std::string&) { return denied; }};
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
    // Counts add up over the steps, since they share one transport. The ghost step opens from the
    // cached list, so the count stays 3; that open fails without a denial, which drops the list,
    // and the last step lists a fourth time after only 10 ms with no event.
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
        denied = step.denied;
        clock.SleepMs(step.later_ms);
        std::int32_t rev = 0;
        std::unique_ptr<HidDevice> handle;
        // The result is 0 in each step because no open succeeds; only the listing count and the
        // refusal differ.
        EXPECT_EQ(GetHandle(watched, kVantorVendor, kVantorProduct, rev, handle), 0);
        EXPECT_EQ(inner.listings, step.listings);
        EXPECT_EQ(watched.Refused(), step.refused);
        EXPECT_EQ(HubRefused(watched), step.refused);
    }
}

TEST_F(WatchedTransportTest, OtherTransportsNeverReportRefusalNorWait)
{
    EXPECT_FALSE(HubRefused(inner));
    EXPECT_FALSE(WaitForHidChange(inner, 100));
    EXPECT_FALSE(WaitForHidChange(watched, 100)) << "no way to wait was given";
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
