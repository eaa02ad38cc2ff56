/*
 * Drives the global link against a scripted bus and checks the exact bytes and state on both sides
 * of each transfer. The fixture opens the link first, so a test starts with an open handle, then
 * queues the hub's reports in the script and calls the link. What went out is read from the bus's
 * record, what came in from the link's report and the global flash image. An empty script makes a
 * waiting read fail, which is how the tests lose the hub.
 */
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "core/device/clock.h"
#include "core/device/vantor.h"
#include "scripted_bus.h"
#include "tests/support/no_real_hid.h"

namespace {

class LinkRecordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetClock(clock);
        vantor.UseTransport(bus);
        vantor.Reset();
        ResetFlash();
        // The script is still empty here, so this call has to open the link without a waiting
        // read, which would fail and close it again.
        vantor.ReadInput();
        ASSERT_TRUE(vantor.opened);
    }

    void TearDown() override
    {
        // The link outlives the fixture, and closing its handle counts down in the bus. So the
        // handle must go while the bus still exists, and only then is the transport swapped.
        vantor.Reset();
        ResetFlash();
        vantor.UseTransport(NoRealHid());
        ResetClock();
    }

    ManualClock clock;
    ScriptedBus bus;
};

// Bytes counting up from `first`, wrapping past 255, so that each position in a report can be told
// by its value.
std::vector<std::uint8_t> Pattern(std::size_t length, std::uint8_t first)
{
    std::vector<std::uint8_t> bytes(length);
    for (std::size_t i = 0; i < length; ++i)
        bytes[i] = static_cast<std::uint8_t>(first + i);
    return bytes;
}

TEST_F(LinkRecordTest, WriteSendsReportIdZeroAndTheFirst64Bytes)
{
    // Fills the whole report with a value other than zero, so a byte that is skipped or shifted
    // shows up in the comparison.
    std::memset(&vantor.out_report, 0xC3, sizeof vantor.out_report);
    vantor.out_report.command = kWrite;
    ASSERT_TRUE(vantor.Write());
    ASSERT_EQ(bus.written.size(), 1u);
    const auto& wire = bus.written[0];
    ASSERT_EQ(wire.size(), 65u);
    EXPECT_EQ(wire[0], 0);
    EXPECT_EQ(wire[1], kWrite);
    EXPECT_EQ(0, std::memcmp(wire.data() + 1, &vantor.out_report, 64));
    // A write counts the report id, 1 + 64 bytes; the read in the next test counts 64 without it.
    EXPECT_EQ(vantor.transferred, 65u);
}

TEST_F(LinkRecordTest, ReadStoresTheReportAndNeverByte64)
{
    bus.reads.push_back(Pattern(64, 1));
    ASSERT_TRUE(vantor.Read());
    const auto want = Pattern(64, 1);
    EXPECT_EQ(0, std::memcmp(&vantor.in_report, want.data(), 64));
    // The first byte past the 64 that arrived stays zero; had the pattern run on, it would be 65.
    EXPECT_EQ(vantor.in_report.payload[52], 0);
    EXPECT_EQ(vantor.transferred, 64u);
}

TEST_F(LinkRecordTest, AShortReportLeavesNoStaleBytes)
{
    bus.reads.push_back(Pattern(64, 1));
    bus.reads.push_back(Pattern(10, 200));
    ASSERT_TRUE(vantor.Read());
    ASSERT_TRUE(vantor.Read());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&vantor.in_report);
    // The last byte of the short report is 200 + 9 = 209. From byte 10 on, the first report had
    // left 11, 12 and so on, which must be gone.
    EXPECT_EQ(bytes[9], 209);
    for (std::size_t i = 10; i < sizeof vantor.in_report; ++i)
        ASSERT_EQ(bytes[i], 0) << "byte " << i;
    EXPECT_EQ(vantor.transferred, 10u);
}

TEST_F(LinkRecordTest, AFailedTransferClosesTheLink)
{
    struct Case {
        std::string name;
        bool fail_write;
        bool (*transfer)();
    };
    const Case cases[] = {
        {"write", true, [] { return vantor.Write().Ok(); }},
        {"read", false, [] { return vantor.Read(); }},
        {"write of a command", true, [] { return vantor.SetHMode(1).Ok(); }},
        {"read of a command", false, [] { return vantor.GetKey().Ok(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vantor.Reset();
        vantor.ReadInput();
        ASSERT_TRUE(vantor.opened);
        // Set to the opposite of what a failure leaves, so the checks below see the change in
        // every case, not just the first.
        vantor.connected = true;
        vantor.lost = false;
        bus.fail_writes = c.fail_write;
        // Drops the report the previous case left unread; with no script a waiting read returns
        // -1.
        bus.reads.clear();
        EXPECT_FALSE(c.transfer());
        EXPECT_FALSE(vantor.opened);
        EXPECT_FALSE(vantor.connected);
        EXPECT_TRUE(vantor.lost);
        EXPECT_EQ(bus.open_now, 0) << "the failed handle is closed at once";

        // The next command fails at once without reaching the bus.
        bus.fail_writes = false;
        bus.written.clear();
        bus.reads.push_back(Pattern(64, 1));
        EXPECT_FALSE(vantor.GetKey());
        EXPECT_TRUE(bus.written.empty());
        // The reply stays in the script, so the command did not try to read either.
        EXPECT_EQ(bus.reads.size(), 1u);
    }
}

// The script is what the hub sends once a request is out: a command reads through
// foreign reports to its reply, as the fuzz target relies on.
TEST_F(LinkRecordTest, AScriptedReplyReachesItsCommand)
{
    std::vector<std::uint8_t> live(64, 0);
    live[0] = kLiveInput;
    std::vector<std::uint8_t> reply = Pattern(64, 40);
    reply[0] = kRead;
    reply[1] = 21;
    bus.reads = {live, reply};
    ASSERT_TRUE(vantor.GetKey());
    // The reply counts up from 40, so 52 means the key is taken from byte 12 of the report.
    EXPECT_EQ(flash.haltech.button[0].key, 52);
    ASSERT_EQ(bus.written.size(), 1u);
    EXPECT_EQ(bus.written[0][1], kRead);
}

TEST_F(LinkRecordTest, GetVantorHandleRefreshesHandleAndReleaseOnly)
{
    // The first two must come through the call unchanged, while the release is cleared to show
    // that it is filled in from the bus.
    vantor.connected = false;
    vantor.lost = false;
    vantor.rev = 0;
    EXPECT_TRUE(vantor.GetVantorHandle());
    EXPECT_EQ(vantor.rev, kVantorRelease);
    EXPECT_TRUE(vantor.opened);
    EXPECT_FALSE(vantor.connected);
    EXPECT_FALSE(vantor.lost);
    EXPECT_EQ(bus.open_now, 1) << "the earlier handle was closed";
}

}  // namespace
