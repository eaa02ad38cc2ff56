/*
 * Runs the link's commands against a simulated hub and compares what travels with what ends up in
 * the two images, flash on this side and the hub's own. A write takes its values from flash and
 * puts them into the one shared out_report; a read sends a request from that same report, waits
 * for the matching reply and copies it into flash. Because out_report is never cleared between
 * commands, old bytes travel along, and many expectations here depend on that. A test sets up the
 * hub, connects and then sends, since the link must be open for a command to succeed.
 */
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include "core/device/command_items.h"
#include "core/image/haltech_profile.h"
#include "link_fixture.h"

namespace {

using CommandTest = LinkTest;

// Every byte is 0xA5, a value the cases do not send themselves, so a byte that a command did not
// write is easy to tell from one that it did.
HidData_t Leftovers()
{
    HidData_t report;
    std::memset(&report, 0xA5, sizeof report);
    return report;
}

// Copies the four bytes of a colour as they lie in memory: two of hue, then saturation and value.
void SetColour(std::uint8_t* at, std::uint16_t hue, std::uint8_t sat, std::uint8_t val)
{
    const SLedData colour{hue, sat, val};
    std::memcpy(at, &colour, sizeof colour);
}

// Each write command changes only the fields it names; every other byte of the report is
// what earlier commands left (here 0xA5 throughout).
TEST_F(CommandTest, WritesSendTheirFieldsOverTheLeftovers)
{
    struct Case {
        std::string name;
        std::function<LinkResult()> send;
        std::function<void(HidData_t&)> want;
    };
    // Each want function names just the fields its command may change. The loop applies it to a
    // report full of leftovers, so a command that touches one byte too many fails as surely as one
    // that forgets a field.
    const Case cases[] = {
        {"SetBrightness(1) sends the RPM LEDs", [] { return vantor.SetBrightness(1); },
         [](HidData_t& r) {
             r.subcommand = item::kBrightness;
             r.arg16 = 1;
             r.payload[0] = 118;
         }},
        {"SetBrightness(0) sends the button LEDs", [] { return vantor.SetBrightness(0); },
         [](HidData_t& r) {
             r.subcommand = item::kBrightness;
             r.arg16 = 0;
             r.payload[0] = 119;
         }},
        {"SetCar", [] { return vantor.SetCar(9); },
         [](HidData_t& r) { r.subcommand = item::kCar, r.payload[0] = 9; }},
        {"SetName(27)", [] { return vantor.SetName(27); },
         [](HidData_t& r) {
             r.subcommand = item::kName;
             r.arg32b = 27;
             std::memcpy(r.payload, flash.names[27], 50);
         }},
        {"SetCAN", [] { return vantor.SetCAN(3); },
         [](HidData_t& r) { r.subcommand = item::kCan, r.payload[0] = 3; }},
        {"SetRpm(0) sends 13 colours", [] { return vantor.SetRpm(0); },
         [](HidData_t& r) {
             // A chunk holds 13 colours of 4 bytes, 52 bytes in all, and arg32b carries the chunk
             // number.
             r.subcommand = item::kRpmMap;
             r.arg32b = 0;
             std::memcpy(r.payload, &flash.rpm_map[0], 52);
         }},
        {"SetRpm(6) sends 12 colours", [] { return vantor.SetRpm(6); },
         [](HidData_t& r) {
             // Chunk 6 starts at entry 6 * 13 = 78, and only 12 of the 90 entries are left, so 48
             // bytes are sent. Payload bytes 48 to 51 must keep the leftovers, since there is no
             // entry 90 to read.
             r.subcommand = item::kRpmMap;
             r.arg32b = 6;
             std::memcpy(r.payload, &flash.rpm_map[78], 48);
         }},
        {"SetRpmInterval", [] { return vantor.SetRpmInterval(); },
         [](HidData_t& r) {
             // Ten intervals of two bytes and the one extra byte make 21.
             r.subcommand = item::kRpmInterval;
             std::memcpy(r.payload, ImageBytes(flash) + 622, 21);
         }},
        {"SetUserName", [] { return vantor.SetUserName(); },
         [](HidData_t& r) {
             r.subcommand = item::kUserName;
             std::memcpy(r.payload, flash.factory.user_name, 50);
         }},
        {"SetDistributor", [] { return vantor.SetDistributor(); },
         [](HidData_t& r) {
             r.subcommand = item::kDistributor;
             std::memcpy(r.payload, flash.factory.distributor_name, 50);
         }},
        {"SetKeilReset", [] { return vantor.SetKeilReset(); },
         [](HidData_t& r) { r.subcommand = item::kKeilReset, r.payload[0] = 1; }},
        {"SetKey(5, 15, k)", [] { return vantor.SetKey(5, 15, 11); },
         [](HidData_t& r) {
             // The arguments do not travel in their order: the first goes to payload[1], the
             // second to arg16 and the third to payload[0].
             r.subcommand = item::kKey;
             r.arg16 = 15;
             r.payload[0] = 11;
             r.payload[1] = 5;
         }},
        {"SetHLED(2, 3) sends button[2].led[3]", [] { return vantor.SetHLED(2, 3); },
         [](HidData_t& r) {
             r.subcommand = item::kHled;
             r.arg16 = 2;
             r.arg32a = 3;
             SetColour(r.payload, 300, 40, 100);
         }},
        {"SetHLED(19, 0) sends extra_led[1]", [] { return vantor.SetHLED(19, 0); },
         [](HidData_t& r) {
             // Numbers from 18 up stand for the extra LEDs, so 19 takes its colour from
             // extra_led[1], while arg16 still carries 19 itself.
             r.subcommand = item::kHled;
             r.arg16 = 19;
             r.arg32a = 0;
             SetColour(r.payload, 210, 100, 0);
         }},
        {"SetHEffect(1, 5, 3)", [] { return vantor.SetHEffect(1, 5, 3); },
         [](HidData_t& r) {
             // As with SetKey, the first argument goes to payload[1], the second to arg16 and the
             // third to payload[0].
             r.subcommand = item::kHEffect;
             r.arg16 = 5;
             r.payload[0] = 3;
             r.payload[1] = 1;
         }},
        {"SetHMode", [] { return vantor.SetHMode(1); },
         [](HidData_t& r) { r.subcommand = item::kHMode, r.payload[0] = 1; }},
        {"SetHaltechEnable", [] { return vantor.SetHaltechEnable(1); },
         [](HidData_t& r) { r.subcommand = item::kHaltechEnable, r.payload[0] = 1; }},
    };

    // The writes take their contents from flash, so it is filled with values that differ from
    // field to field; a command that reads the wrong place then sends the wrong bytes.
    flash.led_brightness = 118;
    flash.button_brightness = 119;
    flash.keil_reset = 1;
    std::memset(flash.names[27], 'n', 50);
    std::memset(flash.factory.user_name, 'u', 50);
    std::memset(flash.factory.distributor_name, 'd', 50);
    // Each entry has its own hue, so a chunk that starts at the wrong entry shows.
    for (int e = 0; e < 90; ++e)
        flash.rpm_map[e] = {static_cast<std::uint16_t>(e), 100, 100};
    for (int r = 0; r < 10; ++r)
        flash.rpm_interval[r] = static_cast<std::uint16_t>(9000 - 500 * r);
    flash.rpm_interval_extra = 7;
    flash.haltech.button[2].led[3] = {300, 40, 100};
    flash.haltech.extra_led[1] = {210, 100, 0};
    Connect();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so that the size check below proves that the command sent exactly
        // one report.
        hub.ClearReceived();
        vantor.out_report = Leftovers();
        EXPECT_TRUE(c.send());
        // Starts from the same leftovers as out_report, so the comparison of 64 bytes also covers
        // what the command must leave alone.
        HidData_t want = Leftovers();
        want.command = kWrite;
        c.want(want);
        want.payload[52] = 0;  // never travels
        const auto received = hub.Received();
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(0, std::memcmp(&received[0].report, &want, 64));
    }
}

TEST_F(CommandTest, ARequestCarriesWhatThePreviousCommandLeft)
{
    Connect();
    std::memset(flash.names[4], 'x', 50);
    ASSERT_TRUE(vantor.SetName(4));
    // GetCan needs no index and sets none: arg32b still holds the 4 of SetName, and the payload
    // still holds the name.
    ASSERT_TRUE(vantor.GetCan());
    const auto received = hub.Received();
    ASSERT_EQ(received.size(), 2u);
    const HidData_t& request = received[1].report;
    EXPECT_EQ(request.command, kRead);
    EXPECT_EQ(request.subcommand, item::kCan);
    // The unary plus hands EXPECT_EQ a temporary value instead of a reference to the member
    // itself.
    EXPECT_EQ(+request.arg32b, 4u);
    EXPECT_EQ(request.payload[49], 'x');
}

// For each case the hub's image gets a few marked values, the read is run, and then three things
// are checked: the reply flag, the fields in flash, and the bytes of the request.
TEST_F(CommandTest, ReadsCopyTheirReplyIntoTheImage)
{
    struct Case {
        std::string name;
        std::function<void(SVantor_Flash&)> hub_holds;
        std::function<LinkResult()> read;
        std::function<void(const SVantor_Flash&)> check;
        HidData_t want_request;  // command, subcommand and arg32b
    };
    const auto request = [](std::uint8_t command, std::uint8_t subcommand, std::uint32_t arg32b = 0) {
        HidData_t r{};
        r.command = command;
        r.subcommand = subcommand;
        r.arg32b = arg32b;
        return r;
    };
    const Case cases[] = {
        {"GetCar", [](SVantor_Flash& h) { h.car = 7; }, [] { return vantor.GetCar(); },
         [](const SVantor_Flash& f) { EXPECT_EQ(f.car, 7); }, request(kRead, item::kCar)},
        {"GetCan", [](SVantor_Flash& h) { h.can = 8; }, [] { return vantor.GetCan(); },
         [](const SVantor_Flash& f) { EXPECT_EQ(f.can, 8); }, request(kRead, item::kCan)},
        {"GetName(27)", [](SVantor_Flash& h) { std::memset(h.names[27], 'q', 50); },
         [] { return vantor.GetName(27); },
         [](const SVantor_Flash& f) {
             EXPECT_EQ(f.names[27][0], 'q');
             EXPECT_EQ(f.names[27][49], 'q');
             // The neighbouring name must stay empty: the reply goes to the index that was asked
             // for.
             EXPECT_EQ(f.names[26][0], 0);
         },
         request(kRead, item::kName, 27)},
        {"GetRpm(6) fills entries 78..89 only",
         [](SVantor_Flash& h) {
             for (auto& e : h.rpm_map)
                 e = {33, 44, 55};
         },
         [] { return vantor.GetRpm(6); },
         [](const SVantor_Flash& f) {
             // Entry 77 is the last one of chunk 5. The hub holds the same colour in all 90
             // entries, so a reply copied one entry too early would change it.
             EXPECT_EQ(+f.rpm_map[77].hue, 0);
             EXPECT_EQ(+f.rpm_map[78].hue, 33);
             EXPECT_EQ(f.rpm_map[89].val, 55);
         },
         request(kRead, item::kRpmMap, 6)},
        {"GetRpmInterval",
         [](SVantor_Flash& h) {
             h.rpm_interval[0] = 0x1234;
             h.rpm_interval[9] = 0xBEEF;
             h.rpm_interval_extra = 11;
         },
         [] { return vantor.GetRpmInterval(); },
         [](const SVantor_Flash& f) {
             EXPECT_EQ(+f.rpm_interval[0], 0x1234);
             EXPECT_EQ(+f.rpm_interval[9], 0xBEEF);
             EXPECT_EQ(f.rpm_interval_extra, 11) << "stored as it comes";
         },
         request(kRead, item::kRpmInterval)},
        {"GetUserNameBlock without NUL", [](SVantor_Flash& h) { std::memset(h.factory.user_name, 'U', 50); },
         [] { return vantor.GetUserNameBlock(); },
         [](const SVantor_Flash& f) {
             // All 50 bytes may be text with no terminator, so code that uses the name must not
             // count on finding one.
             EXPECT_EQ(f.factory.user_name[49], 'U');
             EXPECT_EQ(f.factory.distributor_name[0], 0);
         },
         request(kRead, item::kUserName)},
        {"GetDistributor", [](SVantor_Flash& h) { std::memset(h.factory.distributor_name, 'D', 50); },
         [] { return vantor.GetDistributor(); },
         [](const SVantor_Flash& f) { EXPECT_EQ(f.factory.distributor_name[49], 'D'); },
         request(kRead, item::kDistributor)},
        {"GetKeilReset", [](SVantor_Flash& h) { h.keil_reset = 1; }, [] { return vantor.GetKeilReset(); },
         [](const SVantor_Flash& f) { EXPECT_EQ(f.keil_reset, 1); }, request(kRead, item::kKeilReset)},
        {"GetKey",
         [](SVantor_Flash& h) {
             // Keys run from 14 down to 5, so no button's key equals its own index plus a fixed
             // offset, and a reply copied in the wrong order is noticed.
             for (int k = 0; k < 10; ++k)
                 h.haltech.button[k].key = static_cast<std::uint8_t>(14 - k);
             for (int j = 0; j < 16; ++j)
                 h.haltech.key_extra[j] = static_cast<std::uint8_t>(j == 15 ? 16 : j);
         },
         [] { return vantor.GetKey(); },
         [](const SVantor_Flash& f) {
             EXPECT_EQ(f.haltech.button[0].key, 14);
             EXPECT_EQ(f.haltech.button[9].key, 5);
             EXPECT_EQ(f.haltech.key_extra[0], 0);
             EXPECT_EQ(f.haltech.key_extra[15], 16);
         },
         request(kRead, item::kKey)},
        {"GetHEffect fills buttons 0..4",
         [](SVantor_Flash& h) {
             // The hub marks six buttons although the reply fills five; button 5 shows whether the
             // copy stops in time.
             for (int k = 0; k < 6; ++k)
                 std::memset(h.haltech.button[k].effect, 1, 3);
         },
         [] { return vantor.GetHEffect(); },
         [](const SVantor_Flash& f) {
             EXPECT_EQ(f.haltech.button[0].effect[0], 1);
             EXPECT_EQ(f.haltech.button[4].effect[2], 1);
             EXPECT_EQ(f.haltech.button[5].effect[0], 0) << "button 5 keeps its value";
             EXPECT_EQ(+f.haltech.button[0].led[0].hue, 0) << "never reaches the LEDs";
         },
         request(kRead, item::kHEffect)},
        {"GetHMode", [](SVantor_Flash& h) { h.haltech.hmode = 1; }, [] { return vantor.GetHMode(); },
         [](const SVantor_Flash& f) { EXPECT_EQ(f.haltech.hmode, 1); }, request(kRead, item::kHMode)},
        {"GetHaltechEnable", [](SVantor_Flash& h) { h.haltech.haltech_enable = 3; },
         [] { return vantor.GetHaltechEnable(); },
         [](const SVantor_Flash& f) { EXPECT_EQ(f.haltech.haltech_enable, 3); },
         request(kRead, item::kHaltechEnable)},
        {"GetID", [](SVantor_Flash& h) { h.device_id = 0xCAFE; }, [] { return vantor.GetID(); },
         [](const SVantor_Flash& f) { EXPECT_EQ(+f.device_id, 0xCAFE); }, request(kIdentify, item::kDeviceId)},
        {"GetFunction",
         [](SVantor_Flash& h) {
             h.function_a[7].function[3] = 0x71;
             h.function_b[3].function[1] = 0x72;
             h.function_c[1][1] = 0x73;
             h.function_d[1] = 0x74;
         },
         [] { return vantor.GetFunction(); },
         [](const SVantor_Flash& f) {
             EXPECT_EQ(f.function_a[7].function[3], 0x71);
             EXPECT_EQ(f.function_b[3].function[1], 0x72);
             EXPECT_EQ(f.function_c[1][1], 0x73);
             EXPECT_EQ(f.function_d[1], 0x74);
         },
         request(kRead, item::kFunction)},
        {"GetLED fills both colours and the brightnesses",
         [](SVantor_Flash& h) {
             h.function_a[7].colour_a = {1, 2, 3};
             h.function_b[3].colour_b = {4, 5, 6};
             h.led_brightness = 60;
         },
         [] { return vantor.GetLED(); },
         [](const SVantor_Flash& f) {
             EXPECT_EQ(f.function_a[7].colour_a.val, 3);
             EXPECT_EQ(+f.function_b[3].colour_b.hue, 4);
             EXPECT_EQ(f.led_brightness, 60);
         },
         request(kRead, item::kLedColourA)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // flash and the link both outlive a case, so both are reset, and the values checked later
        // must come from this read.
        ResetFlash();
        SVantor_Flash held{};
        c.hub_holds(held);
        hub.Change([&](SimConfig& config) { config.image = held; });
        vantor.Reset();
        Connect();
        // Set after Connect, so that whatever connecting leaves in the report cannot disturb the
        // comparison of the request.
        vantor.out_report = Leftovers();
        // Cleared by hand, so that the check after the read proves that this very command set it.
        vantor.replied = false;
        EXPECT_TRUE(c.read());
        EXPECT_TRUE(vantor.replied);
        c.check(flash);
        // A request names its code and, for GetRpm and GetName, arg32b; every other
        // byte is what the previous command left.
        HidData_t want = Leftovers();
        want.command = c.want_request.command;
        want.subcommand = c.want_request.subcommand;
        // Zero stands for a request that names no index, and then the leftover arg32b is expected.
        // This is enough here because the two indexed cases use 27 and 6; a case with index 0
        // would need another mark.
        if (c.want_request.arg32b)
            want.arg32b = c.want_request.arg32b;
        const auto received = hub.Received();
        // At least one, not exactly one, because GetLED sends two requests.
        ASSERT_GE(received.size(), 1u);
        EXPECT_EQ(0, std::memcmp(&received[0].report, &want, 64));
        if (c.want_request.command == kRead && c.want_request.subcommand == 1) {
            ASSERT_EQ(received.size(), 2u);
            // The first request is reused as the expectation for the second: nothing but the
            // subcommand may differ, so arg32b and the payload still hold leftovers.
            want.subcommand = item::kLedColourB;
            EXPECT_EQ(0, std::memcmp(&received[1].report, &want, 64)) << "the second step changes only the item";
        }
    }
}

// Builds a reply as the hub would send it, with the same fill byte in all 52 payload bytes, so
// that a wrongly accepted one leaves a clear mark in flash.
HidData_t Reply(std::uint8_t subcommand, std::uint32_t arg32b, std::uint8_t fill)
{
    HidData_t report{};
    report.command = kRead;
    report.subcommand = subcommand;
    report.arg32b = arg32b;
    std::memset(report.payload, fill, 52);
    return report;
}

// A reply of the same code for another index is not the reply.
TEST_F(CommandTest, IndexedReadsWaitForTheirOwnIndex)
{
    struct Case {
        std::string name;
        HidData_t stray;
        std::function<LinkResult()> read;
        std::function<void(const SVantor_Flash& image, const SVantor_Flash& hub)> check;
    };
    // The stray report has the right command and subcommand and the wrong arg32b. Chunk 2 would
    // land at entry 2 * 13 = 26, which must stay 0, while the real chunk 3 fills 52 bytes from
    // entry 39.
    const Case cases[] = {
        {"GetRpm(3) ignores chunk 2", Reply(item::kRpmMap, 2, 0xEE), [] { return vantor.GetRpm(3); },
         [](const SVantor_Flash& image, const SVantor_Flash& hub) {
             EXPECT_EQ(+image.rpm_map[26].hue, 0);
             EXPECT_EQ(0, std::memcmp(&image.rpm_map[39], &hub.rpm_map[39], 52));
         }},
        {"GetName(4) ignores name 3", Reply(item::kName, 3, 'z'), [] { return vantor.GetName(4); },
         [](const SVantor_Flash& image, const SVantor_Flash& hub) {
             EXPECT_EQ(image.names[3][0], 0);
             EXPECT_EQ(0, std::memcmp(image.names[4], hub.names[4], 50));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetFlash();
        hub.Change([&](SimConfig& config) {
            // The hub's settings last from case to case, so the stray of the case before is
            // removed first.
            config.stray_before.clear();
            // Filed under the code of the request, so the hub sends the stray first and the true
            // reply after it.
            config.stray_before[SimCode(c.stray.command, c.stray.subcommand)] = {c.stray};
        });
        vantor.Reset();
        Connect();
        ASSERT_TRUE(c.read());
        c.check(flash, hub.Image());
    }
}

TEST_F(CommandTest, AReadGivesUpAfter1000ForeignReports)
{
    struct Case {
        std::string name;
        std::size_t foreign;  // live input reports the hub sends before the reply
        bool want_reply;
    };
    // The two cases stand on both sides of the limit: after 999 others the reply is the 1000th
    // report and still counts, after 1000 others it would be the 1001st and is not waited for.
    const Case cases[] = {
        {"reply after 999 others", 999, true},
        {"reply after 1000 others", 1000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetFlash();
        hub.Change([&](SimConfig& config) {
            config.live_period_ms = 0;
            config.image.haltech.haltech_enable = 7;
            config.stray_before[SimCode(kRead, item::kHaltechEnable)] =
                std::vector<HidData_t>(c.foreign, SimLiveReport());
        });
        vantor.Reset();
        Connect();
        EXPECT_EQ(vantor.GetHaltechEnable().Ok(), c.want_reply);
        EXPECT_EQ(vantor.replied, c.want_reply);
        // The whole image is compared with the defaults, with one field changed if the reply is
        // expected, so any other change to flash fails too.
        SVantor_Flash want = DefaultFlash();
        if (c.want_reply)
            want.haltech.haltech_enable = 7;
        EXPECT_EQ(0, std::memcmp(&flash, &want, sizeof want)) << "a read that gives up changes nothing";
        EXPECT_EQ(vantor.CopyInput(), LiveInput{}) << "dropped live input is not taken";
        // Giving up on a reply is not a lost connection, so later commands can still use the link.
        EXPECT_TRUE(vantor.opened);
    }
}

TEST_F(CommandTest, ALateReplyStillCounts)
{
    hub.Change([](SimConfig& c) { c.delay_ms[SimCode(kRead, item::kHMode)] = 500; });
    Connect();
    // Changed after Connect, so that the 1 checked below arrives through this read.
    hub.Change([](SimConfig& c) { c.image.haltech.hmode = 1; });
    EXPECT_TRUE(vantor.GetHMode());
    EXPECT_EQ(flash.haltech.hmode, 1);
}

TEST_F(CommandTest, AReadFirstDropsWhatQueuedWhileNobodyRead)
{
    // One live report each millisecond makes about 500 of them during the pause, all older than
    // the request. The read has to get past them to find its reply.
    hub.Change([](SimConfig& c) { c.live_period_ms = 1; });
    Connect();
    clock.SleepMs(500);  // a pause long enough to fill the input queue
    EXPECT_TRUE(vantor.GetKey());
}

TEST_F(CommandTest, GetHLEDTakesThreeReplies)
{
    // What a button ends up with: all four colours, only Light, or nothing.
    enum Got { none, light, all };
    struct Case {
        std::string name;
        std::vector<std::uint32_t> parts;
        // All three parts came: a read missing one is no answer for its colours.
        bool want_complete;
        Got want_buttons[8];
        bool want_extra;
    };
    // A part carries up to 13 colours and starts three buttons after the one before. Part 0 fills
    // buttons 0 to 2 and ends with the first colour of button 3, part 1 starts again at button 3
    // and ends with the first colour of button 6, and part 2 holds buttons 6 and 7 and the four
    // extra LEDs. That is why a button at a seam is left with Light alone when the next part is
    // missing.
    const Case cases[] = {
        {"parts 0, 1, 2", {0, 1, 2}, true, {all, all, all, all, all, all, all, all}, true},
        {"parts 2, 1, 0", {2, 1, 0}, true, {all, all, all, all, all, all, all, all}, true},
        {"part 0 alone", {0}, false, {all, all, all, light, none, none, none, none}, false},
        {"unknown part 5 uses up a wait", {0, 5, 2}, false, {all, all, all, light, none, none, all, all}, true},
        {"only part 1", {1}, false, {none, none, none, all, all, all, light, none}, false},
        {"only an unknown part", {9}, false, {none, none, none, none, none, none, none, none}, false},
        {"no reply", {}, false, {none, none, none, none, none, none, none, none}, false},
    };
    // Every button colour of the hub differs, so a colour landing in the wrong place shows.
    SVantor_Flash held = SimDefaultImage();
    // Hue is 10 * k + m, so button 3 in mode 2 has hue 32, and saturation and value repeat the
    // button and the mode.
    for (int k = 0; k < 8; ++k)
        for (int m = 0; m < 4; ++m)
            held.haltech.button[k].led[m] = {static_cast<std::uint16_t>(10 * k + m), static_cast<std::uint8_t>(k),
                                             static_cast<std::uint8_t>(m + 1)};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetFlash();
        hub.Change([&](SimConfig& config) {
            config.image = held;
            // Sets which parts the hub sends and in which order. An empty list means no reply at
            // all.
            config.hled_parts = c.parts;
            config.live_period_ms = 1;
        });
        vantor.Reset();
        Connect();
        EXPECT_EQ(vantor.GetHLED().Ok(), c.want_complete);
        // Weaker than a complete answer: one part is enough, even an unknown one, so replied can
        // be true while the command itself reports failure.
        EXPECT_EQ(vantor.replied, !c.parts.empty());
        const SVantor_Flash start = DefaultFlash();
        for (int k = 0; k < 10; ++k) {
            // The table covers the 8 buttons with LEDs. Buttons 8 and 9 must keep their start
            // values in every case.
            const Got got = k < 8 ? c.want_buttons[k] : none;
            for (int m = 0; m < 4; ++m) {
                const bool filled = got == all || (got == light && m == 0);
                // A colour that no part brought is compared with the defaults, so a partial read
                // must neither clear nor invent anything.
                const SLedData& want = filled ? held.haltech.button[k].led[m] : start.haltech.button[k].led[m];
                EXPECT_EQ(0, std::memcmp(&flash.haltech.button[k].led[m], &want, 4))
                    << "button " << k << " mode " << m;
            }
        }
        const auto& want_extra = c.want_extra ? held.haltech.extra_led : start.haltech.extra_led;
        EXPECT_EQ(0, std::memcmp(flash.haltech.extra_led, want_extra, 16));
        EXPECT_EQ(flash.haltech.button[0].key, 0) << "no stray copy past the LEDs";
    }
}

TEST_F(CommandTest, GetLEDWithoutItsFirstReplySendsNoSecondRequest)
{
    // The hub never answers the first step, and live reports keep coming, so the read has to give
    // up among foreign reports rather than on a silent link.
    hub.Change([](SimConfig& c) {
        c.silent.insert(SimCode(kRead, item::kLedColourA));
        c.live_period_ms = 1;
    });
    Connect();
    EXPECT_FALSE(vantor.GetLED());
    const auto received = hub.Received();
    // Exactly one request: the second step is sent only after the first has its reply.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].report.subcommand, item::kLedColourA);
}

TEST_F(CommandTest, CommandsRefuseNumbersThatNameNoField)
{
    struct Case {
        std::string name;
        std::function<LinkResult()> command;
    };
    // Most of these lie one step outside a valid range: buttons end at 7, extra LEDs run from 18
    // to 21, button modes end at 3, chunks at 6, names at 27 and brightness selectors at 1.
    // Without the check such a number would index past an array in flash.
    const Case cases[] = {
        {"SetHLED(8, 0)", [] { return vantor.SetHLED(8, 0); }},
        {"SetHLED(17, 0)", [] { return vantor.SetHLED(17, 0); }},
        {"SetHLED(22, 0)", [] { return vantor.SetHLED(22, 0); }},
        {"SetHLED(3, 4)", [] { return vantor.SetHLED(3, 4); }},
        {"SetHLED(-1, 0)", [] { return vantor.SetHLED(-1, 0); }},
        {"SetRpm(7)", [] { return vantor.SetRpm(7); }},
        {"GetRpm(-1)", [] { return vantor.GetRpm(-1); }},
        {"SetName(28)", [] { return vantor.SetName(28); }},
        {"GetName(28)", [] { return vantor.GetName(28); }},
        {"SetBrightness(2)", [] { return vantor.SetBrightness(2); }},
    };
    Connect();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.command());
        // The refusal comes before anything is sent, and it does not close the link.
        EXPECT_TRUE(hub.Received().empty());
        EXPECT_TRUE(vantor.opened);
    }
}

TEST_F(CommandTest, AnUnplugDuringAWriteClosesTheLink)
{
    // The hub disappears at the moment the brightness write reaches it, so the failure is met in
    // the middle of a command and not on connecting.
    hub.Change([](SimConfig& c) { c.unplug_at_command = SimCode(kWrite, item::kBrightness); });
    Connect();
    EXPECT_FALSE(vantor.SetBrightness(1));
    EXPECT_FALSE(vantor.opened);
    EXPECT_TRUE(vantor.lost);
    // With the link closed a further command fails at once, and the hub has recorded neither of
    // the two.
    EXPECT_FALSE(vantor.GetKey());
    EXPECT_TRUE(hub.Received().empty());
}

TEST_F(CommandTest, SetHaltechAllSendsTheResetSequence)
{
    Connect();
    flash.haltech.hmode = 1;
    // A mark in the two buttons without LEDs: it must still be there at the end, which shows that
    // the reset writes no colours to them.
    std::memset(&flash.haltech.button[8], 0x5A, 2 * sizeof(SHButtonData));
    vantor.SetHaltechAll();

    const auto received = hub.Received();
    // 10 button keys, 16 extra keys, 4 extra LEDs, 8 * 4 button LEDs and one mode make 63.
    ASSERT_EQ(received.size(), 63u);
    struct Want {
        std::uint8_t subcommand;
        std::uint16_t arg16;
        std::uint32_t arg32a;  // SetHLED only
        std::uint8_t payload0, payload1;
        SLedData colour;  // SetHLED only
        std::uint64_t pause_ms;
    };
    // The expected reports in the order they must arrive; each pause is the least time before the
    // next one.
    std::vector<Want> want;
    // arg16 numbers the buttons from 13, so button 9 is sent as 22, and payload[1] carries the key
    // code, here equal to the button's index.
    for (int i = 0; i < 10; ++i)
        want.push_back(
            {item::kKey, static_cast<std::uint16_t>(13 + i), 0, 0, static_cast<std::uint8_t>(i), {}, 10});
    // All 16 extra keys share arg16 23. payload[0] tells them apart and payload[1] is the key
    // code, so entry j gets code j.
    for (int j = 0; j < 16; ++j)
        want.push_back({item::kKey, 23, 0, static_cast<std::uint8_t>(j), static_cast<std::uint8_t>(j), {}, 10});
    // For the extra LEDs arg32a is 12, a number that would be refused as the mode of a button.
    for (int e = 0; e < 4; ++e)
        want.push_back({item::kHled, static_cast<std::uint16_t>(18 + e), 12, 0, 0, kProfileWhite, 20});
    for (int k = 0; k < 8; ++k)
        for (int m = 0; m < 4; ++m)
            want.push_back({item::kHled, static_cast<std::uint16_t>(k), static_cast<std::uint32_t>(m), 0, 0,
                            kProfileButtonLeds[m], 20});
    // SetHMode names only payload[0]: arg16 still holds the last LED number.
    want.push_back({item::kHMode, 7, 0, 0, 0, {}, 10});

    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        const HidData_t& r = received[i].report;
        const Want& w = want[i];
        EXPECT_EQ(r.command, kWrite);
        EXPECT_EQ(r.subcommand, w.subcommand);
        EXPECT_EQ(+r.arg16, +w.arg16);
        if (w.subcommand == item::kHled) {
            EXPECT_EQ(+r.arg32a, +w.arg32a);
            EXPECT_EQ(0, std::memcmp(r.payload, &w.colour, 4));
        } else {
            // payload[1] is checked for keys alone, because SetHMode does not write it and leaves
            // there what the last colour put in.
            EXPECT_EQ(r.payload[0], w.payload0);
            if (w.subcommand == item::kKey) {
                EXPECT_EQ(r.payload[1], w.payload1);
            }
        }
        // The last report has no successor to measure against, so its pause stays unchecked.
        if (i + 1 < want.size()) {
            EXPECT_GE(received[i + 1].at_ms - received[i].at_ms, w.pause_ms);
        }
    }

    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(0, std::memcmp(flash.haltech.button[k].led, kProfileButtonLeds, 16)) << k;
    for (int e = 0; e < 4; ++e)
        EXPECT_EQ(0, std::memcmp(&flash.haltech.extra_led[e], &kProfileWhite, 4)) << e;
    EXPECT_EQ(flash.haltech.hmode, 0);
    // Two bytes of the 0x5A mark read as one 16-bit hue.
    EXPECT_EQ(+flash.haltech.button[8].led[0].hue, 0x5A5A) << "buttons 8 and 9 have no LED";
    EXPECT_EQ(flash.haltech.button[0].key, 0) << "key codes are sent, not stored";
    // The key codes are looked up in the hub's image, since flash does not take them: button 9 was
    // sent as number 22 with code 9, and the last extra key with code 15.
    const SVantor_Flash held = hub.Image();
    EXPECT_EQ(held.haltech.button[9].key, 9);
    EXPECT_EQ(held.haltech.key_extra[15], 15);
}

}  // namespace
