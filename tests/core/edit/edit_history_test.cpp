// The history of edits on the normal simulated hub: a gesture is one step whatever it
// sent, undo and redo put the image and the hub back with the edit's own reports, and
// the history is kept only for the hub it was made on.
#include "core/edit/edit_history.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "core/device/read_sequences.h"
#include "core/image/address.h"
#include "core/image/element.h"
#include "core/image/key_code.h"
#include "tests/core/edit/edits_fixture.h"
#include "tests/core/setup/setup_test_image.h"

namespace {

// Makes edits on a simulated hub and checks how the history groups, undoes, redoes and drops them.
// The tests call `edits`, which changes the shared image `flash` and sends reports, while
// `history`, built on the same object, records the changes. Edits between BeginStep and EndStep
// become one step, and an edit outside such a pair makes a step of its own. Reports are counted
// with Writes(), which also empties the hub's list, so a count covers only what was sent since the
// previous call.
class EditHistoryTest : public EditsTest {
protected:
    // The whole struct is compared byte for byte, so a change to any field outside the edit fails
    // the check too.
    bool ImageIs(const SVantor_Flash& expected) { return std::memcmp(&expected, &flash, sizeof flash) == 0; }

    CEditHistory history{edits};
};

TEST_F(EditHistoryTest, ADragIsOneStepThatUndoesWithOneReportAndRedoesWithAnother)
{
    const SVantor_Flash start = flash;
    history.BeginStep();
    // The hue takes 0, 30 and so on up to 270: ten values, hence the ten reports expected below,
    // and yet one step.
    for (std::uint16_t hue = 0; hue < 300; hue += 30)
        edits.SetLedColour(15, 1, {hue, 80, 100});
    history.EndStep();
    const SVantor_Flash dragged = flash;
    EXPECT_EQ(Writes().size(), 10u);
    ASSERT_EQ(history.Size(), 1u);
    EXPECT_EQ(StepLogName(*history.NextUndo()), "button 3, Green colour");

    ASSERT_TRUE(history.Undo());
    EXPECT_TRUE(ImageIs(start));
    std::vector<HidData_t> writes = Writes();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].subcommand, item::kHled);
    EXPECT_TRUE(HubMatchesImage());
    EXPECT_FALSE(history.CanUndo());

    ASSERT_TRUE(history.Redo());
    EXPECT_TRUE(ImageIs(dragged));
    EXPECT_EQ(Writes().size(), 1u);
    EXPECT_TRUE(HubMatchesImage());
    EXPECT_FALSE(history.CanRedo());
}

TEST_F(EditHistoryTest, AStepUndoesItsEditsLastFirstAndAClickThatChangesNothingIsNoStep)
{
    const SVantor_Flash start = flash;
    history.BeginStep();
    // Writing the value already held leaves nothing to undo, so neither this closed gesture nor
    // the single edit after it adds a step.
    edits.SetBrightness(Brightness::rpm_leds, flash.led_brightness);
    history.EndStep();
    edits.SetKeypadMode(flash.haltech.hmode);
    EXPECT_EQ(history.Size(), 0u);

    // One gesture touching two fields, one of them twice and back.
    history.BeginStep();
    const std::uint8_t key = *ButtonKey(flash, 13);
    // Adding one modulo 15 gives a valid key other than the present one: 4 becomes 5, 14 becomes
    // 0.
    edits.SetKey(13, 0, static_cast<std::uint8_t>((key + 1) % 15));
    edits.SetEffect(13, 2, *ButtonEffect(flash, 13, 2) == 0 ? 1 : 0);
    edits.SetKey(13, 0, key);
    history.EndStep();
    Writes();
    ASSERT_EQ(history.Size(), 1u);
    // The two key edits cancel out, from key to key + 1 and back, so only the effect is left to
    // undo, with one report.
    EXPECT_EQ(history.NextUndo()->records.size(), 1u) << "the key came back to where it was";
    history.Undo();
    EXPECT_TRUE(ImageIs(start));
    EXPECT_EQ(Writes().size(), 1u);
}

TEST_F(EditHistoryTest, ANewStepDropsWhatCouldBeRedoneAndTheOldestGoPastTheLimit)
{
    edits.SetBrightness(Brightness::button_leds, 60);
    edits.SetBrightness(Brightness::button_leds, 70);
    history.Undo();
    ASSERT_TRUE(history.CanRedo());
    edits.SetBrightness(Brightness::button_leds, 80);
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.Size(), 2u);

    // The values alternate between 100 and 101 because repeating one value would change nothing
    // and make no step. With the two steps already held, 1102 are made in all, enough to reach the
    // limit.
    for (int n = 0; n < 1100; ++n)
        edits.SetBrightness(Brightness::button_leds, static_cast<std::uint8_t>(100 + n % 2));
    EXPECT_EQ(history.Size(), CEditHistory::kMaxSteps);
    Writes();
}

TEST_F(EditHistoryTest, RpmAndSetupStepsAreWrittenBackForTheirScreensToSend)
{
    const SVantor_Flash start = flash;
    history.BeginStep();
    edits.SetRpmValue(CellsBetween({0, 0}, {8, 9}), 0);
    edits.SetFlashLevel(7);
    history.EndStep();
    // The setup is copied after the map edits, so it carries them and the load's own step differs
    // only in brightness and one key.
    SVantor_Flash setup = flash;
    setup.button_brightness = 77;
    *ButtonKey(setup, 14) = 9;
    history.BeginStep();
    edits.ApplySetup(setup);
    history.EndStep();
    ASSERT_EQ(history.Size(), 2u);
    EXPECT_EQ(StepLogName(*history.NextUndo()), "setup load");

    // Undo hands back the step it undid; Holds tells the caller which kinds of edit it contained,
    // and so which screen has something to send.
    const auto load = history.Undo();
    ASSERT_TRUE(load);
    EXPECT_TRUE(load->Holds(EditKind::setup));
    EXPECT_EQ(flash.button_brightness, start.button_brightness);
    const auto map = history.Undo();
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->Holds(EditKind::rpm_map));
    EXPECT_TRUE(map->Holds(EditKind::flash_level));
    EXPECT_TRUE(ImageIs(start));
    EXPECT_TRUE(Writes().empty());
}

TEST_F(EditHistoryTest, AFullReadKeepsTheHistoryOfTheSameHubAndClearsItForAnother)
{
    edits.SetBrightness(Brightness::button_leds, 90);
    edits.SetKey(16, 0, static_cast<std::uint8_t>((*ButtonKey(flash, 16) + 1) % 15));
    Writes();
    // The same hub, unplugged and back as it was left.
    FullRead(vantor, flash);
    history.AfterFullRead();
    EXPECT_EQ(history.Size(), 2u);

    // Undo while the hub is away changes the image only; the hub then reads otherwise.
    hub.Unplug();
    vantor.ReadInput();
    ASSERT_TRUE(history.Undo());
    SVantor_Flash held = hub.Image();
    EXPECT_NE(*ButtonKey(flash, 16), *ButtonKey(held, 16));
    hub.Replug();
    vantor.ReadInput();
    FullRead(vantor, flash);
    history.AfterFullRead();
    // The read puts the new key back into the image, which no longer agrees with a history that
    // has undone it, so the steps on both sides go.
    EXPECT_EQ(history.Size(), 0u);
    EXPECT_FALSE(history.CanRedo());
}

TEST_F(EditHistoryTest, AReadLandingBeforeTheStepClosesLeavesTheStepEndingWithWhatItWrote)
{
    // The edit's send fails, the worker finds the hub again and its read lands before the
    // step closes, with the value the hub still holds; the waiting edit then puts the new
    // one back after the read. The step is the hub's and stays.
    const std::uint8_t held = flash.haltech.button[3].key;
    const auto wanted = static_cast<std::uint8_t>((held + 1) % 15);
    history.BeginStep();
    edits.SetKey(16, 0, wanted);
    flash.haltech.button[3].key = held;
    // The step must close with `wanted`, which the edit wrote, and not with the image's present
    // value. Taking the latter would make before and after equal, the step would be dropped as
    // empty, and the count below would be 0.
    history.EndStep();
    flash.haltech.button[3].key = wanted;
    history.AfterFullRead();
    EXPECT_EQ(history.Size(), 1u);
}

TEST_F(EditHistoryTest, ALoadCutShortStaysUndoableBackToTheSetupBeforeIt)
{
    const SVantor_Flash before = flash;
    edits.SetKeypadMode(1);
    const SVantor_Flash edited = flash;
    SVantor_Flash setup = flash;
    setup.haltech.button[0].key = 9;
    setup.haltech.button[1].key = 8;
    history.BeginStep();
    edits.ApplySetup(setup);
    history.EndStep();
    ASSERT_EQ(history.Size(), 2u);

    // The hub took the first key only, and the read of it finds that mix.
    SVantor_Flash mix = edited;
    mix.haltech.button[0].key = 9;
    flash = mix;
    // The last step is a load, so its end is moved to the mix and its start is kept, as the undo
    // and redo below show.
    history.AfterCutShortRead();
    ASSERT_EQ(history.Size(), 2u);
    ASSERT_TRUE(history.Undo());
    EXPECT_TRUE(ImageIs(edited)) << "undo goes back to the setup before the Load";
    ASSERT_TRUE(history.Redo());
    EXPECT_TRUE(ImageIs(mix)) << "redo goes to what the hub held, not the setup never sent";
    // The history ends with what the hub holds: the next read of it keeps the history.
    history.AfterFullRead();
    EXPECT_EQ(history.Size(), 2u);
    ASSERT_TRUE(history.Undo());
    ASSERT_TRUE(history.Undo());
    EXPECT_TRUE(ImageIs(before));
}

TEST_F(EditHistoryTest, ACutShortReadAfterAnythingButALoadClearsTheHistory)
{
    edits.SetKeypadMode(1);
    flash.haltech.button[0].key = 9;
    // The last step here is a keypad mode edit, which cannot account for a changed key, so the
    // history no longer fits the image and is emptied.
    history.AfterCutShortRead();
    EXPECT_EQ(history.Size(), 0u);
}

TEST(StepLogName, NamesTheElementAndWhatChanged)
{
    // A record lists kind, element, index, image offset, bytes before and bytes after. Indexes and
    // keys count from zero and the names from one: index 2 reads as position 3, key 4 as key 5,
    // and 16 as no key.
    const struct {
        EditRecord record;
        const char* name;
    } cases[] = {
        {{EditKind::key, 23, 2, 0, {16}, {4}}, "left rotary position 3, key 5"},
        {{EditKind::key, 22, 0, 0, {4}, {16}}, "side key right, no key"},
        {{EditKind::led_colour, 19, 3, 0, {}, {}}, "small button left, Red colour"},
        {{EditKind::led_colour, 33, 0, 0, {}, {}}, "extra LED 3, colour"},
        {{EditKind::effect, 18, 2, 0, {}, {}}, "button 6, Orange blinking"},
        {{EditKind::brightness, 0, 1, 0, {}, {}}, "RPM LED brightness"},
        {{EditKind::brightness, 0, 0, 0, {}, {}}, "Button LED brightness"},
        {{EditKind::rpm_thresholds, 0, 0, 0, {}, {}}, "RPM thresholds"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StepLogName({{c.record}}), c.name);
}

TEST(SubjectOf, TellsTheFirstRecordsChangeAndTheKeyAKeyChangeAssigned)
{
    // In the case with several records the effect comes first, so the key 2 assigned by the second
    // record must not show up in the result.
    const EditRecord effect{EditKind::effect, 14, 3, 0, {0}, {1}};
    const EditRecord key{EditKind::key, 13, 0, 0, {1}, {2}};
    const struct {
        const char* name;
        EditStep step;
        std::optional<StepSubject> want;
    } cases[] = {
        {"a rotary position's key",
         {{{EditKind::key, 24, 5, 0, {16}, {9}}}},
         StepSubject{EditKind::key, 24, 5, 9}},
        {"a key change without its bytes",
         {{{EditKind::key, 13, 0, 0, {}, {}}}},
         StepSubject{EditKind::key, 13, 0, kNoKey}},
        {"a colour assigns no key",
         {{{EditKind::led_colour, 15, 1, 0, {1, 2, 3, 4}, {5, 6, 7, 8}}}},
         StepSubject{EditKind::led_colour, 15, 1, kNoKey}},
        {"the first of several records", {{effect, key}}, StepSubject{EditKind::effect, 14, 3, kNoKey}},
        {"no records", {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SubjectOf(c.step), c.want);
    }
}

}  // namespace

namespace {

// The studio's switch between the hub and a document shown in its place: the image, the
// sink and the steps change sides together.
class DocumentSwapTest : public EditHistoryTest {
protected:
    // `kept` holds the image of the side not shown, and passing the same variable again brings
    // that side back as it was left. Image and steps must change together, or a step would be
    // undone on the wrong image.
    void Switch(SVantor_Flash& kept, EditSink sink)
    {
        edits.SetSink(sink);
        std::swap(kept, flash);
        history.Swap(aside);
    }

    // Steps of the side not shown; it starts empty, which is why the document opens with nothing
    // to undo.
    EditSteps aside;
};

TEST_F(DocumentSwapTest, TheHubAndADocumentEachKeepTheirStepsAndOnlyTheHubsAreSent)
{
    const std::uint8_t hub_key = flash.haltech.button[2].key;
    // A gesture still open when the studio switches ends as a step of the hub's.
    history.BeginStep();
    ASSERT_TRUE(edits.SetKey(kFirstButton + 2, 0, 7));
    const SVantor_Flash hub_edited = flash;
    SVantor_Flash other = FullSetup();
    Switch(other, EditSink::none);
    // The gesture was closed by the switch, so this late EndStep must add nothing to the
    // document's steps.
    history.EndStep();
    Writes();
    EXPECT_FALSE(history.CanUndo()) << "the document starts with no steps";

    // Four edits without a gesture make four steps, the map's last, so one undo reaches the map
    // and a second the owner name.
    edits.SetBrightness(Brightness::button_leds, 9);
    ASSERT_TRUE(edits.SetLedColour(kFirstExtraLed, 0, {120, 100, 50}));
    ASSERT_TRUE(edits.SetOwnerName("Driver B").record);
    edits.SetRpmValue({0, 0, 1, 2}, 30);
    edits.SendRpm(true);
    const auto map_is_the_setups = [&] {
        return std::memcmp(flash.rpm_map, FullSetup().rpm_map, sizeof flash.rpm_map) == 0;
    };
    EXPECT_FALSE(map_is_the_setups());
    ASSERT_TRUE(history.Undo());
    EXPECT_TRUE(map_is_the_setups());
    ASSERT_TRUE(history.Redo());
    EXPECT_TRUE(Writes().empty()) << "a document's edits reach no hub";
    // An edit held back for later could reach the hub after the switch back, so the waiting list
    // must be empty too.
    EXPECT_TRUE(edits.Pending().Empty());
    const SVantor_Flash document_edited = flash;

    Switch(other, EditSink::hub);
    EXPECT_TRUE(ImageIs(hub_edited));
    ASSERT_NE(history.NextUndo(), nullptr);
    EXPECT_EQ(StepLogName(*history.NextUndo()), "button 3, key 8");
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(Writes().size(), 1u);
    EXPECT_EQ(hub.Image().haltech.button[2].key, hub_key);
    EXPECT_TRUE(HubMatchesImage());

    Switch(other, EditSink::none);
    EXPECT_TRUE(ImageIs(document_edited));
    EXPECT_EQ(history.Size(), 4u);
    ASSERT_TRUE(history.Undo());
    ASSERT_TRUE(history.Undo());
    EXPECT_TRUE(map_is_the_setups());
    EXPECT_STRNE(flash.factory.user_name, "Driver B");
    EXPECT_TRUE(Writes().empty());

    Switch(other, EditSink::hub);
    EXPECT_TRUE(history.CanRedo()) << "the hub's undone step stays to redo";
    EXPECT_FALSE(history.CanUndo());
}

}  // namespace
