// Loading a setup onto the simulated hub from a thread of its own: the reports on the
// wire, what the hub then holds, the check's read back, and an unplug part way.
#include "core/setup/setup_load.h"

#include "core/edit/edits.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <thread>

#include "core/device/command_items.h"
#include "core/device/discovery.h"
#include "core/device/read_sequences.h"
#include "core/edit/setup_items.h"
#include "core/setup/setup_file.h"
#include "tests/core/device/link_fixture.h"
#include "tests/core/setup/setup_test_image.h"
#include "tests/support/eventually.h"

namespace {

class SetupLoadTest : public LinkTest {
protected:
    SetupLoadResult Finish(CSetupLoad& load)
    {
        std::optional<SetupLoadResult> result;
        // A load that never ends counts as stopped.
        EXPECT_TRUE(Eventually([&] { return (result = load.TakeResult()).has_value(); }))
            << "the load never ended";
        if (!result)
            result.emplace().outcome = SetupLoadResult::Outcome::stopped;
        return *result;
    }

    // Keeps the write reports in the order of arrival and drops the others, such as the reads of
    // the check.
    std::vector<HidData_t> Writes() const
    {
        std::vector<HidData_t> writes;
        for (const SimReceived& received : hub.Received()) {
            if (received.report.command == kWrite)
                writes.push_back(received.report);
        }
        return writes;
    }

    CEdits edits{flash, vantor};
};

// What one write report must carry: its item, arg16 where the command sets it, and the
// first payload bytes; the other fields carry what earlier commands left.
struct Expected {
    // An empty arg16 means that the field is not compared. arg32a is compared just for the colours
    // of the first eight buttons and arg32b just for map chunks. The payload is compared as far as
    // this list goes.
    std::uint8_t item;
    std::optional<std::uint16_t> arg16;
    std::vector<std::uint8_t> payload;
    std::uint32_t arg32a = 0;
    std::uint32_t arg32b = 0;
};

std::vector<std::uint8_t> Bytes(const void* from, std::size_t size)
{
    const auto* bytes = static_cast<const std::uint8_t*>(from);
    return {bytes, bytes + size};
}

// Spells out the whole wire order by hand, independent of the load's own code: keys, rotary keys,
// effects, button colours, extra colours, mode, brightness, map, thresholds, lock. A change in the
// order of sending must be made here too.
std::vector<Expected> ExpectedWrites(const SVantor_Flash& s)
{
    const S_Haltech& h = s.haltech;
    std::vector<Expected> want;
    for (int k = 0; k < 10; ++k)
        want.push_back({item::kKey, static_cast<std::uint16_t>(13 + k), {0, h.button[k].key}});
    // The switch is chosen by 23 or 24, but the position in the payload runs on from 0 to 15 and
    // does not start again for the second switch.
    for (int p = 0; p < 16; ++p)
        want.push_back(
            {item::kKey, static_cast<std::uint16_t>(p < 8 ? 23 : 24), {std::uint8_t(p), h.key_extra[p]}});
    for (int k = 0; k < 6; ++k) {
        // On the wire these modes count from 1, in the image from 0, so mode 1 carries effect[0].
        for (int m = 1; m <= 3; ++m)
            want.push_back(
                {item::kHEffect, static_cast<std::uint16_t>(k), {std::uint8_t(m), h.button[k].effect[m - 1]}});
    }
    for (int k = 0; k < 8; ++k) {
        for (int m = 0; m < 4; ++m)
            want.push_back(
                {item::kHled, static_cast<std::uint16_t>(k), Bytes(&h.button[k].led[m], 4), std::uint32_t(m)});
    }
    for (int e = 0; e < 4; ++e)
        want.push_back({item::kHled, static_cast<std::uint16_t>(18 + e), Bytes(&h.extra_led[e], 4)});
    want.push_back({item::kHMode, {}, {h.hmode}});
    want.push_back({item::kBrightness, 1, {s.led_brightness}});
    want.push_back({item::kBrightness, 0, {s.button_brightness}});
    // The map's 90 colours of 4 bytes go out 13 at a time: six chunks of 52 bytes hold 78 colours
    // and the seventh holds the last 12 in 48 bytes.
    for (int c = 0; c < 7; ++c) {
        want.push_back({item::kRpmMap, {}, Bytes(&s.rpm_map[13 * c], c < 6 ? 52 : 48), 0, std::uint32_t(c)});
    }
    // One report carries the ten 16-bit thresholds and the byte after them, 21 in all. The address
    // is taken from the start of the image because the range runs past the threshold array.
    want.push_back({item::kRpmInterval, {}, Bytes(ImageBytes(s) + offsetof(SVantor_Flash, rpm_interval), 21)});
    want.push_back({item::kKeilReset, {}, {s.keil_reset}});
    return want;
}

TEST_F(SetupLoadTest, SendsTheWholeSetupInOrderAndFindsItAllArrived)
{
    Connect();
    const SVantor_Flash setup = FullSetup();
    CSetupLoad load(edits);
    ASSERT_TRUE(load.Start(setup));
    EXPECT_EQ(load.Total(), 92);
    const SetupLoadResult result = Finish(load);
    EXPECT_EQ(result.outcome, SetupLoadResult::Outcome::checked);
    EXPECT_TRUE(result.differing.empty());
    EXPECT_EQ(load.Sent(), 92);
    EXPECT_EQ(load.Percent(), 100) << "every setting sent and read back";

    const std::vector<HidData_t> writes = Writes();
    const std::vector<Expected> want = ExpectedWrites(setup);
    ASSERT_EQ(writes.size(), want.size());
    for (std::size_t n = 0; n < want.size(); ++n) {
        SCOPED_TRACE("write " + std::to_string(n));
        EXPECT_EQ(writes[n].subcommand, want[n].item);
        // Copies: the report's fields are packed.
        const std::uint16_t arg16 = writes[n].arg16;
        const std::uint32_t arg32a = writes[n].arg32a;
        const std::uint32_t arg32b = writes[n].arg32b;
        if (want[n].arg16) {
            EXPECT_EQ(arg16, *want[n].arg16);
        }
        if (want[n].item == item::kHled && *want[n].arg16 < 8) {
            EXPECT_EQ(arg32a, want[n].arg32a);
        }
        if (want[n].item == item::kRpmMap) {
            EXPECT_EQ(arg32b, want[n].arg32b);
        }
        EXPECT_EQ(Bytes(writes[n].payload, want[n].payload.size()), want[n].payload);
    }
    // The hub now holds every setting, and the image is what the check read back.
    EXPECT_TRUE(DifferingItems(setup, hub.Image()).empty());
    for (const SetupItem& item : SetupItems()) {
        SCOPED_TRACE(item.name);
        EXPECT_EQ(std::memcmp(ImageBytes(hub.Image()) + item.offset, ImageBytes(setup) + item.offset, item.size),
                  0);
    }
}

TEST_F(SetupLoadTest, CheckNamesWhatTheHubHoldsOtherwise)
{
    Connect();
    // The read back answers with a keypad mode of 0 and a changed cell in chunk 2 (map
    // entries 26..38), as a hub would that kept its own.
    const SVantor_Flash setup = FullSetup();
    HidData_t mode{};
    mode.command = kRead;
    mode.subcommand = item::kHMode;
    HidData_t chunk{};
    chunk.command = kRead;
    chunk.subcommand = item::kRpmMap;
    // All map chunks share one item code, so this number tells which part of the map the payload
    // belongs to.
    chunk.arg32b = 2;
    std::memcpy(chunk.payload, &setup.rpm_map[26], 52);
    const SLedData odd{1, 2, 3};
    // Row 3, column 1 of nine columns is entry 28, the third of this chunk, so its colour starts
    // at byte 8.
    std::memcpy(chunk.payload + 4 * (3 * 9 + 1 - 26), &odd, 4);
    hub.Change([&](SimConfig& c) {
        c.stray_before[SimCode(kRead, item::kHMode)] = {mode};
        c.stray_before[SimCode(kRead, item::kRpmMap)] = {chunk};
    });
    CSetupLoad load(edits);
    ASSERT_TRUE(load.Start(setup));
    const SetupLoadResult result = Finish(load);
    EXPECT_EQ(result.outcome, SetupLoadResult::Outcome::checked);
    EXPECT_EQ(result.differing, (std::vector<std::string>{"keypad_mode", "rpm.map[3][1]"}));
    // The image shows what the hub answered.
    EXPECT_EQ(flash.haltech.hmode, 0);
}

// The normal hub, except one request of the read back goes unanswered: the items it
// brings are named as unread, never as held, whatever the image still shows.
struct Unanswered {
    const char* name;
    std::function<void(SimConfig&)> change;
    std::vector<std::string> unread;
};

class SetupLoadUnansweredTest : public SetupLoadTest, public ::testing::WithParamInterface<Unanswered> {};

TEST_P(SetupLoadUnansweredTest, CheckNamesWhatCouldNotBeReadBack)
{
    Connect();
    hub.Change(GetParam().change);
    CSetupLoad load(edits);
    ASSERT_TRUE(load.Start(FullSetup()));
    const SetupLoadResult result = Finish(load);
    // A request without an answer does not fail the load. Its items go to the unread list and must
    // not show up as differing as well.
    EXPECT_EQ(result.outcome, SetupLoadResult::Outcome::checked);
    EXPECT_EQ(result.unread, GetParam().unread);
    EXPECT_TRUE(result.differing.empty());
}

std::vector<std::string> Named(const std::string& prefix, const std::vector<std::string>& suffixes)
{
    std::vector<std::string> names;
    for (const std::string& suffix : suffixes)
        names.push_back(prefix + suffix);
    return names;
}

std::vector<std::string> Joined(const std::vector<std::vector<std::string>>& parts)
{
    std::vector<std::string> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

INSTANTIATE_TEST_SUITE_P(
    OneRequest, SetupLoadUnansweredTest,
    ::testing::Values(
        Unanswered{
            "keypad_mode", [](SimConfig& c) { c.silent.insert(SimCode(kRead, item::kHMode)); }, {"keypad_mode"}},
        Unanswered{"thresholds", [](SimConfig& c) { c.silent.insert(SimCode(kRead, item::kRpmInterval)); },
                   Joined({Named("rpm.thresholds",
                                 {"[0]", "[1]", "[2]", "[3]", "[4]", "[5]", "[6]", "[7]", "[8]", "[9]"}),
                           {"rpm.flash"}})},
        // Part 1 also brings button 6's light colour.
        Unanswered{"last_led_part",
                   [](SimConfig& c) {
                       // Only parts 0 and 1 are answered. Of the 36 colours, 8 buttons with 4 each
                       // and 4 extra, they bring the first 25, up to button 6's light colour, so
                       // the other 11 are unread.
                       c.hled_parts = {0, 1};
                   },
                   Joined({Named("buttons[6].led.", {"green", "orange", "red"}),
                           Named("buttons[7].led.", {"light", "green", "orange", "red"}),
                           Named("extra_leds", {"[0]", "[1]", "[2]", "[3]"})})}),
    [](const ::testing::TestParamInfo<Unanswered>& info) { return std::string(info.param.name); });

TEST_F(SetupLoadTest, WhatTheHubsOwnResetLeavesIsSavedAndLoadedBack)
{
    Connect();
    vantor.SetHaltechAll();
    RunRead(vantor, flash, SettingsRead());
    // The reset gives the last rotary position key code 15.
    ASSERT_EQ(flash.haltech.key_extra[15], 15);
    const SVantor_Flash reset = flash;

    const SetupRead read = ReadSetup(SetupText(reset, kVantorRelease, ""), DefaultFlash());
    ASSERT_TRUE(read.image) << read.error;
    EXPECT_TRUE(DifferingItems(reset, *read.image).empty());
    CSetupLoad load(edits);
    ASSERT_TRUE(load.Start(*read.image));
    const SetupLoadResult result = Finish(load);
    EXPECT_EQ(result.outcome, SetupLoadResult::Outcome::checked);
    EXPECT_TRUE(result.differing.empty());
}

TEST_F(SetupLoadTest, UnplugPartWayStopsAtTheFailedWrite)
{
    Connect();
    hub.Change([](SimConfig& c) { c.unplug_at_command = SimCode(kWrite, item::kHled); });
    const SVantor_Flash before = hub.Image();
    CSetupLoad load(edits);
    ASSERT_TRUE(load.Start(FullSetup()));
    const SetupLoadResult result = Finish(load);
    EXPECT_EQ(result.outcome, SetupLoadResult::Outcome::unplugged);
    EXPECT_EQ(load.Sent(), 10 + 16 + 18);
    // The read back counts in the whole, one step a setting sent or read.
    EXPECT_EQ(load.Percent(), 100 * (10 + 16 + 18) / (92 + static_cast<int>(SettingsRead().size())));
    EXPECT_FALSE(vantor.opened);
    EXPECT_EQ(Writes().size(), 10u + 16 + 18);
    // Keys and effects arrived, no colour did.
    EXPECT_EQ(hub.Image().haltech.button[0].key, FullSetup().haltech.button[0].key);
    const SVantor_Flash after = hub.Image();
    EXPECT_EQ(std::memcmp(&after.haltech.button[0].led, &before.haltech.button[0].led, 16), 0);
}

TEST_F(SetupLoadTest, RefusedWithoutAHubAndWhileRunning)
{
    const SVantor_Flash before = flash;
    CSetupLoad load(edits);
    // Without a hub, Start refuses, leaves the image as it was and produces no result.
    EXPECT_FALSE(load.Start(FullSetup()));
    EXPECT_EQ(std::memcmp(&before, &flash, sizeof flash), 0);
    EXPECT_FALSE(load.TakeResult());

    Connect();
    ASSERT_TRUE(load.Start(FullSetup()));
    // The refusal must not disturb the first load, which still ends with a normal result below.
    EXPECT_FALSE(load.Start(DefaultFlash()));
    EXPECT_EQ(Finish(load).outcome, SetupLoadResult::Outcome::checked);
}

// An Apply from the hub's own setup, except a few settings: the reports of exactly those
// go out, in the Load's order, and the read back checks those alone.
struct ApplyCase {
    const char* name;
    std::function<void(SVantor_Flash&)> change;
    std::vector<Expected> want;
};

const ApplyCase kApplyCases[] = {
    {"one key", [](SVantor_Flash& s) { s.haltech.button[3].key = 2; }, {{item::kKey, 16, {0, 2}}}},
    {"a rotary position and a blink effect",
     [](SVantor_Flash& s) {
         s.haltech.key_extra[10] = 5;
         s.haltech.button[2].effect[1] = 0;
     },
     {{item::kKey, 24, {10, 5}}, {item::kHEffect, 2, {2, 0}}}},
    {"a colour of each kind, a threshold and the owner",
     [](SVantor_Flash& s) {
         s.haltech.button[1].led[2] = {30, 40, 50};
         s.haltech.extra_led[2] = {60, 70, 80};
         s.rpm_map[20] = {1, 2, 3};
         s.rpm_interval[7] = 7777;
         std::strcpy(s.factory.user_name, "Driver B");
     },
     {{item::kHled, 1, {30, 0, 40, 50}, 2},
      {item::kHled, 20, {60, 0, 70, 80}},
      {item::kRpmMap, {}, {}, 0, 1},
      {item::kRpmInterval, {}, {}},
      {item::kUserName, {}, {'D', 'r', 'i', 'v', 'e', 'r', ' ', 'B', 0}}}},
    {"the keypad mode and a brightness",
     [](SVantor_Flash& s) {
         s.haltech.hmode ^= 1;
         s.button_brightness = 3;
     },
     {{item::kHMode, {}, {}}, {item::kBrightness, 0, {3}}}},
};

TEST_F(SetupLoadTest, ApplySendsOnlyTheReportsOfWhatDiffersAndChecksThose)
{
    Connect();
    for (const ApplyCase& c : kApplyCases) {
        SCOPED_TRACE(c.name);
        flash = hub.Image();
        const SVantor_Flash before = flash;
        SVantor_Flash setup = flash;
        c.change(setup);
        hub.ClearReceived();
        CSetupLoad load(edits);
        ASSERT_EQ(load.StartDifferences(setup), CSetupLoad::Apply::started);
        EXPECT_EQ(load.Total(), static_cast<int>(c.want.size()));
        const SetupLoadResult result = Finish(load);
        EXPECT_EQ(result.outcome, SetupLoadResult::Outcome::checked);
        EXPECT_TRUE(result.differing.empty());
        EXPECT_TRUE(result.unread.empty());

        const std::vector<HidData_t> writes = Writes();
        ASSERT_EQ(writes.size(), c.want.size());
        for (std::size_t n = 0; n < c.want.size(); ++n) {
            SCOPED_TRACE("write " + std::to_string(n));
            EXPECT_EQ(writes[n].subcommand, c.want[n].item);
            const std::uint16_t arg16 = writes[n].arg16;
            const std::uint32_t arg32a = writes[n].arg32a;
            const std::uint32_t arg32b = writes[n].arg32b;
            if (c.want[n].arg16) {
                EXPECT_EQ(arg16, *c.want[n].arg16);
            }
            if (c.want[n].item == item::kHled && *c.want[n].arg16 < 8) {
                EXPECT_EQ(arg32a, c.want[n].arg32a);
            }
            if (c.want[n].item == item::kRpmMap) {
                EXPECT_EQ(arg32b, c.want[n].arg32b);
            }
            EXPECT_EQ(Bytes(writes[n].payload, c.want[n].payload.size()), c.want[n].payload);
        }
        const SVantor_Flash held = hub.Image();
        EXPECT_TRUE(DifferingSettings(setup, held).empty());
        // One step takes it back, the owner's name with it.
        ASSERT_TRUE(load.Record());
        edits.Undo(*load.Record());
        EXPECT_TRUE(DifferingSettings(before, flash).empty());
    }
}

TEST_F(SetupLoadTest, ApplyingWhatTheHubHoldsSendsNothingAndSaysSo)
{
    const SVantor_Flash before = flash;
    CSetupLoad load(edits);
    EXPECT_EQ(load.StartDifferences(before), CSetupLoad::Apply::refused);
    Connect();
    flash = hub.Image();
    SVantor_Flash same = flash;
    // What a setup does not carry is no difference.
    same.device_id ^= 1;
    hub.ClearReceived();
    EXPECT_EQ(load.StartDifferences(same), CSetupLoad::Apply::nothing_to_send);
    EXPECT_FALSE(load.Running());
    EXPECT_FALSE(load.Record());
    EXPECT_TRUE(hub.Received().empty());
    const SVantor_Flash held = hub.Image();
    EXPECT_EQ(std::memcmp(&flash, &held, sizeof flash), 0);
}

TEST_F(SetupLoadTest, StopEndsARunningLoad)
{
    Connect();
    {
        // The inner block destroys the load before the hub's log is counted.
        CSetupLoad load(edits);
        ASSERT_TRUE(load.Start(FullSetup()));
        load.Stop();
        // Holds right after Stop without any waiting, so Stop may return only when the load has
        // ended.
        EXPECT_FALSE(load.Running());
    }
    // How far the load got depends on timing. All 92 writes are allowed, since it may have
    // finished before the stop took effect.
    EXPECT_LT(Writes().size(), 93u);
}

// A Load the hub went away from after `unplug_at` of its writes (1-based), then the hub
// back and read, then the Load finished or the setup before it loaded again.
struct CutShortCase {
    const char* name;
    int unplug_at;
    bool finish;
};

class SetupLoadCutShortTest : public SetupLoadTest, public ::testing::WithParamInterface<CutShortCase> {};

TEST_P(SetupLoadCutShortTest, IsFinishedOrUndoneByteForByteOnTheHub)
{
    const CutShortCase& c = GetParam();
    vantor.ReadInput();
    ASSERT_TRUE(vantor.opened);
    RunRead(vantor, flash, SettingsRead());
    const SVantor_Flash before = hub.Image();
    const SVantor_Flash image_before = flash;
    // Every report so far counts towards the one the hub goes away at.
    const std::uint64_t so_far = hub.Received().size();
    hub.Change([&](SimConfig& config) { config.unplug_at_report = so_far + c.unplug_at; });
    std::optional<SVantor_Flash> replaced;
    CSetupLoad load(edits);
    load.before_send = [&](const SVantor_Flash& image) { replaced = image; };
    ASSERT_TRUE(load.Start(FullSetup()));
    EXPECT_EQ(Finish(load).outcome, SetupLoadResult::Outcome::unplugged);
    ASSERT_TRUE(replaced);
    EXPECT_EQ(std::memcmp(&*replaced, &image_before, sizeof image_before), 0) << "kept before anything was sent";
    ASSERT_TRUE(load.CutShort());
    const CutShortLoad cut = *load.CutShort();
    EXPECT_EQ(cut.sent, c.unplug_at - 1);
    EXPECT_EQ(cut.total, 92);
    EXPECT_EQ(std::memcmp(&cut.before, &image_before, sizeof image_before), 0);

    hub.Replug();
    vantor.ReadInput();
    ASSERT_TRUE(vantor.opened);
    ASSERT_TRUE(RunRead(vantor, flash, SettingsRead()).Complete());
    const SVantor_Flash want = c.finish ? FullSetup() : before;

    CSetupLoad again(edits);
    ASSERT_TRUE(again.Start(c.finish ? cut.setup : cut.before));
    const SetupLoadResult result = Finish(again);
    ASSERT_EQ(result.outcome, SetupLoadResult::Outcome::checked);
    EXPECT_TRUE(result.differing.empty());
    EXPECT_FALSE(again.CutShort());
    const SVantor_Flash held = hub.Image();
    for (const SetupItem& item : SetupItems()) {
        SCOPED_TRACE(item.name);
        // Going back sends what the studio knew before the Load, which is the hub's only
        // for what a read brings back.
        if (c.finish || item.answered) {
            EXPECT_EQ(std::memcmp(ImageBytes(held) + item.offset, ImageBytes(want) + item.offset, item.size), 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    CutShort, SetupLoadCutShortTest,
    ::testing::Values(
        CutShortCase{"first_write_finished", 1, true}, CutShortCase{"first_write_undone", 1, false},
        CutShortCase{"among_the_keys_finished", 12, true}, CutShortCase{"among_the_keys_undone", 12, false},
        CutShortCase{"among_the_colours_finished", 52, true}, CutShortCase{"among_the_colours_undone", 52, false},
        CutShortCase{"in_the_rpm_map_finished", 80, true}, CutShortCase{"in_the_rpm_map_undone", 80, false},
        CutShortCase{"last_write_finished", 92, true}, CutShortCase{"last_write_undone", 92, false}),
    [](const ::testing::TestParamInfo<CutShortCase>& info) { return std::string(info.param.name); });

}  // namespace
