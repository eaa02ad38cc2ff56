// vantorctl's commands that send on a thread of their own: import (the setup load) and
// firmware (the transfer and the hub's set-up after it), against the simulated hub.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "cli/exit_codes.h"
#include "core/edit/edits.h"
#include "core/edit/setup_items.h"
#include "core/setup/setup_file.h"
#include "core/setup/setup_load.h"
#include "sim/sim_firmware.h"
#include "tests/cli/cli_fixture.h"
#include "tests/core/firmware/firmware_fixture.h"
#include "tests/core/setup/setup_test_image.h"
#include "tests/support/eventually.h"

namespace {

class CliImportTest : public CliTest {
protected:
    void SetUp() override
    {
        CliTest::SetUp();
        file = std::filesystem::temp_directory_path() /
            ("vantorctl-import-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
        Write(SetupText(FullSetup(), kVantorRelease, "2026-12-14T09:30:00Z"));
    }

    void TearDown() override
    {
        std::filesystem::remove(file);
        CliTest::TearDown();
    }

    void Write(const std::string& text) const { std::ofstream(file, std::ios::trunc) << text; }

    // Every report the studio's Load sends and reads for the same setup, on a hub just
    // opened as vantorctl opens it.
    std::vector<HidData_t> StudioLoad()
    {
        Connect();
        CEdits edits(flash, vantor);
        CSetupLoad load(edits);
        EXPECT_TRUE(load.Start(FullSetup()));
        EXPECT_TRUE(Eventually([&] { return load.TakeResult().has_value(); })) << "the load never ended";
        return AllReports(hub);
    }

    std::filesystem::path file;
};

TEST_F(CliImportTest, SendsWhatTheStudiosLoadSendsAndChecksIt)
{
    const std::vector<HidData_t> studio = StudioLoad();
    vantor.Reset();
    ResetFlash();
    hub.Change([](SimConfig& c) { c.image = SimDefaultImage(); });
    hub.ClearReceived();

    const CliRun run = Run({"import", file.string()});
    EXPECT_EQ(run.code, kDone) << run.err;
    EXPECT_TRUE(SameReports(AllReports(hub), studio));
    EXPECT_TRUE(DifferingItems(FullSetup(), hub.Image()).empty());
    EXPECT_NE(run.err.find("Setup loaded: the hub holds all of it."), std::string::npos) << run.err;
    // A log gets a line at each tenth the progress is seen at, rising, the last at the end.
    std::istringstream lines(run.err);
    std::vector<int> tenths;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("import: "))
            tenths.push_back(std::stoi(line.substr(8)) / 10);
    }
    ASSERT_FALSE(tenths.empty());
    EXPECT_TRUE(std::is_sorted(tenths.begin(), tenths.end()));
    EXPECT_EQ(std::adjacent_find(tenths.begin(), tenths.end()), tenths.end());
    EXPECT_EQ(tenths.back(), 10);
}

TEST_F(CliImportTest, TakesStandardInputAndDrawsABarOnATerminal)
{
    std::ifstream saved(file);
    console.input.assign(std::istreambuf_iterator<char>(saved), {});
    console.terminal = true;
    const CliRun run = Run({"import", "-"});
    EXPECT_EQ(run.code, kDone) << run.err;
    EXPECT_TRUE(DifferingItems(FullSetup(), hub.Image()).empty());
    EXPECT_NE(run.err.find("\rimport [##############################] 100%\x1b[K\n"), std::string::npos)
        << run.err;

    const CliRun quiet = Run({"--quiet", "import", file.string()});
    EXPECT_EQ(quiet.code, kDone);
    EXPECT_EQ(quiet.err, "");
}

TEST_F(CliImportTest, ABadFileIsRefusedAndNothingIsSent)
{
    std::string out_of_range = SetupText(FullSetup(), kVantorRelease, "");
    const std::string hue = "\"hue\": " + std::to_string(std::uint16_t{FullSetup().haltech.button[3].led[1].hue});
    const std::size_t green = out_of_range.find("\"green\"", out_of_range.find("\"buttons\""));
    const std::size_t at = out_of_range.find(hue, out_of_range.find("\"green\": {", green + 1));
    ASSERT_NE(at, std::string::npos);
    out_of_range.replace(at, hue.size(), "\"hue\": 400");
    const struct {
        const char* name;
        std::string text;
        const char* message;
    } cases[] = {
        {"empty", "", "file: is empty"},
        {"not JSON", "{", "file: ends too early, at line 1: it was cut short"},
        {"out of range", out_of_range, "buttons[3].led.green.hue: 400 is outside 0..359"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write(c.text);
        const CliRun run = Run({"import", file.string()});
        EXPECT_EQ(run.code, kFailed);
        EXPECT_NE(run.err.find(std::string("not loaded, nothing was sent: ") + c.message), std::string::npos)
            << run.err;
    }
    const CliRun missing = Run({"import", (file.parent_path() / "no-such-setup.json").string()});
    EXPECT_EQ(missing.code, kFailed);
    EXPECT_NE(missing.err.find("file: cannot be read"), std::string::npos);
    EXPECT_EQ(hub.OpenAttempts(), 0u);
    EXPECT_TRUE(hub.Received().empty());
}

TEST_F(CliImportTest, SaysWhereTheLoadStoppedOrWhatTheHubHoldsOtherwise)
{
    hub.Change([](SimConfig& c) { c.unplug_at_report = 41; });
    const CliRun unplugged = Run({"import", file.string()});
    EXPECT_EQ(unplugged.code, kFailed);
    EXPECT_NE(
        unplugged.err.find("loading stopped after 40 of 92 settings: the blink effect could not be sent: No such "
                           "device"),
        std::string::npos)
        << unplugged.err;

    hub.Replug();
    HidData_t mode{};
    mode.command = kRead;
    mode.subcommand = item::kHMode;
    hub.Change([&](SimConfig& c) {
        c.unplug_at_report = 0;
        c.stray_before[SimCode(kRead, item::kHMode)] = {mode};
    });
    const CliRun differing = Run({"import", file.string()});
    EXPECT_EQ(differing.code, kFailed);
    EXPECT_NE(differing.err.find("setup sent, but the hub holds other values for keypad_mode."), std::string::npos)
        << differing.err;
}

class CliFirmwareTest : public FirmwareTest {
protected:
    CliRun Update()
    {
        return RunCli({"firmware", (folder / kBootLoaderFile).string(), (folder / kApplicationFile).string()},
                      hub);
    }
};

TEST_F(CliFirmwareTest, UpdatesBothStagesAndSetsTheHubUp)
{
    StartHub(0x0300);
    const CliRun run = Update();
    EXPECT_EQ(run.code, kDone) << run.err;
    EXPECT_EQ(hub.Release(), kVantorRelease);
    EXPECT_EQ(Held(SimFirmwareStage::boot_loader, boot_loader.size()), boot_loader);
    EXPECT_EQ(Held(SimFirmwareStage::application, application.size()), application);
    // The Haltech reset after the update: the keys of every button and rotary position.
    const auto received = hub.Received();
    const auto last_firmware = std::find_if(received.rbegin(), received.rend(),
                                            [](const SimReceived& r) { return r.report.command == kFirmware; });
    const auto keys = std::count_if(last_firmware.base(), received.end(), [](const SimReceived& r) {
        return r.report.command == kWrite && r.report.subcommand == item::kKey;
    });
    EXPECT_EQ(keys, 26);
    EXPECT_NE(run.err.find("Firmware updated: the hub runs release 0x0400."), std::string::npos) << run.err;
}

TEST_F(CliFirmwareTest, AnUnplugFailsWithItsMessageAndTheSameCommandThenSucceeds)
{
    StartHub(kVantorRelease, Faults(&SimFirmwareFaults::unplug, SimFirmwareStage::application, 50));
    const CliRun failed = Update();
    EXPECT_EQ(failed.code, kFailed);
    EXPECT_NE(failed.err.find("Update failed in step 2 of 2 (application) at block 50 of"), std::string::npos)
        << failed.err;
    EXPECT_NE(failed.err.find("run the same command again"), std::string::npos);

    // The cable is back.
    clock.SleepMs(kSimRestartMs);
    const CliRun retried = Update();
    EXPECT_EQ(retried.code, kDone) << retried.err;
    EXPECT_EQ(Held(SimFirmwareStage::application, application.size()), application);
    EXPECT_EQ(hub.Release(), kVantorRelease);
}

TEST_F(CliFirmwareTest, AMissingFileIsNamedAndNothingIsSent)
{
    StartHub(kVantorRelease);
    const std::string missing = (folder / "app.bin").string();
    const CliRun run = RunCli({"firmware", (folder / kBootLoaderFile).string(), missing}, hub);
    EXPECT_EQ(run.code, kFailed);
    EXPECT_NE(run.err.find("Firmware file " + missing + " is missing. Nothing was sent."), std::string::npos)
        << run.err;
    EXPECT_TRUE(FirmwareReports().empty());
}

}  // namespace
