/*
 * Runs the global link `vantor` against the simulated `hub` and checks both ends: what the link
 * read into `flash`, and what the hub holds or has counted. A test first adjusts the hub's
 * SimConfig where it needs to, then calls Connect(), then exchanges reports. Time is read from the
 * fixture's `clock`, which is why durations can be compared exactly. The link, `flash` and the hub
 * keep their state within a test, so the order of the calls matters.
 */
#include "sim/sim_hub.h"

#include <cstring>
#include <functional>
#include <string>

#include "core/device/command_items.h"
#include "tests/core/device/link_fixture.h"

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
    for (int chunk = 0; chunk < kRpmChunks; ++chunk)
        ASSERT_TRUE(vantor.GetRpm(chunk));
    ASSERT_TRUE(vantor.GetUserNameBlock());
    ASSERT_TRUE(vantor.GetDistributor());

    const SVantor_Flash want = hub.Image();
    EXPECT_EQ(0, std::memcmp(&flash.rpm_map, &want.rpm_map, sizeof want.rpm_map));
    EXPECT_EQ(0, std::memcmp(&flash.rpm_interval, &want.rpm_interval, sizeof want.rpm_interval));
    EXPECT_EQ(flash.rpm_interval_extra, want.rpm_interval_extra);
    EXPECT_STREQ(flash.factory.user_name, want.factory.user_name);
    EXPECT_STREQ(flash.factory.distributor_name, want.factory.distributor_name);
    // Compares only the bytes of S_Haltech that lie before `button`; the buttons follow one by one
    // below.
    EXPECT_EQ(0, std::memcmp(&flash.haltech, &want.haltech, offsetof(S_Haltech, button)));
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(flash.haltech.button[k].key, want.haltech.button[k].key);
        // The 16 bytes are the button's four LEDs at 4 bytes each.
        EXPECT_EQ(0, std::memcmp(&flash.haltech.button[k].led, &want.haltech.button[k].led, 16));
    }
}

TEST_F(SimHubTest, WritesChangeTheHubsConfiguration)
{
    struct Case {
        std::string name;
        std::function<LinkResult()> write;
        std::function<void(const SVantor_Flash&)> check;
    };
    // The key and effect setters take the new value as their first argument. The LED, brightness
    // and RPM setters send what `flash` holds, so those cases store it there first. The effect
    // number counts from 1: SetHEffect(0, 5, 3) changes effect[2] of button 5. Unary plus on a hue
    // makes a temporary int, so EXPECT_EQ binds its reference to that and not to the field.
    const Case cases[] = {
        {"key of a button", [] { return vantor.SetKey(3, 15, 0); },
         [](const SVantor_Flash& h) { EXPECT_EQ(h.haltech.button[2].key, 3); }},
        {"key of a rotary position", [] { return vantor.SetKey(7, 24, 12); },
         [](const SVantor_Flash& h) { EXPECT_EQ(h.haltech.key_extra[12], 7); }},
        {"extra LED",
         [] {
             flash.haltech.extra_led[1] = {17, 18, 19};
             return vantor.SetHLED(19, 12);
         },
         [](const SVantor_Flash& h) { EXPECT_EQ(+h.haltech.extra_led[1].hue, 17); }},
        {"button LED",
         [] {
             flash.haltech.button[7].led[2] = {200, 50, 100};
             return vantor.SetHLED(7, 2);
         },
         [](const SVantor_Flash& h) { EXPECT_EQ(+h.haltech.button[7].led[2].hue, 200); }},
        {"effect", [] { return vantor.SetHEffect(0, 5, 3); },
         [](const SVantor_Flash& h) { EXPECT_EQ(h.haltech.button[5].effect[2], 0); }},
        {"button brightness",
         [] {
             flash.button_brightness = 77;
             return vantor.SetBrightness(0);
         },
         [](const SVantor_Flash& h) { EXPECT_EQ(h.button_brightness, 77); }},
        {"last RPM chunk",
         [] {
             flash.rpm_map[89] = {1, 2, 3};
             return vantor.SetRpm(6);
         },
         [](const SVantor_Flash& h) { EXPECT_EQ(h.rpm_map[89].val, 3); }},
    };
    Connect();
    // The cases share one connection, and each check gets an image taken after its own write.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.write());
        c.check(hub.Image());
    }
}

TEST_F(SimHubTest, AnExchangeTakesOneFramePerReport)
{
    struct Case {
        std::uint32_t interval_ms;
        std::uint64_t want_us;
    };
    // One report goes out and one comes in, each costing one interval: 2 ms gives 2 * 2000 = 4000
    // us, and 0 takes no time.
    for (const Case c : {Case{1, 2000}, Case{0, 0}, Case{2, 4000}}) {
        SCOPED_TRACE(c.interval_ms);
        // With live input at period 0, the request and its reply are the only traffic the expected
        // times allow for.
        hub.Change([&](SimConfig& config) {
            config.report_interval_ms = c.interval_ms;
            config.live_period_ms = 0;
        });
        // The link may still be connected from the previous round, so it is reset before
        // connecting under the new interval. Connecting comes before `start` is taken and is not
        // measured.
        vantor.Reset();
        Connect();
        const std::uint64_t start = clock.NowUs();
        ASSERT_TRUE(vantor.GetHMode());
        EXPECT_EQ(clock.NowUs() - start, c.want_us) << "request out, reply in";
    }
}

TEST_F(SimHubTest, LiveInputComesAtItsPeriod)
{
    hub.Change([](SimConfig& c) { c.live_period_ms = 10; });
    Connect();
    std::uint64_t last = 0;
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(vantor.ReadWithin(50), CVantor::ReadResult::report);
        const std::uint64_t now = clock.NowMs();
        // The first report has no predecessor, so five reads give four gaps to check.
        if (i > 0) {
            EXPECT_EQ(now - last, 10u);
        }
        last = now;
        EXPECT_EQ(vantor.in_report.command, kLiveInput);
    }
}

TEST_F(SimHubTest, AFullInputQueueDropsNewReports)
{
    hub.Change([](SimConfig& c) { c.live_period_ms = 1; });
    Connect();
    // Nothing reads during these 100 ms while a report falls due each millisecond, more than the
    // 64 the queue keeps.
    clock.SleepMs(100);
    EXPECT_TRUE(hub.Plugged());
    // Sent() includes the dropped reports: 100 sent would mean 36 dropped.
    EXPECT_EQ(hub.Dropped(), hub.Sent() - 64);
    // Without this, exactly 64 sent and none dropped would also pass.
    EXPECT_GT(hub.Dropped(), 0u);
}

TEST_F(SimHubTest, UnplugsAtTheNthReport)
{
    // The third write is the one that fails, so two reports are received. Connect() must add none
    // to that count.
    hub.Change([](SimConfig& c) { c.unplug_at_report = 3; });
    Connect();
    EXPECT_TRUE(vantor.SetHMode(0));
    EXPECT_TRUE(vantor.SetHMode(1));
    EXPECT_FALSE(vantor.SetHMode(0));
    EXPECT_EQ(hub.Received().size(), 2u);
    EXPECT_TRUE(hub.Enumerate().empty());
    vantor.ReadInput();
    EXPECT_FALSE(vantor.opened);

    hub.Replug();
    // ReadInput() alone reopens the link after the replug, with no second Connect().
    vantor.ReadInput();
    EXPECT_TRUE(vantor.opened);
    EXPECT_TRUE(vantor.connected && vantor.lost) << "a new connection";
}

TEST_F(SimHubTest, AFirmwareHandlerAnswersAndRestartsTheHub)
{
    hub.Change([](SimConfig& c) {
        c.restart_ms = 300;
        // Subcommand 1 is answered with an acknowledgement, subcommand 4 with a new release and a
        // restart; other requests get an empty answer.
        c.firmware = [](const HidData_t& request) {
            SimFirmwareAnswer answer;
            if (request.subcommand == 1) {
                HidData_t ack{};
                ack.command = kFirmware;
                ack.subcommand = 2;
                answer.replies.push_back(ack);
            }
            if (request.subcommand == 4) {
                answer.release = 0x0401;
                answer.restart = true;
            }
            return answer;
        };
    });
    Connect();
    {
        // The lock is held from filling `out_report` until it is written, and ends with the block,
        // before the reads below.
        auto report = vantor.LockReport();
        vantor.out_report.command = kFirmware;
        vantor.out_report.subcommand = 1;
        ASSERT_TRUE(vantor.Write());
    }
    bool acknowledged = false;
    // Other reports may arrive first, so up to 100 reads are made until the acknowledgement turns
    // up.
    for (int i = 0; i < 100 && !acknowledged; ++i)
        acknowledged = vantor.Read() && vantor.in_report.command == kFirmware && vantor.in_report.subcommand == 2;
    EXPECT_TRUE(acknowledged);

    {
        auto report = vantor.LockReport();
        // `command` is still kFirmware from the block above; only the subcommand changes.
        vantor.out_report.subcommand = 4;
        ASSERT_TRUE(vantor.Write());
    }
    EXPECT_TRUE(hub.Enumerate().empty()) << "restarting";
    // Matches restart_ms, after which the hub can be opened again and reports the release its
    // handler set.
    clock.SleepMs(300);
    ASSERT_TRUE(vantor.GetVantorHandle());
    EXPECT_EQ(vantor.rev, 0x0401);
}

}  // namespace
