/*
 * Runs firmware updates against a simulated hub and checks both what the hub received and what the
 * update says of itself afterwards. A test usually picks the hub's release and faults with
 * StartHub, builds a CFirmwareUpdate on the fixture's link and folder, calls FirmwareUpdate, and
 * then reads the hub's log through Outline and Reports. Files have to be changed before Prepare or
 * FirmwareUpdate loads them. Time is that of the fixture's clock, which the update's own pauses
 * move. Tables drive the parameterized suites, and the last two tests check the progress
 * arithmetic without a hub.
 */
#include <algorithm>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "firmware_fixture.h"
#include "tests/support/case_name.h"

namespace {

using Stage = SimFirmwareStage;

// Each number is the stage's block count and also its last block: the hub asks for blocks 0 to n,
// so a full pass takes n + 1 data reports, 100 for the boot loader and 161 for the application.
constexpr std::uint32_t kBootLoaderBlocks = 99;
constexpr std::uint32_t kApplicationBlocks = 160;

struct ReleaseCase {
    const char* name;
    std::uint16_t release;
    // The release the hub reports after the boot loader stage. Back as 2, it gets the application
    // start straight away; back as 0x0300, it needs subcommand 7 first. The rows that begin at 2
    // or 0x0401 have no boot loader stage.
    std::uint16_t after_boot_loader;
    // Subcommands in the order received. A run of data or read-back reports shows as a single 3 or
    // 5, while repeated starts stay separate, so 7, 1, 1 makes the extra try visible.
    std::vector<int> outline;
};
// 1 start, 3 data, 4 end, 5 read-back, 7 prepare the application. The hub restarts on
// 16/7 under the handle the stage had just opened, so the first start report fails and
// its two further tries both go out.
const ReleaseCase kReleaseCases[] = {
    {"0x0300, back as 2", 0x0300, 2, {4, 1, 3, 4, 1, 3, 5, 4}},
    {"0x0300, back as 0x0300", 0x0300, 0x0300, {4, 1, 3, 4, 7, 1, 1, 3, 5, 4}},
    {"0x0100", 0x0100, 2, {4, 1, 3, 4, 1, 3, 5, 4}},
    {"0x0200", 0x0200, 2, {4, 1, 3, 4, 1, 3, 5, 4}},
    {"1, in its boot loader", 1, 2, {1, 3, 4, 1, 3, 5, 4}},
    {"2, ready for the application", 2, 2, {1, 3, 5, 4}},
    {"0x0401", 0x0401, 2, {7, 1, 1, 3, 5, 4}},
};

class FirmwareReleaseTest : public FirmwareTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(FirmwareReleaseTest, ReleaseDecidesTheStagesAndSwitches)
{
    const ReleaseCase& c = GetParam();
    SimFirmwareFaults faults;
    faults.release_after_boot_loader = c.after_boot_loader;
    StartHub(c.release, faults);

    CFirmwareUpdate update(vantor, folder);
    EXPECT_TRUE(update.FirmwareUpdate());
    EXPECT_EQ(Outline(), c.outline);
    ExpectCompleted(update);
    // Compared over the file's own length; the padding sent after it is checked in
    // ReportFieldsOfTheApplicationStage.
    EXPECT_EQ(Held(Stage::application, application.size()), application);
    if (NeedsBootLoader(c.release)) {
        EXPECT_EQ(Held(Stage::boot_loader, boot_loader.size()), boot_loader);
    } else {
        EXPECT_EQ(firmware->Starts(Stage::boot_loader), 0);
    }

    // The switches are each followed by 5 s, and so is the boot loader stage: each start
    // report comes at least 5 s after the switch or end before it.
    const auto reports = FirmwareReports();
    for (std::size_t i = 1; i < reports.size(); ++i) {
        const auto& before = reports[i - 1].report;
        if (reports[i].report.subcommand != kFirmwareStart &&
            reports[i].report.subcommand != kFirmwarePrepareApplication)
            continue;
        // In 7, 1, 1 the first start is measured against the 7. The second follows another start,
        // so no pause is required of it.
        if (before.subcommand == kFirmwareEnd || before.subcommand == kFirmwarePrepareApplication) {
            EXPECT_GE(reports[i].at_ms - reports[i - 1].at_ms, 5000u) << "report " << i;
        }
    }
    // After the update the hub restarts and comes back running the new firmware.
    clock.SleepMs(kSimRestartMs);
    // The link is opened anew after the restart, so that rev tells which release is running now.
    EXPECT_TRUE(vantor.GetVantorHandle());
    EXPECT_EQ(vantor.rev, kVantorRelease);
}

INSTANTIATE_TEST_SUITE_P(Releases, FirmwareReleaseTest, ::testing::ValuesIn(kReleaseCases), CaseName<ReleaseCase>);

TEST_F(FirmwareTest, ReportFieldsOfTheApplicationStage)
{
    StartHub(2);
    CFirmwareUpdate update(vantor, folder);
    ASSERT_TRUE(update.FirmwareUpdate());
    const std::uint32_t n = kApplicationBlocks;

    // Fields of the packed report are read as values (+), never bound to references.
    const auto starts = Reports(kFirmwareStart);
    ASSERT_EQ(starts.size(), 1u);
    // The block count comes from the byte count in the next field: file size plus 4097, divided by
    // 52 and rounded up. A file of 4223 bytes gives 8320 / 52 = 160.
    EXPECT_EQ(+starts[0].report.arg32a, n);
    EXPECT_EQ(+starts[0].report.arg32b, application.size() + 4097);

    // The hub asks for blocks 0..n in turn; each data report carries the block asked for.
    const auto data = Reports(kFirmwareData);
    // Has to stop the test on a wrong count, because the loop below indexes data up to n.
    ASSERT_EQ(data.size(), n + 1);
    std::vector<std::uint8_t> padded = application;
    // Blocks 0 to n span 161 x 52 = 8372 bytes, more than the file holds, and the update fills the
    // rest with 0xFF. Padding the expected bytes to the same length also keeps the memcmp for the
    // last block inside the vector.
    padded.resize(std::size_t{n + 1} * 52, 0xFF);
    for (std::uint32_t b = 0; b <= n; ++b) {
        SCOPED_TRACE(b);
        const HidData_t& report = data[b].report;
        EXPECT_EQ(+report.arg16, 52);
        EXPECT_EQ(+report.arg32a, n);
        EXPECT_EQ(+report.arg32b, b);
        EXPECT_EQ(0, std::memcmp(report.payload, padded.data() + std::size_t{b} * 52, 52));
    }

    const auto read_back = Reports(kFirmwareReadBack);
    // Requests run on past block n, yet their count field stays n and not 868. How many requests
    // there are is left to FirmwareReadBackTest.
    for (std::uint32_t b = 0; b < read_back.size(); ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(+read_back[b].report.arg16, 52);
        EXPECT_EQ(+read_back[b].report.arg32a, n);
        EXPECT_EQ(+read_back[b].report.arg32b, b);
    }
    // The read-back covers more blocks than the file has, but the progress still ends at the
    // application's own count, which gives a full bar.
    EXPECT_EQ(update.progress, n);
    EXPECT_EQ(update.packetnum, static_cast<std::int32_t>(n));
}

struct ReadBackCase {
    const char* name;
    std::size_t size;
    std::size_t requests;
};
// Block counts are (size + 4097) / 52 rounded up: 4223 gives 160, 868 x 52 - 4097 = 41039 gives
// 868, and 60000 gives 64097 / 52, so 1233. The number of requests stays 868 below, at and above
// that size.
const ReadBackCase kReadBackCases[] = {
    {"short file, 160 blocks", 4223, 868},
    {"exactly 868 blocks", 868 * 52 - 4097, 868},
    // The hub answers for its first 868 blocks only; the rest stays unverified.
    {"1233 blocks", 60000, 868},
};

class FirmwareReadBackTest : public FirmwareTest, public ::testing::WithParamInterface<ReadBackCase> {};

TEST_P(FirmwareReadBackTest, ReadBackAsksForExactly868Blocks)
{
    const ReadBackCase& c = GetParam();
    ReplaceApplication(c.size);
    StartHub(2);
    CFirmwareUpdate update(vantor, folder);
    EXPECT_TRUE(update.FirmwareUpdate());
    EXPECT_EQ(Reports(kFirmwareReadBack).size(), c.requests);
    // A single start shows that blocks read back past the end of a short file did not count as
    // mismatches, which would have started the stage over.
    EXPECT_EQ(firmware->Starts(Stage::application), 1);
}

INSTANTIATE_TEST_SUITE_P(FileSizes, FirmwareReadBackTest, ::testing::ValuesIn(kReadBackCases),
                         CaseName<ReadBackCase>);

TEST_F(FirmwareTest, MismatchStartsOverWithoutReloadingTheFile)
{
    StartHub(0x0401, Faults(&SimFirmwareFaults::mismatch, Stage::application, 7));
    CFirmwareUpdate update(vantor, folder);
    // Prepare returns a problem, or nothing when the files can be sent. Calling it here loads the
    // file before the next lines replace it on disk.
    ASSERT_FALSE(update.Prepare());
    // A copy of the bytes Prepare loaded, to compare with what the hub holds in the end.
    const auto sent = application;
    ReplaceApplication(application.size());

    EXPECT_TRUE(update.FirmwareUpdate());
    ExpectCompleted(update);
    EXPECT_EQ(Held(Stage::application, sent.size()), sent);
    // Straight from the failed read-back of block 7 to the start report: no second 16/7.
    EXPECT_EQ(Outline(), (std::vector<int>{7, 1, 1, 3, 5, 1, 3, 5, 4}));
    const auto read_back = Reports(kFirmwareReadBack);
    // The first pass stops at block 7 after requests for blocks 0 to 7, which makes 8. The second
    // reads all 868, 876 together.
    EXPECT_EQ(read_back.size(), 8u + 868u);
}

struct RecoveryCase {
    const char* name;
    std::uint16_t release;
    SimFirmwareFaults faults;
    // Start reports for the application, whether the stage began again or the start was only
    // repeated after a restart.
    int application_starts;
};
// An unacknowledged application block is repeated within the stage, so one start is enough. A
// skipped or mismatched block comes to light in the read-back and sends the whole stage round
// again, hence two.
const RecoveryCase kRecoveryCases[] = {
    {"one block of the application unacknowledged: sent again", 2,
     Faults(&SimFirmwareFaults::unacknowledged, Stage::application, 30), 1},
    {"one block of the application never requested: read-back finds it", 2,
     Faults(&SimFirmwareFaults::skipped, Stage::application, 30), 2},
    {"one read-back mismatch", 2, Faults(&SimFirmwareFaults::mismatch, Stage::application, 0), 2},
    {"one block of the boot loader unacknowledged: passed over", 0x0300,
     Faults(&SimFirmwareFaults::unacknowledged, Stage::boot_loader, 30), 1},
    // The hub is still in its old boot loader, so it gets 16/7, and then the start twice.
    {"boot loader start never acknowledged: the application goes anyway", 0x0300, SilentStart(Stage::boot_loader),
     2},
};

class FirmwareRecoveryTest : public FirmwareTest, public ::testing::WithParamInterface<RecoveryCase> {};

TEST_P(FirmwareRecoveryTest, HubFaultsTheUpdateRecoversFrom)
{
    const RecoveryCase& c = GetParam();
    StartHub(c.release, c.faults);
    CFirmwareUpdate update(vantor, folder);
    EXPECT_TRUE(update.FirmwareUpdate());
    ExpectCompleted(update);
    EXPECT_EQ(firmware->Starts(Stage::application), c.application_starts);
    EXPECT_EQ(Held(Stage::application, application.size()), application);
}

INSTANTIATE_TEST_SUITE_P(HubFaults, FirmwareRecoveryTest, ::testing::ValuesIn(kRecoveryCases),
                         CaseName<RecoveryCase>);

TEST_F(FirmwareTest, UnacknowledgedBlockIsPassedOverInTheBootLoader)
{
    StartHub(0x0300, Faults(&SimFirmwareFaults::unacknowledged, Stage::boot_loader, 30));
    CFirmwareUpdate update(vantor, folder);
    ASSERT_TRUE(update.FirmwareUpdate());
    const auto data = Reports(kFirmwareData);
    // Counts block b among the data reports from first up to but not including last. The range is
    // needed because both stages number their blocks from 0: the application sends its own 30 and
    // 31 after the boot loader's 100 reports.
    const auto count = [&](std::uint32_t first, std::uint32_t last, std::uint32_t b) {
        return std::count_if(data.begin() + first, data.begin() + last,
                             [&](const SimReceived& r) { return r.report.arg32b == b; });
    };
    // Boot loader: 0..29, 30 unanswered, 31 passed over to by the studio itself, ..99.
    EXPECT_EQ(count(0, kBootLoaderBlocks + 1, 30), 1);
    EXPECT_EQ(count(0, kBootLoaderBlocks + 1, 31), 1);
    EXPECT_EQ(Held(Stage::boot_loader, boot_loader.size()), boot_loader);
}

TEST_F(FirmwareTest, UnacknowledgedBlockIsSentAgainInTheApplication)
{
    StartHub(2, Faults(&SimFirmwareFaults::unacknowledged, Stage::application, 30));
    CFirmwareUpdate again(vantor, folder);
    ASSERT_TRUE(again.FirmwareUpdate());
    const auto resent = Reports(kFirmwareData);
    // Blocks 0 to 160 make 161 reports and the repeat makes 162. Blocks 0 to 29 fill the indexes
    // before it, so both reports for block 30 stand at 30 and 31.
    EXPECT_EQ(resent.size(), kApplicationBlocks + 2);
    EXPECT_EQ(+resent[30].report.arg32b, 30u);
    EXPECT_EQ(+resent[31].report.arg32b, 30u);
}

struct FailureCase {
    const char* name;
    std::uint16_t release;
    SimFirmwareFaults faults;
    FirmwareStep step;
    FirmwareCause cause;
    // The block reached, out of the blocks in that step: the data steps count against the stage's
    // own total, the read-back against its 868 requests. A start that fails stops at block 0.
    std::uint32_t block;
    std::uint32_t blocks;
};
constexpr auto kDisconnected = FirmwareCause::disconnected;
// A fault marked kAlways returns on every pass, so neither a repeat nor a new start cures it;
// kRecoveryCases has the same faults happening once. A skipped block goes unnoticed while data is
// sent, which is why it ends as a mismatch in the read-back and not as silence.
const FailureCase kFailureCases[] = {
    {"application start never acknowledged", 2, SilentStart(Stage::application), FirmwareStep::application_start,
     FirmwareCause::silent, 0, kApplicationBlocks},
    {"unplugged in the application stage", 0x0401, Faults(&SimFirmwareFaults::unplug, Stage::application, 80),
     FirmwareStep::application_data, kDisconnected, 80, kApplicationBlocks},
    {"unplugged in the boot loader stage", 0x0300, Faults(&SimFirmwareFaults::unplug, Stage::boot_loader, 40),
     FirmwareStep::boot_loader_data, kDisconnected, 40, kBootLoaderBlocks},
    {"unplugged during the read-back", 2, UnplugReadingBack(569), FirmwareStep::read_back, kDisconnected, 569,
     868},
    {"a mismatch that repeats", 2,
     Faults(&SimFirmwareFaults::mismatch, Stage::application, 12, SimFirmwareFault::kAlways),
     FirmwareStep::read_back, FirmwareCause::mismatch, 12, 868},
    {"a block never acknowledged", 2,
     Faults(&SimFirmwareFaults::unacknowledged, Stage::application, 5, SimFirmwareFault::kAlways),
     FirmwareStep::application_data, FirmwareCause::silent, 5, kApplicationBlocks},
    {"a block never requested", 2,
     Faults(&SimFirmwareFaults::skipped, Stage::application, 5, SimFirmwareFault::kAlways),
     FirmwareStep::read_back, FirmwareCause::mismatch, 5, 868},
};

class FirmwareFailureTest : public FirmwareTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FirmwareFailureTest, FailureLeavesTheFlagsForTheGateAndSaysWhereItStopped)
{
    const FailureCase& c = GetParam();
    StartHub(c.release, c.faults);
    CFirmwareUpdate update(vantor, folder);
    // Some of these had the studio retry for ever while the hub kept talking.
    EXPECT_FALSE(update.FirmwareUpdate());
    ExpectFailed(update);
    // A 0x0300 hub is sent an end report to switch it into its boot loader, before any data. The
    // other releases in the table get one only after a good read-back, which these cases do not
    // reach.
    EXPECT_TRUE(Reports(kFirmwareEnd).empty() || c.release == 0x0300);
    const FirmwareFailure failure = update.Failure();
    EXPECT_EQ(failure.step, c.step);
    EXPECT_EQ(failure.cause, c.cause);
    EXPECT_EQ(failure.block, c.block);
    EXPECT_EQ(failure.blocks, c.blocks);
    // The files were good in these cases, so the failure names none.
    EXPECT_FALSE(failure.file);
}

INSTANTIATE_TEST_SUITE_P(Failures, FirmwareFailureTest, ::testing::ValuesIn(kFailureCases), CaseName<FailureCase>);

// Unplugged in the boot loader stage, the update fails there and then: the pause before
// the application stage would only keep the user waiting for a failure already certain.
TEST_F(FirmwareTest, UnpluggedInTheBootLoaderStageFailsAtOnce)
{
    StartHub(0x0300, Faults(&SimFirmwareFaults::unplug, Stage::boot_loader, 40));
    CFirmwareUpdate update(vantor, folder);
    // The fixture's clock moves with the update's pauses, so the difference measures those and not
    // the run time of the test.
    const std::uint64_t before = clock.NowMs();
    EXPECT_FALSE(update.FirmwareUpdate());
    // The pause of the switch into the boot loader, and not the one before the next stage.
    EXPECT_LT(clock.NowMs() - before, 2 * CFirmwareUpdate::kSwitchPauseMs);
    EXPECT_EQ(update.Failure().step, FirmwareStep::boot_loader_data);
    EXPECT_EQ(update.Failure().cause, FirmwareCause::disconnected);
    // A hub still on 0x0300 would get 16/7 at the opening of the application stage, so its absence
    // shows that stage was not begun.
    EXPECT_TRUE(Reports(kFirmwarePrepareApplication).empty());
}

// The hub is unplugged as the start report reaches it: the two blind tries go nowhere.
TEST_F(FirmwareTest, UnpluggedAtTheApplicationStart)
{
    StartHub(2);
    hub.Change([](SimConfig& config) { config.unplug_at_command = SimCode(kFirmware, kFirmwareStart); });
    CFirmwareUpdate update(vantor, folder);
    EXPECT_FALSE(update.FirmwareUpdate());
    ExpectFailed(update);
    EXPECT_EQ(update.Failure().step, FirmwareStep::application_start);
    EXPECT_EQ(update.Failure().cause, FirmwareCause::disconnected);
}

struct BadFileCase {
    const char* name;
    std::uint16_t release;
    const char* file;
    std::size_t size;  // 0: removed
    // Empty where the bad file is not needed and the update has to succeed without it.
    std::optional<FirmwareFileProblem> want;
};
// The oversized files are one byte past a limit that leaves room for 4097 bytes and one more block
// of 52: 131072 - 4149 = 126923 for the application, 65536 - 4149 = 61387 for the boot loader. A
// missing application has to be noticed before the boot loader stage, or the hub would be left
// half updated.
const BadFileCase kBadFileCases[] = {
    {"application missing", 0x0401, kApplicationFile, 0, FirmwareFileProblem::missing},
    {"application too large", 0x0401, kApplicationFile, 131072 - 4097 - 52 + 1, FirmwareFileProblem::too_large},
    {"boot loader missing, needed", 0x0300, kBootLoaderFile, 0, FirmwareFileProblem::missing},
    {"boot loader too large, needed", 1, kBootLoaderFile, 65536 - 4097 - 52 + 1, FirmwareFileProblem::too_large},
    {"application missing, boot loader needed", 0x0300, kApplicationFile, 0, FirmwareFileProblem::missing},
    {"boot loader missing, not needed", 0x0401, kBootLoaderFile, 0, std::nullopt},
};

class FirmwareBadFileTest : public FirmwareTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(FirmwareBadFileTest, BadFilesRefuseTheUpdateBeforeAnythingIsSent)
{
    const BadFileCase& c = GetParam();
    if (c.size == 0)
        std::filesystem::remove(folder / c.file);
    else
        WriteBytes(folder / c.file, FirmwareBytes(c.size, 4));
    StartHub(c.release);

    CFirmwareUpdate update(vantor, folder);
    const auto error = update.Prepare();
    // Stops on a disagreement, so that error is not dereferenced below while empty.
    ASSERT_EQ(error.has_value(), c.want.has_value());
    if (!c.want) {
        EXPECT_TRUE(update.FirmwareUpdate());
        return;
    }
    EXPECT_EQ(error->problem, *c.want);
    EXPECT_EQ(error->path, folder / c.file);
    // Started without a look at the files first, it refuses the same way.
    CFirmwareUpdate unchecked(vantor, folder);
    EXPECT_FALSE(unchecked.FirmwareUpdate());
    EXPECT_TRUE(hub.Received().empty());
    ExpectFailed(unchecked);
}

INSTANTIATE_TEST_SUITE_P(Files, FirmwareBadFileTest, ::testing::ValuesIn(kBadFileCases), CaseName<BadFileCase>);

TEST_F(FirmwareTest, HubNotOpenFailsBothStages)
{
    StartHub(0x0300);
    hub.Unplug();
    vantor.ReadInput();  // the read fails: the link is closed
    ASSERT_FALSE(vantor.opened);
    CFirmwareUpdate update(vantor, folder);
    EXPECT_FALSE(update.FirmwareUpdate());
    ExpectFailed(update);
    EXPECT_TRUE(hub.Received().empty());
}

// What the firmware gate does once the dialog has closed on a completed update: after its
// 500 ms the hub is back with the new release and takes the Haltech reset and the reads.
TEST_F(FirmwareTest, HubIsBackForThePostUpdateSequence)
{
    StartHub(0x0300);
    CFirmwareUpdate update(vantor, folder);
    ASSERT_TRUE(update.FirmwareUpdate());
    // Drops the update's own reports, so that the search for kFirmware below sees only what is
    // sent from here on.
    hub.ClearReceived();

    clock.SleepMs(500);
    // Kept in a named variable so that the lease lasts through all the calls below, to the end of
    // the test.
    const CVantor::HubLease lease = vantor.TakeHub();
    ASSERT_TRUE(vantor.GetVantorHandle());
    EXPECT_EQ(vantor.rev, kVantorRelease);
    vantor.SetHaltechAll();
    EXPECT_TRUE(vantor.GetHaltechEnable());
    EXPECT_TRUE(vantor.GetKey());
    const auto received = hub.Received();
    EXPECT_TRUE(std::none_of(received.begin(), received.end(),
                             [](const SimReceived& r) { return r.report.command == kFirmware; }));
    EXPECT_EQ(hub.Image().haltech.hmode, 0);
}

TEST(ProgressFill, WidthIs305TimesBlockOverBlockCount)
{
    struct Case {
        std::uint32_t block;
        std::int32_t packetnum;
        std::uint32_t want;
    };
    // The width is rounded down: 305 x 50 / 99 = 154.04 gives 154, and 305 / 1024 gives 0. A block
    // past the count stays at 305, and a count of 0 gives 0 in place of a division by zero.
    const Case cases[] = {
        {50, 99, 154}, {0, 99, 0}, {99, 99, 305}, {100, 99, 305}, {1, 1024, 0}, {868, 868, 305}, {5, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.block << " / " << c.packetnum);
        EXPECT_EQ(ProgressFillWidth(c.block, c.packetnum), c.want);
    }
}

TEST(FirmwareProgressTest, PercentFollowsTheBlocksAndNeverPassesAHundred)
{
    struct Case {
        std::uint32_t block;
        std::int32_t packetnum;
        std::uint32_t want;
    };
    // Rounded down too, so 159 of 160, at 99.4, does not yet read 100. Counts of 0 or less give 0.
    // In the last row 100 x 50000000 is 5000000000; wrapped to 32 bits it would be 705032704 and
    // give 7, not 50.
    const Case cases[] = {
        {0, 160, 0},
        {80, 160, 50},
        {159, 160, 99},
        {160, 160, 100},
        {200, 160, 100},
        {5, 0, 0},
        {5, -1, 0},
        // 100 x block past 32 bits.
        {0xFFFFFFFF, 0x7FFFFFFF, 100},
        {50000000, 100000000, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.block << " of " << c.packetnum);
        EXPECT_EQ(ProgressPercent(c.block, c.packetnum), c.want);
    }
}

}  // namespace
