// The demo's switch and its firmware files: a demo hub started with the old release is
// taken through the whole update with the files the demo ships.
#include <gtest/gtest.h>

#include "firmware_fixture.h"

namespace {

TEST(DemoFirmwareSwitch, OnlyTheExactArgument)
{
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        bool want;
    };
    const Case cases[] = {
        {"no arguments", {"vantor_studio_demo"}, false},
        {"the switch", {"vantor_studio_demo", "--old-firmware"}, true},
        {"among others", {"vantor_studio_demo", "-x", "--old-firmware", "y"}, true},
        {"a longer word", {"vantor_studio_demo", "--old-firmware=1"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<char*> argv;
        for (const auto& argument : c.arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        EXPECT_EQ(SimDemoOldFirmwareRequested(argv), c.want);
    }
}

TEST_F(FirmwareTest, DemoHubWithTheOldReleaseTakesTheDemoFiles)
{
    hub.Change([](SimConfig& config) { SimDemoFirmware(config, true); });
    EXPECT_EQ(hub.Release(), 0x0300);
    Connect();
    vantor.updating = true;

    CFirmwareUpdate update(vantor, DEMO_FIRMWARE_DIR);
    ASSERT_FALSE(update.Prepare());
    EXPECT_TRUE(update.FirmwareUpdate());
    ExpectCompleted(update);
    EXPECT_EQ(update.packetnum, 868);
    clock.SleepMs(kSimRestartMs);
    EXPECT_EQ(hub.Release(), kVantorRelease);
}

}  // namespace
