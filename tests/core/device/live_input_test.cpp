/*
 * Checks how live reports fill the entries of the live input, first with ApplyLiveInput alone on
 * handmade reports, then through ReadInput and ReadInputQueued on the simulated hub. In the hub
 * tests the clock moves only by sleeping, so the number of waiting reports follows from the
 * sleeps. The first ReadInput on a closed link only opens it; tests that need a report therefore
 * connect first and read afterwards.
 */
#include "core/device/live_input.h"

#include <string>

#include "link_fixture.h"

namespace {

// Payload byte i holds 100 + i, so an entry tells which byte it came from. The whole array is
// filled, including the bytes past the 52 that a report carries.
HidData_t Report(std::uint8_t command, std::uint16_t arg16)
{
    HidData_t report{};
    report.command = command;
    report.arg16 = arg16;
    for (std::size_t i = 0; i < sizeof report.payload; ++i)
        report.payload[i] = static_cast<std::uint8_t>(100 + i);
    return report;
}

TEST(LiveInput, TakesOnlyTheValuesTheReportCarries)
{
    struct Case {
        std::string name;
        HidData_t report;
        bool want_taken;
        std::size_t want_filled;  // entries 0..want_filled-1 come from the report
    };
    // A report names arg16 + 6 values, capped at 52: 44 gives 50, 0 gives 6, 46 gives 52, and 47
    // would give 53 but stays at 52.
    const Case cases[] = {
        {"50 values", Report(kLiveInput, 44), true, 50},
        {"the least a report names", Report(kLiveInput, 0), true, 6},
        {"all 52 payload bytes", Report(kLiveInput, 46), true, 52},
        {"one more than a report carries", Report(kLiveInput, 47), true, 52},
        {"more than input holds", Report(kLiveInput, 0xFFFF), true, 52},
        {"a reply", Report(kRead, 44), false, 0},
        {"a firmware report", Report(kFirmware, 44), false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveInput input;
        // No payload byte can become -1, so an entry that was not written stays recognisable.
        input.fill(-1);
        EXPECT_EQ(ApplyLiveInput(c.report, input), c.want_taken);
        for (std::size_t i = 0; i < input.size(); ++i)
            ASSERT_EQ(input[i], i < c.want_filled ? 100 + static_cast<int>(i) : -1) << "entry " << i;
    }
}

using ReadInputTest = LinkTest;

TEST_F(ReadInputTest, WithTheHubClosedOnlyDiscovers)
{
    vantor.ReadInput();
    EXPECT_TRUE(vantor.opened);
    EXPECT_TRUE(vantor.connected);
    EXPECT_TRUE(vantor.lost) << "a new connection: connected and lost both set";
    EXPECT_EQ(vantor.rev, kVantorRelease);
    EXPECT_EQ(vantor.CopyInput(), LiveInput{}) << "nothing read on the discovery pass";

    vantor.ReadInput();
    // The high byte of 3500 is 13, since 13 * 256 + 172 = 3500.
    EXPECT_EQ(vantor.CopyInput()[kRpmHighEntry], 3500 >> 8);
}

TEST_F(ReadInputTest, AnotherReportChangesNoEntry)
{
    // Without live reports of its own, the hub has just the injected report to deliver.
    hub.Change([](SimConfig& c) { c.live_period_ms = 0; });
    Connect();
    hub.Inject(Report(kRead, 44));
    vantor.ReadInput();
    // The report did arrive; it is its command that keeps it out of the live input.
    EXPECT_EQ(vantor.in_report.command, kRead);
    EXPECT_EQ(vantor.CopyInput(), LiveInput{});
}

TEST_F(ReadInputTest, AMalformedCountFromTheHubStaysInBounds)
{
    // 0xFFFF + 6 is 65541. Cut to 16 bits that would be 5, so the sum has to be made in a wider
    // type before it is capped at 52.
    hub.Change([](SimConfig& c) { c.live_report = Report(kLiveInput, 0xFFFF); });
    Connect();
    vantor.ReadInput();
    const LiveInput input = vantor.CopyInput();
    EXPECT_EQ(input[51], 151);
    EXPECT_EQ(input[52], 0) << "payload[52] never travels";
    EXPECT_EQ(input[82], 0);
}

TEST_F(ReadInputTest, QueuedReadKeepsTheNewestLiveInput)
{
    hub.Change([](SimConfig& c) {
        c.live_period_ms = 1;
        c.live_demo = true;
    });
    Connect();
    clock.SleepMs(30);  // the hub keeps sending while the worker is away
    const int read = vantor.ReadInputQueued(0).reports;
    // One report per millisecond makes about 30; the bound leaves room for one at the edge of the
    // interval.
    EXPECT_GE(read, 29);
    EXPECT_EQ(vantor.ReadWithin(0), CVantor::ReadResult::none) << "nothing left queued";
    // Reports are numbered from 0, so the newest has the number Sent() - 1.
    const HidData_t newest = SimDemoLiveReport(hub.Sent() - 1);
    const LiveInput input = vantor.CopyInput();
    EXPECT_EQ(input[kRpmLowEntry], newest.payload[kRpmLowEntry]);
    EXPECT_EQ(input[kRpmHighEntry], newest.payload[kRpmHighEntry]);
}

// More queued than one call takes: the next call goes on where the first stopped.
TEST_F(ReadInputTest, QueuedReadLosesNoReportBetweenCalls)
{
    hub.Change([](SimConfig& c) {
        c.live_period_ms = 1;
        // The queue has to hold all of the roughly 300 reports, or the hub's side would lose some
        // and the totals could not match.
        c.input_queue = 1000;
    });
    Connect();
    clock.SleepMs(300);
    ASSERT_TRUE(hub.Plugged());  // the hub puts out what it sent meanwhile
    // Stops the stream before counting, so `queued` stays fixed while the loop empties the queue.
    hub.Change([](SimConfig& c) { c.live_period_ms = 0; });
    const std::uint64_t queued = hub.Sent();
    // More than two full calls' worth, so at least three calls are needed and the hand-over
    // between them is tested.
    ASSERT_GT(queued, 2u * CVantor::kQueuedReports);
    int read = 0;
    for (int taken = vantor.ReadInputQueued(0).reports; taken > 0; taken = vantor.ReadInputQueued(0).reports)
        read += taken;
    EXPECT_EQ(static_cast<std::uint64_t>(read), queued);
}

}  // namespace
