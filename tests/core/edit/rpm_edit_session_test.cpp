// The RPM editor's session on the simulated hub: edits stay in the image until the
// editor is left, outlive a full read of the same hub, and Undo goes back to what the
// last full read found.
#include "core/edit/rpm_edit_session.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

#include "core/device/command_items.h"
#include "core/device/read_sequences.h"
#include "core/edit/edits.h"
#include "core/image/address.h"
#include "tests/core/device/link_fixture.h"

// The tests press, extend, change and leave a selection, then compare three copies of the map:
// flash as the edited image, snapshot as the last full read, and the simulated hub's own. Sends
// may still be under way when an edit call returns, so the helpers that look at the hub wait for
// them first. This equality lets the test macros compare cells by their three fields.
inline bool operator==(const SLedData& a, const SLedData& b)
{
    return a.hue == b.hue && a.sat == b.sat && a.val == b.val;
}

namespace {

class RpmEditSessionTest : public LinkTest {
protected:
    void SetUp() override
    {
        LinkTest::SetUp();
        Connect();
        FullRead(vantor, flash);
        // Needs flash already filled by the read, since this sets the baseline that Undo returns
        // to.
        session.AfterFullRead();
        hub.ClearReceived();
    }

    void TearDown() override
    {
        // Sends still under way use vantor, so they must end before the base class takes the link
        // down.
        edits.WaitForSends();
        LinkTest::TearDown();
    }

    int WritesSent()
    {
        edits.WaitForSends();
        const auto received = hub.Received();
        return static_cast<int>(std::count_if(received.begin(), received.end(),
                                              [](const SimReceived& r) { return r.report.command == kWrite; }));
    }

    SLedData HubCell(int column, int row)
    {
        edits.WaitForSends();
        held = hub.Image();
        // RpmCell takes the row first, the reverse of this helper: HubCell(3, 2) is the cell that
        // RpmCell(flash, 2, 3) names.
        return *RpmCell(held, row, column);
    }

    SVantor_Flash held{};
    SLedData snapshot[90] = {};
    CEdits edits{flash, vantor};
    CRpmEditSession session{edits, snapshot};
    const std::array<std::string, kThresholdBoxes> boxes{"1000", "2000", "3000", "4000", "5000",
                                                         "6000", "7000", "8000", "9000", "10000"};
};

TEST_F(RpmEditSessionTest, TheRectangleRunsFromThePressToTheLastCornerInEitherOrder)
{
    session.Press({5, 7});
    EXPECT_TRUE(session.Extend({2, 3}));
    EXPECT_FALSE(session.Extend({2, 3}));
    EXPECT_EQ(session.Selected(), (CellRange{2, 3, 5, 7}));
    SVantor_Flash before = flash;
    session.Light(0);
    for (int row = 0; row < kRpmRows; ++row) {
        for (int column = 0; column < kRpmColumns; ++column) {
            const SLedData& cell = *RpmCell(flash, row, column);
            if (session.Selected().Contains({column, row}))
                EXPECT_EQ(cell.val, 0);
            else
                EXPECT_EQ(cell, *RpmCell(before, row, column));
        }
    }
    EXPECT_EQ(session.FirstColour().val, 0);
}

TEST_F(RpmEditSessionTest, UnsentEditsOutliveAFullReadAndReachTheHubOnlyWhenLeft)
{
    session.Press({0, 0});
    session.Extend({8, 9});
    session.Colour(120, 90);
    session.Light(77);
    EXPECT_EQ(WritesSent(), 0);

    // The hub went away and came back: its own map is read over the edits.
    FullRead(vantor, flash);
    // The read must have overwritten the edit by now, or the check after AfterFullRead would pass
    // even if that call put nothing back.
    EXPECT_NE(RpmCell(flash, 4, 4)->val, 77);
    EXPECT_TRUE(session.AfterFullRead());
    EXPECT_EQ(*RpmCell(flash, 4, 4), (SLedData{120, 90, 77}));
    // The snapshot is what the hub holds, not the edits.
    EXPECT_EQ(snapshot[4 * kRpmColumns + 4], HubCell(4, 4));

    session.Leave(boxes);
    EXPECT_GT(WritesSent(), 0);
    EXPECT_EQ(HubCell(4, 4), (SLedData{120, 90, 77}));
    EXPECT_EQ(hub.Image().rpm_interval[9], 10000);
    // Leave has sent the edits, so none are left to put back over a read.
    EXPECT_FALSE(session.AfterFullRead());
}

TEST_F(RpmEditSessionTest, UndoReturnsToTheLastFullReadAlsoAfterLeaving)
{
    const SLedData read = *RpmCell(flash, 2, 3);
    session.Press({3, 2});
    session.Extend({3, 2});
    // Picks a value unlike the one read, 100 for a 0 and 0 for anything else, so the edit is a
    // real change.
    session.Light(read.val == 0 ? 100 : 0);
    session.Leave(boxes);
    ASSERT_NE(HubCell(3, 2), read);

    const EditRecord undo = session.Undo();
    EXPECT_TRUE(undo.Changed());
    EXPECT_EQ(*RpmCell(flash, 2, 3), read);
    session.Leave(boxes);
    EXPECT_EQ(HubCell(3, 2), read);
}

}  // namespace
