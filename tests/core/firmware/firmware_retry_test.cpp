// A failed update waits for the hub and for Retry on its own thread, as under the dialog,
// while another thread watches it; and the hub's set-up after a completed update.
#include <algorithm>
#include <limits>
#include <thread>

#include <gtest/gtest.h>

#include "core/device/read_sequences.h"
#include "core/firmware/hub_set_up.h"
#include "firmware_fixture.h"
#include "tests/support/case_name.h"

namespace {

using Stage = SimFirmwareStage;

// What a report says to the hub: the fields it names. The others carry whatever earlier
// reports left, which differs between a first attempt and a retry and which the hub ignores.
struct Named {
    int subcommand;
    std::uint32_t arg16 = 0;
    std::uint32_t arg32a = 0;
    std::uint32_t arg32b = 0;
    std::vector<std::uint8_t> payload;
    bool operator==(const Named&) const = default;
};

class FirmwareRetryTest : public FirmwareTest {
protected:
    void TearDown() override
    {
        if (transfer.joinable()) {
            update->Stop();
            transfer.join();
        }
        update.reset();
        FirmwareTest::TearDown();
    }

    void Run()
    {
        update = std::make_unique<CFirmwareUpdate>(vantor, folder);
        transfer = std::thread([this] { update->RunUntilDone(); });
    }

    // Yields until `condition` holds; the transfer's own pauses move the manual clock.
    template <typename Condition> bool Until(Condition condition)
    {
        for (long spin = 0; spin < 20'000'000; ++spin) {
            if (condition())
                return true;
            std::this_thread::yield();
        }
        return false;
    }

    std::vector<Named> NamedReports() const
    {
        std::vector<Named> named;
        for (const auto& received : FirmwareReports()) {
            const HidData_t& r = received.report;
            Named n{r.subcommand, 0, 0, 0, {}};
            if (r.subcommand == kFirmwareStart) {
                n.arg32a = r.arg32a;
                n.arg32b = r.arg32b;
            } else if (r.subcommand == kFirmwareData || r.subcommand == kFirmwareReadBack) {
                n.arg16 = r.arg16;
                n.arg32a = r.arg32a;
                n.arg32b = r.arg32b;
                if (r.subcommand == kFirmwareData)
                    n.payload.assign(r.payload, r.payload + kFirmwareBlockBytes);
            }
            named.push_back(std::move(n));
        }
        return named;
    }

    std::unique_ptr<CFirmwareUpdate> update;
    std::thread transfer;
};

struct UnplugCase {
    const char* name;
    std::uint16_t release;
    SimFirmwareFaults faults;
    bool at_start;
    FirmwareStep step;
};
const UnplugCase kUnplugCases[] = {
    {"boot loader data", 0x0300, Faults(&SimFirmwareFaults::unplug, Stage::boot_loader, 40), false,
     FirmwareStep::boot_loader_data},
    {"application start", 2, {}, true, FirmwareStep::application_start},
    {"application data", 0x0401, Faults(&SimFirmwareFaults::unplug, Stage::application, 80), false,
     FirmwareStep::application_data},
    {"read-back", 2, UnplugReadingBack(569), false, FirmwareStep::read_back},
};

class FirmwareUnplugTest : public FirmwareRetryTest, public ::testing::WithParamInterface<UnplugCase> {};

TEST_P(FirmwareUnplugTest, UnpluggedInEachStageThenRetriedToTheEnd)
{
    const UnplugCase& c = GetParam();
    StartHub(c.release, c.faults);
    if (c.at_start)
        hub.Change([](SimConfig& config) { config.unplug_at_command = SimCode(kFirmware, kFirmwareStart); });
    Run();
    ASSERT_TRUE(Until([&] { return update->phase != FirmwarePhase::transferring; }));
    EXPECT_FALSE(vantor.replied);
    EXPECT_TRUE(vantor.updating);
    EXPECT_TRUE(update->running);
    EXPECT_EQ(update->Failure().step, c.step);
    EXPECT_EQ(update->Failure().cause, FirmwareCause::disconnected);
    if (c.at_start) {
        hub.Change([](SimConfig& config) { config.unplug_at_command.reset(); });
        hub.Replug();
    }

    // The hub comes back as a replugged cable brings it, in the stage it was in.
    ASSERT_TRUE(Until([&] { return update->phase == FirmwarePhase::failed; }));
    const std::uint16_t back_as = hub.Release();
    hub.ClearReceived();
    update->Retry();
    transfer.join();
    EXPECT_EQ(update->phase, FirmwarePhase::completed);
    ExpectCompleted(*update);
    EXPECT_EQ(Held(Stage::application, application.size()), application);
    const auto retried = NamedReports();

    // A first attempt on a hub of the release the hub came back with, with a firmware
    // side of its own, says the same.
    update.reset();
    vantor.Reset();
    ResetFlash();
    StartHub(back_as);
    CFirmwareUpdate first(vantor, folder);
    ASSERT_TRUE(first.FirmwareUpdate());
    EXPECT_TRUE(retried == NamedReports()) << "release " << back_as;
}

INSTANTIATE_TEST_SUITE_P(Stages, FirmwareUnplugTest, ::testing::ValuesIn(kUnplugCases), CaseName<UnplugCase>);

TEST_F(FirmwareRetryTest, RetryWhileTheHubIsAwayWaitsForIt)
{
    StartHub(2, Faults(&SimFirmwareFaults::unplug, Stage::application, 80));
    // Gone until plugged in again: the manual clock would bring it back at once.
    hub.Change([](SimConfig& config) { config.restart_ms = std::numeric_limits<std::uint32_t>::max(); });
    Run();
    ASSERT_TRUE(Until([&] { return update->phase == FirmwarePhase::failed_hub_away; }));
    hub.Unplug();
    hub.ClearReceived();
    update->Retry();
    const std::uint64_t later = clock.NowMs() + 10'000;
    ASSERT_TRUE(Until([&] { return clock.NowMs() > later; }));
    EXPECT_EQ(update->phase, FirmwarePhase::failed_hub_away);
    EXPECT_TRUE(FirmwareReports().empty());

    hub.Replug();
    transfer.join();
    ExpectCompleted(*update);
    EXPECT_EQ(Held(Stage::application, application.size()), application);
}

TEST_F(FirmwareRetryTest, StopEndsTheWaitAfterAFailure)
{
    StartHub(2, SilentStart(Stage::application));
    Run();
    ASSERT_TRUE(Until([&] { return update->phase == FirmwarePhase::failed; }));
    update->Stop();
    transfer.join();
    ExpectFailed(*update);
}

class HubSetUpTest : public FirmwareTest {
protected:
    // An update that completed, with the hub restarted into its new firmware.
    void Updated()
    {
        StartHub(2);
        CFirmwareUpdate update(vantor, folder);
        ASSERT_TRUE(update.FirmwareUpdate());
        hub.ClearReceived();
    }

    CHubSetUp::State PollUntilEnded()
    {
        CHubSetUp::State state = set_up.Poll();
        for (long spin = 0; state == CHubSetUp::State::running && spin < 20'000'000; ++spin) {
            std::this_thread::yield();
            state = set_up.Poll();
        }
        return state;
    }

    bool Requested(std::uint8_t command, std::uint8_t subcommand) const
    {
        const auto received = hub.Received();
        return std::any_of(received.begin(), received.end(), [&](const SimReceived& r) {
            return r.report.command == command && r.report.subcommand == subcommand;
        });
    }

    CHubSetUp set_up{vantor, [](const CHubSetUp::Step& step) { PostUpdate(vantor, flash, step); }};
};

TEST_F(HubSetUpTest, RunsThePostUpdateSequenceOnItsOwnThread)
{
    Updated();
    set_up.Start();
    EXPECT_EQ(PollUntilEnded(), CHubSetUp::State::done);
    const auto received = hub.Received();
    ASSERT_FALSE(received.empty());
    EXPECT_EQ(received.front().report.command, kWrite) << "the Haltech reset comes first";
    EXPECT_TRUE(Requested(kRead, 21));
    EXPECT_EQ(hub.Image().haltech.haltech_enable, 1);
}

// Open, restarted, and sending nothing at all: the sequence's read would wait for ever.
TEST_F(HubSetUpTest, SilentHubEndsInSilentThenRetrySetsItUp)
{
    Updated();
    hub.Change([](SimConfig& config) {
        config.live_period_ms = 0;
        for (int subcommand = 0; subcommand < 64; ++subcommand)
            config.silent.insert(SimCode(kRead, static_cast<std::uint8_t>(subcommand)));
    });
    const std::uint64_t start = clock.NowMs();
    set_up.Start();
    EXPECT_EQ(PollUntilEnded(), CHubSetUp::State::silent);
    EXPECT_GE(clock.NowMs() - start, CHubSetUp::kSilenceMs);
    EXPECT_FALSE(Requested(kRead, 21)) << "no read after the one that went unanswered";

    hub.Change([](SimConfig& config) { config.silent.clear(); });
    hub.ClearReceived();
    set_up.Start();
    EXPECT_EQ(PollUntilEnded(), CHubSetUp::State::done);
    EXPECT_TRUE(Requested(kRead, 21));
}

}  // namespace
