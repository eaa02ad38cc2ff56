#include "sim/sim_hub.h"

#include <cstring>

#include "../link_fixture.h"

namespace {

using SimHubTest = LinkTest;

TEST_F(SimHubTest, AFullReadMirrorsTheHubsConfiguration)
{
    Connect();
    ASSERT_TRUE(vantor.GetHaltechEnable());
    ASSERT_TRUE(vantor.GetKey());
    ASSERT_TRUE(vantor.GetHEffect());
    ASSERT_TRUE(vantor.GetHLED());
    ASSERT_TRUE(vantor.GetHMode());
    ASSERT_TRUE(vantor.GetRpmInterval());
    for (int chunk = 0; chunk < 7; ++chunk)
        ASSERT_TRUE(vantor.GetRpm(chunk));
    ASSERT_TRUE(vantor.GetUserNameBlock());
    ASSERT_TRUE(vantor.GetDistributor());

    const SVantor_Flash want = hub.Image();
    EXPECT_EQ(0, std::memcmp(&flash.rpm_map, &want.rpm_map, sizeof want.rpm_map));
    EXPECT_EQ(0, std::memcmp(&flash.rpm_interval, &want.rpm_interval, sizeof want.rpm_interval));
    EXPECT_EQ(flash.rpm_interval_extra, want.rpm_interval_extra);
    EXPECT_STREQ(flash.factory.user_name, want.factory.user_name);
    EXPECT_STREQ(flash.factory.distributor_name, want.factory.distributor_name);
    EXPECT_EQ(0, std::memcmp(&flash.haltech.extra_led, &want.haltech.extra_led, sizeof want.haltech.extra_led));
    EXPECT_EQ(0, std::memcmp(&flash.haltech.key_extra, &want.haltech.key_extra, sizeof want.haltech.key_extra));
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(flash.haltech.button[k].key, want.haltech.button[k].key);
        EXPECT_EQ(0, std::memcmp(&flash.haltech.button[k].led, &want.haltech.button[k].led, 16));
    }
    EXPECT_EQ(flash.haltech.haltech_enable, 1);
}

TEST_F(SimHubTest, LiveInputArrivesAtItsPeriod)
{
    Connect();
    const auto before = clock.NowMs();
    vantor.ReadInput();
    EXPECT_EQ(vantor.CopyInput()[kRpmLowEntry] + 256 * vantor.CopyInput()[kRpmHighEntry], 3500);
    EXPECT_LE(clock.NowMs() - before, 11u);
}

}  // namespace
