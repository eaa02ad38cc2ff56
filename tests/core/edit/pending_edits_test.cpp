// Edits the hub did not take: a write that stalls keeps its edit in the image and in the
// list of waiting edits, and the same hub back gets it after its full read; another hub
// drops it, naming it.
#include <gtest/gtest.h>

#include "core/device/read_sequences.h"
#include "core/edit/edit_history.h"
#include "core/image/element.h"
#include "tests/core/edit/edits_fixture.h"

namespace {

constexpr int kRoundButton3 = kFirstButton + 2;

class PendingEditsTest : public EditsTest {
protected:
    // The identification `read` brought back, as the worker keeps it.
    std::optional<std::uint16_t> IdentityOf(const HubRead& read)
    {
        const std::uint16_t id = flash.device_id;
        return read.answers.identity ? std::optional(id) : std::nullopt;
    }

    void SetUp() override
    {
        EditsTest::SetUp();
        // The image mirrors a hub that was read in full, as it does in the studio.
        edits.AfterFullRead(IdentityOf(FullRead(vantor, flash)));
        hub.ClearReceived();
    }

    // The hub is found again and read as a new connection reads it.
    CEdits::PendingOutcome Reconnect()
    {
        vantor.ReadInput();
        EXPECT_TRUE(vantor.opened);
        CEdits::PendingOutcome outcome = edits.AfterFullRead(IdentityOf(FullRead(vantor, flash)));
        history.AfterFullRead();
        edits.WaitForSends();
        return outcome;
    }

    void StallNextKeyWrite()
    {
        hub.Change([](SimConfig& config) { config.stall_write_once.insert(SimCode(kWrite, item::kKey)); });
    }

    CEditHistory history{edits};
};

TEST_F(PendingEditsTest, AKeyTheHubDidNotTakeReachesItWhenTheSameHubIsBack)
{
    const std::uint8_t old_key = hub.Image().haltech.button[2].key;
    StallNextKeyWrite();
    history.BeginStep();
    ASSERT_TRUE(edits.SetKey(kRoundButton3, 0, 7));
    history.EndStep();

    // The write failed with the system's reason and closed the link; the edit waits.
    EXPECT_FALSE(vantor.opened);
    ASSERT_FALSE(edits.Pending().Empty());
    const std::vector<PendingEdit> waiting = edits.Pending().List();
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(waiting[0].why.kind, LinkResult::Kind::write_failed);
    EXPECT_EQ(waiting[0].why.Text(), "the key could not be sent: Connection timed out");
    EXPECT_TRUE(edits.Pending().Waits(EditKind::key, kRoundButton3, 0));
    EXPECT_EQ(hub.Image().haltech.button[2].key, old_key);

    const CEdits::PendingOutcome outcome = Reconnect();
    ASSERT_EQ(outcome.replayed.size(), 1u);
    EXPECT_TRUE(outcome.dropped.empty());
    EXPECT_TRUE(edits.Pending().Empty());
    EXPECT_EQ(hub.Image().haltech.button[2].key, 7);
    EXPECT_EQ(flash.haltech.button[2].key, 7);
    EXPECT_TRUE(HubMatchesImage());

    // The step is still the hub's: undo takes the key back on the hub too.
    ASSERT_TRUE(history.CanUndo());
    ASSERT_TRUE(history.Undo());
    edits.WaitForSends();
    EXPECT_EQ(hub.Image().haltech.button[2].key, old_key);
    EXPECT_TRUE(HubMatchesImage());
}

TEST_F(PendingEditsTest, WaitingEditsAreDroppedAndNamedWhenAnotherHubComes)
{
    StallNextKeyWrite();
    ASSERT_TRUE(edits.SetKey(kRoundButton3, 0, 7));
    ASSERT_FALSE(edits.Pending().Empty());
    hub.Change([](SimConfig& config) { config.image.device_id = 0x3B02; });

    const CEdits::PendingOutcome outcome = Reconnect();
    EXPECT_TRUE(outcome.replayed.empty());
    ASSERT_EQ(outcome.dropped.size(), 1u);
    EXPECT_EQ(StepLogName(EditStep{{outcome.dropped[0].record}}), "button 3, key 8");
    EXPECT_TRUE(edits.Pending().Empty());
    EXPECT_NE(hub.Image().haltech.button[2].key, 7);
    EXPECT_TRUE(HubMatchesImage()) << "the image shows the new hub as it is";
}

TEST_F(PendingEditsTest, AWaitEndsWithALaterEditOfTheSameSettingAndWaitsInOrder)
{
    StallNextKeyWrite();
    edits.SetKey(kRoundButton3, 0, 7);
    // The hub is away now: every edit waits, the same setting once, with its newest value.
    edits.SetKeypadMode(1);
    edits.SetKey(kRoundButton3, 0, 9);
    const std::vector<PendingEdit> waiting = edits.Pending().List();
    ASSERT_EQ(waiting.size(), 2u);
    EXPECT_EQ(waiting[0].record.kind, EditKind::keypad_mode);
    EXPECT_EQ(waiting[1].record.kind, EditKind::key);
    EXPECT_EQ(waiting[1].record.after, std::vector<std::uint8_t>{9});
    EXPECT_EQ(waiting[1].why.kind, LinkResult::Kind::no_hub);

    Reconnect();
    EXPECT_EQ(hub.Image().haltech.button[2].key, 9);
    EXPECT_EQ(hub.Image().haltech.hmode, 1);
    EXPECT_TRUE(HubMatchesImage());
}

TEST_F(PendingEditsTest, AnRpmMapSendThatFailsWaitsAndGoesOutAgainWhole)
{
    hub.Change([](SimConfig& config) { config.stall_write_once.insert(SimCode(kWrite, item::kRpmMap)); });
    edits.SetRpmValue({0, 0, 8, 9}, 42);
    edits.SetThresholds(std::array<std::string, kThresholdBoxes>{"100", "200", "300", "400", "500", "600", "700",
                                                                 "800", "900", "1000"});
    edits.SendRpm(true);
    edits.WaitForSends();
    EXPECT_TRUE(edits.Pending().Waits(EditKind::rpm_map, 0, 0));
    EXPECT_TRUE(edits.Pending().Waits(EditKind::rpm_thresholds, 0, 0));

    Reconnect();
    EXPECT_TRUE(edits.Pending().Empty());
    EXPECT_EQ(hub.Image().rpm_map[0].val, 42);
    EXPECT_TRUE(HubMatchesImage());
}

TEST_F(PendingEditsTest, AFirmwareUpdateDropsWhatWaits)
{
    StallNextKeyWrite();
    edits.SetKey(kRoundButton3, 0, 7);
    const std::vector<PendingEdit> dropped = edits.DropPending();
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_TRUE(edits.Pending().Empty());
    EXPECT_TRUE(Reconnect().replayed.empty());
}

}  // namespace

namespace {

TEST_F(PendingEditsTest, EditsWithTheSinkNoneReachNoHubAndLeaveTheWaitingOnesWaiting)
{
    StallNextKeyWrite();
    ASSERT_TRUE(edits.SetKey(kRoundButton3, 0, 7));
    ASSERT_EQ(edits.Pending().List().size(), 1u);
    // The hub is open again, its read not handled yet: a send would reach it.
    vantor.ReadInput();
    ASSERT_TRUE(vantor.opened);
    hub.ClearReceived();

    const SVantor_Flash hub_side = flash;
    edits.SetSink(EditSink::none);
    flash = DefaultFlash();
    ASSERT_TRUE(edits.SetKey(kFirstButton, 0, 3));
    edits.SetKeypadMode(1);
    ASSERT_TRUE(edits.SetOwnerName("Driver B").record);
    edits.SetRpmValue({0, 0, 9, 8}, 0);
    edits.SendRpm(true);
    edits.SendPending();
    EXPECT_TRUE(Writes().empty());
    const std::vector<PendingEdit> waiting = edits.Pending().List();
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(StepLogName(EditStep{{waiting[0].record}}), "button 3, key 8");

    edits.SetSink(EditSink::hub);
    flash = hub_side;
    edits.SendPending();
    EXPECT_TRUE(edits.Pending().Empty());
    EXPECT_EQ(hub.Image().haltech.button[2].key, 7);
    EXPECT_NE(hub.Image().haltech.button[0].key, 3) << "the document's key stayed in the document";
    EXPECT_TRUE(HubMatchesImage());
}

}  // namespace
