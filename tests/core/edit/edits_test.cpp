// Every edit on the normal simulated hub: what it writes into the image, the report(s)
// it sends, and that Undo and Redo put back either side with the same report(s).
#include "core/edit/edits.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

#include "core/device/command_items.h"
#include "core/edit/setup_items.h"
#include "core/image/address.h"
#include "core/image/key_code.h"
#include "tests/core/edit/edits_fixture.h"

namespace {

// Checks the edit layer call by call: what an edit writes into the image `flash`, which reports
// reach the simulated hub, and what its EditRecord can put back. A table takes the edits that send
// at once through edit, undo and redo. Other tests cover RPM edits, which wait for SendRpm, and
// setups, whose settings are sent elsewhere. Writes() waits for pending sends and empties the
// hub's list, so it must be called between operations whose reports are counted apart.
struct SentCase {
    const char* name;
    // An empty result means the edit named no field. Setters that return a plain record are
    // wrapped in std::optional by the table.
    std::function<std::optional<EditRecord>(CEdits&)> edit;
    // The image field the edit changes.
    std::function<const void*(SVantor_Flash&)> field;
    std::size_t size;
    std::uint8_t subcommand;
};

// Element 13 is button 1, so 16 is button 4. Rotary indexes run on over both switches, eight
// positions each: 13 is 8 + 5, the sixth position of the right one. The side key and lock cases
// start from the value held in e.Image(), not from a fixed one.
const SentCase kSentCases[] = {
    {"key of button 4", [](CEdits& e) { return e.SetKey(16, 0, 7); },
     [](SVantor_Flash& f) -> const void* { return ButtonKey(f, 16); }, 1, item::kKey},
    {"key of the right switch's position 6", [](CEdits& e) { return e.SetKey(24, 13, 2); },
     [](SVantor_Flash& f) -> const void* { return RotaryKey(f, 13); }, 1, item::kKey},
    {"a side key's key taken away by a click on it",
     [](CEdits& e) { return e.ToggleKey(21, 0, *ButtonKey(e.Image(), 21)); },
     [](SVantor_Flash& f) -> const void* { return ButtonKey(f, 21); }, 1, item::kKey},
    {"Orange colour of button 1",
     [](CEdits& e) {
         return e.SetLedColour(13, 2, {200, 50, 80});
     },
     [](SVantor_Flash& f) -> const void* { return ButtonLed(f, 13, 2); }, 4, item::kHled},
    {"extra LED 2, whatever mode the panel shows",
     [](CEdits& e) {
         return e.SetLedColour(32, 3, {10, 20, 30});
     },
     [](SVantor_Flash& f) -> const void* { return ExtraLed(f, 32); }, 4, item::kHled},
    {"the light switch of a small button", [](CEdits& e) { return e.ToggleLight(19, 1); },
     [](SVantor_Flash& f) -> const void* { return ButtonLed(f, 19, 1); }, 4, item::kHled},
    {"Green blink effect of button 2", [](CEdits& e) { return e.SetEffect(14, 1, 2); },
     [](SVantor_Flash& f) -> const void* { return ButtonEffect(f, 14, 1); }, 1, item::kHEffect},
    {"keypad mode B", [](CEdits& e) { return std::optional(e.SetKeypadMode(1)); },
     [](SVantor_Flash& f) -> const void* { return &f.haltech.hmode; }, 1, item::kHMode},
    {"RPM LED brightness", [](CEdits& e) { return std::optional(e.SetBrightness(Brightness::rpm_leds, 99)); },
     [](SVantor_Flash& f) -> const void* { return &f.led_brightness; }, 1, item::kBrightness},
    {"button LED brightness",
     [](CEdits& e) { return std::optional(e.SetBrightness(Brightness::button_leds, 51)); },
     [](SVantor_Flash& f) -> const void* { return &f.button_brightness; }, 1, item::kBrightness},
    {"power-up lock", [](CEdits& e) { return std::optional(e.SetPowerUpLock(e.Image().keil_reset == 1 ? 0 : 1)); },
     [](SVantor_Flash& f) -> const void* { return &f.keil_reset; }, 1, item::kKeilReset},
    {"owner name", [](CEdits& e) { return e.SetOwnerName("Spa wet crew").record; },
     [](SVantor_Flash& f) -> const void* { return f.factory.user_name; }, 50, item::kUserName},
};

TEST_F(EditsTest, EachEditSendsItsFieldAndUndoAndRedoSendItAgain)
{
    for (const SentCase& c : kSentCases) {
        SCOPED_TRACE(c.name);
        const SVantor_Flash start = flash;
        // The pointer goes into the live image, so it shows the new bytes once the edit has run;
        // the old ones must be copied before that.
        const std::uint8_t* field = static_cast<const std::uint8_t*>(c.field(flash));
        const std::vector<std::uint8_t> old_bytes(field, field + c.size);

        const std::optional<EditRecord> record = c.edit(edits);
        ASSERT_TRUE(record);
        EXPECT_TRUE(record->Changed());
        EXPECT_EQ(record->offset, static_cast<std::size_t>(field - ImageBytes(flash)));
        EXPECT_EQ(record->before, old_bytes);
        EXPECT_EQ(record->after, std::vector<std::uint8_t>(field, field + c.size));
        // Nothing but the field moved.
        SVantor_Flash expected = start;
        // The expected image is the old one plus the record's `after` bytes at its offset, so a
        // write the record does not tell of shows as a difference.
        std::memcpy(ImageBytes(expected) + record->offset, record->after.data(), c.size);
        EXPECT_EQ(std::memcmp(&expected, &flash, sizeof flash), 0);
        std::vector<HidData_t> writes = Writes();
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_EQ(writes[0].subcommand, c.subcommand);
        EXPECT_TRUE(HubMatchesImage());

        edits.Undo(*record);
        EXPECT_EQ(std::memcmp(&start, &flash, sizeof flash), 0);
        writes = Writes();
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_EQ(writes[0].subcommand, c.subcommand);
        EXPECT_TRUE(HubMatchesImage());

        edits.Redo(*record);
        EXPECT_EQ(std::memcmp(&expected, &flash, sizeof flash), 0);
        EXPECT_EQ(Writes().size(), 1u);
        EXPECT_TRUE(HubMatchesImage());
        // Puts image and hub back where this case began and drains the report, so that the next
        // case starts with both in agreement and counts from zero.
        edits.Undo(*record);
        Writes();
    }
}

TEST_F(EditsTest, AnEditThatNamesNoFieldChangesAndSendsNothing)
{
    const SVantor_Flash start = flash;
    EXPECT_FALSE(edits.SetKey(12, 0, 3)) << "no element";
    // Index 13 is position 6 of the right switch, so its last, position 8, is 15, and 16 is the
    // first past the end.
    EXPECT_FALSE(edits.SetKey(23, 16, 3)) << "no ninth position";
    EXPECT_FALSE(edits.ToggleKey(16, 0, 15)) << "15 is no key of the keypad";
    EXPECT_FALSE(edits.SetLedColour(21, 0, {1, 2, 3})) << "side keys have no light";
    EXPECT_FALSE(edits.ToggleLight(46, 0)) << "the RPM strip has its own editor";
    EXPECT_FALSE(edits.SetEffect(19, 1, 2)) << "small buttons do not blink";
    EXPECT_FALSE(edits.SetEffect(13, 0, 2)) << "Light has no effect";
    EXPECT_EQ(std::memcmp(&start, &flash, sizeof flash), 0);
    EXPECT_TRUE(Writes().empty());
}

TEST_F(EditsTest, AClickOnTheValueHeldStillSendsItAndRecordsNoChange)
{
    const std::uint8_t held = flash.button_brightness;
    // The report goes out although before and after are equal; it is the history that leaves such
    // a record out, so sending and undoing follow different rules.
    const EditRecord record = edits.SetBrightness(Brightness::button_leds, held);
    EXPECT_FALSE(record.Changed());
    EXPECT_EQ(Writes().size(), 1u);
}

TEST_F(EditsTest, RpmEditsWaitForTheEditorsSendWhichKeepsTheChunkOrderAndPauses)
{
    // Corners may come in either order. A cell's index is the second coordinate times nine plus
    // the first, so (0, 0) to (2, 1) covers 0 to 2 and 9 to 11, the six cells checked below.
    const EditRecord value = edits.SetRpmValue(CellsBetween({2, 1}, {0, 0}), 0);
    const EditRecord colour = edits.SetRpmColour(CellsBetween({8, 9}, {8, 9}), 300, 40);
    const EditRecord flash_level = edits.SetFlashLevel(4);
    const std::string texts[kThresholdBoxes] = {"9000", "8000", "7000", "6000", "5000",
                                                "4000", "3000", "2000", "1000", "500"};
    const CEdits::ThresholdEdit thresholds = edits.SetThresholds(texts);
    EXPECT_TRUE(thresholds.complete);
    for (const EditRecord* record : {&value, &colour, &flash_level, &thresholds.record})
        EXPECT_TRUE(record->Changed());
    for (int n : {0, 1, 2, 9, 10, 11})
        EXPECT_EQ(flash.rpm_map[n].val, 0) << n;
    EXPECT_EQ(+flash.rpm_map[89].hue, 300);
    EXPECT_EQ(flash.rpm_map[89].sat, 40);
    EXPECT_EQ(+flash.rpm_interval[9], 500);
    EXPECT_TRUE(Writes().empty()) << "nothing before the editor is left";

    const std::uint64_t started = clock.NowMs();
    edits.SendRpm(thresholds.complete);
    const std::vector<HidData_t> writes = Writes();
    ASSERT_EQ(writes.size(), 8u);
    for (int k = 0; k < kRpmChunks; ++k) {
        EXPECT_EQ(writes[k].subcommand, item::kRpmMap);
        EXPECT_EQ(+writes[k].arg32b, static_cast<std::uint32_t>(k));
    }
    EXPECT_EQ(writes[7].subcommand, item::kRpmInterval);
    // The start was read before SendRpm and Writes() waited for the sends, so the difference
    // covers the whole send: at least one pause per chunk, the last chunk included.
    EXPECT_GE(clock.NowMs() - started, kRpmChunks * kRpmChunkPauseMs);
    EXPECT_TRUE(HubMatchesImage());

    // Undo puts the map back and sends nothing until the next send.
    edits.Undo(colour);
    // The record keeps the whole map, so cell 89 is 89 entries into `before`. That copy already
    // has the zeros of the earlier value edit, which is why records are undone last first: undoing
    // the value and then the colour would bring the zeros back.
    EXPECT_EQ(std::memcmp(&flash.rpm_map[89], colour.before.data() + 89 * sizeof(SLedData), sizeof(SLedData)), 0);
    EXPECT_NE(+flash.rpm_map[89].hue, 300);
    EXPECT_TRUE(Writes().empty());
}

TEST_F(EditsTest, ThresholdsWithABoxHoldingNoNumberAreNotSent)
{
    const std::string texts[kThresholdBoxes] = {"9000", "8000", "",     "6000", "5000",
                                                "4000", "3000", "2000", "1000", "500"};
    const CEdits::ThresholdEdit thresholds = edits.SetThresholds(texts);
    // One box without a number is enough to hold back all ten thresholds, while the map still goes
    // out: the count below is the map chunks alone.
    EXPECT_FALSE(thresholds.complete);
    edits.SendRpm(thresholds.complete);
    const std::vector<HidData_t> writes = Writes();
    ASSERT_EQ(writes.size(), static_cast<std::size_t>(kRpmChunks));
    EXPECT_EQ(writes.back().subcommand, item::kRpmMap);
}

TEST_F(EditsTest, UndoingASetupPutsBackItsSettingsAndKeepsWhatTheHubSaysOfItself)
{
    SVantor_Flash setup = flash;
    setup.haltech.button[2].key = 9;
    setup.led_brightness = 77;
    setup.rpm_map[40] = {120, 100, 100};
    const SVantor_Flash start = flash;
    const EditRecord record = edits.ApplySetup(setup);
    EXPECT_EQ(record.kind, EditKind::setup);
    EXPECT_EQ(flash.haltech.button[2].key, 9);
    EXPECT_TRUE(Writes().empty()) << "the setup load's plan sends it";

    // A full read since brought a new owner name; undo must not take it back.
    std::strcpy(flash.factory.user_name, "New owner");
    edits.Undo(record);
    EXPECT_EQ(flash.haltech.button[2].key, start.haltech.button[2].key);
    EXPECT_EQ(flash.led_brightness, start.led_brightness);
    EXPECT_EQ(std::memcmp(&flash.rpm_map[40], &start.rpm_map[40], sizeof(SLedData)), 0);
    // Undo writes back the settings only. Restoring the whole earlier image would have put the old
    // owner name over the one read since.
    EXPECT_STREQ(flash.factory.user_name, "New owner");
}

TEST_F(EditsTest, UndoAndRedoOfASetupSendTheOwnerNameOnlyWhenAnApplyChangedIt)
{
    // The Load the screens run for a setup step sends its settings; the owner's name is
    // the edit layer's to send.
    struct Case {
        const char* name;
        // Decides whether the owner name is taken from the setup along with the settings, and so
        // whether undo can have a name to send.
        CEdits::SetupParts parts;
        const char* owner;
        std::size_t owner_reports;
    };
    const Case cases[] = {
        {"an Apply that changed the owner", CEdits::SetupParts::settings_and_owner, "Car 12 - driver B", 1},
        {"an Apply of the owner the hub holds", CEdits::SetupParts::settings_and_owner, nullptr, 0},
        {"a Load, which keeps the hub's owner", CEdits::SetupParts::settings, "Car 12 - driver B", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SVantor_Flash start = flash;
        SVantor_Flash setup = flash;
        // A setting differs in all three cases, so the record holds a change even when the owner
        // stays; 255 wraps to 0, which still differs.
        setup.led_brightness = static_cast<std::uint8_t>(flash.led_brightness + 1);
        if (c.owner)
            std::strcpy(setup.factory.user_name, c.owner);
        const EditRecord record = edits.ApplySetup(setup, c.parts);
        // The Apply's own plan took the setup to the hub.
        vantor.SetUserName();
        Writes();
        const SVantor_Flash applied = flash;

        // Counts name reports alone and drains the others with them, so a call tells what the one
        // operation before it sent.
        const auto owner_reports = [&] {
            const std::vector<HidData_t> writes = Writes();
            return static_cast<std::size_t>(std::count_if(
                writes.begin(), writes.end(), [](const HidData_t& w) { return w.subcommand == item::kUserName; }));
        };
        edits.Undo(record);
        EXPECT_EQ(owner_reports(), c.owner_reports);
        EXPECT_STREQ(hub.Image().factory.user_name, start.factory.user_name);
        edits.Redo(record);
        EXPECT_EQ(owner_reports(), c.owner_reports);
        EXPECT_STREQ(hub.Image().factory.user_name, applied.factory.user_name);
        // The image goes back first and SetUserName then sends its name, so the next case starts
        // with hub and image agreeing on the owner.
        edits.Undo(record);
        Writes();
        vantor.SetUserName();
        Writes();
    }
}

TEST_F(EditsTest, LimitToShownKeepsTheKeypadModeAndFlashWithinWhatTheScreensShow)
{
    // Both values lie past the upper end: 7 comes down to 1 and 200 to 10. The image alone is
    // changed, and the hub is sent nothing.
    flash.haltech.hmode = 7;
    flash.rpm_interval_extra = 200;
    edits.LimitToShown();
    EXPECT_EQ(flash.haltech.hmode, 1);
    EXPECT_EQ(flash.rpm_interval_extra, 10);
    EXPECT_TRUE(Writes().empty());
}

}  // namespace
