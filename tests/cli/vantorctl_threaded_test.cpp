// vantorctl's commands that send on a thread of their own: import (the setup load) and
// firmware (the transfer and the hub's set-up after it), against the simulated hub.
#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "cli/exit_codes.h"
#include "core/edit/edits.h"
#include "core/edit/setup_items.h"
#include "core/setup/setup_file.h"
#include "core/setup/setup_history.h"
#include "core/setup/setup_load.h"
#include "core/setup/setup_store.h"
#include "sim/sim_firmware.h"
#include "tests/cli/cli_fixture.h"
#include "tests/core/firmware/firmware_fixture.h"
#include "tests/core/setup/setup_test_image.h"
#include "tests/support/eventually.h"

namespace {

// Runs vantorctl's import and firmware commands inside the test process against a simulated hub,
// and judges each run by its exit code, its messages and what the hub received or holds
// afterwards. The import fixture writes a valid setup file before each test and can run the
// studio's load directly, to get the reports an import is compared with. The firmware fixture
// builds the command line from two firmware files and keeps the setup history in the test's own
// folder. Within a test, one hub serves several runs, so its state carries over from run to run
// unless the test resets, restarts or replugs it.
class CliImportTest : public CliTest {
protected:
    void SetUp() override
    {
        CliTest::SetUp();
        // The test's name keeps the paths of the import tests apart even where they share a seed,
        // as they do within one run.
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

    // The temporary stream closes at the end of the statement, so the text is in the file before a
    // following Run opens it. Truncating matters where a test writes a shorter text over the setup
    // from SetUp.
    void Write(const std::string& text) const { std::ofstream(file, std::ios::trunc) << text; }

    // Every report the studio's Load sends and reads for the same setup, on a hub just
    // opened as vantorctl opens it.
    std::vector<HidData_t> StudioLoad()
    {
        Connect();
        CEdits edits(flash, vantor);
        // Declared after the edits it is built on, so it is destroyed before them.
        CSetupLoad load(edits);
        EXPECT_TRUE(load.Start(FullSetup()));
        // The load sends on its own thread. The hub's reports are a complete list only once a
        // result is there, so they are read after this wait.
        EXPECT_TRUE(Eventually([&] { return load.TakeResult().has_value(); })) << "the load never ended";
        return AllReports(hub);
    }

    std::filesystem::path file;
};

TEST_F(CliImportTest, SendsWhatTheStudiosLoadSendsAndChecksIt)
{
    const std::vector<HidData_t> studio = StudioLoad();
    // The import has to start from the same state as the studio's load did. With the hub's image
    // left as it is, the hub would already hold the whole setup and the comparison with
    // FullSetup() would pass even if the import sent nothing.
    vantor.Reset();
    ResetFlash();
    hub.Change([](SimConfig& c) { c.image = SimDefaultImage(); });
    // Without this the studio's own reports would stand in front of the import's in the list
    // compared below.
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
    // An assertion that ends the test, since back() below must not be called on an empty vector.
    ASSERT_FALSE(tenths.empty());
    EXPECT_TRUE(std::is_sorted(tenths.begin(), tenths.end()));
    // is_sorted lets equal neighbours pass. Finding no such pair as well makes the tenths strictly
    // rising, though one may be skipped.
    EXPECT_EQ(std::adjacent_find(tenths.begin(), tenths.end()), tenths.end());
    EXPECT_EQ(tenths.back(), 10);
}

TEST_F(CliImportTest, TakesStandardInputAndDrawsABarOnATerminal)
{
    std::ifstream saved(file);
    // The saved file becomes the run's standard input, which the file name "-" selects.
    console.input.assign(std::istreambuf_iterator<char>(saved), {});
    console.terminal = true;
    const CliRun run = Run({"import", "-"});
    EXPECT_EQ(run.code, kDone) << run.err;
    EXPECT_TRUE(DifferingItems(FullSetup(), hub.Image()).empty());
    // The carriage return draws the bar over the previous one, and the escape sequence erases the
    // rest of the line. Only the finished bar is expected to end in a newline.
    EXPECT_NE(run.err.find("\rimport [##############################] 100%\x1b[K\n"), std::string::npos)
        << run.err;

    // The console still counts as a terminal here, so --quiet has to silence the bar as well as
    // the closing message.
    const CliRun quiet = Run({"--quiet", "import", file.string()});
    EXPECT_EQ(quiet.code, kDone);
    EXPECT_EQ(quiet.err, "");
}

TEST_F(CliImportTest, AFileWhoseThresholdsRunUpwardsIsSentWithItsRowsInOrder)
{
    SVantor_Flash upwards = FullSetup();
    // The thresholds become 1000, 2000, 3000 and so on, lowest in row 0, while the map rows stay
    // as FullSetup() has them.
    for (int r = 0; r < kRpmRows; ++r)
        upwards.rpm_interval[r] = static_cast<std::uint16_t>(1000 * (r + 1));
    Write(SetupText(upwards, kVantorRelease, ""));
    const CliRun run = Run({"import", file.string()});
    EXPECT_EQ(run.code, kDone) << run.err;
    EXPECT_NE(run.err.find("The RPM thresholds of " + file.string() +
                           " run upwards: its map rows are put in order with them, the highest at the top"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("Setup loaded: the hub holds all of it."), std::string::npos) << run.err;
    const SVantor_Flash held = hub.Image();
    for (int r = 0; r < kRpmRows; ++r) {
        SCOPED_TRACE(r);
        // Row 0 must now hold the highest threshold, 1000 * kRpmRows, and the last row 1000.
        EXPECT_EQ(held.rpm_interval[r], 1000 * (kRpmRows - r));
        // The first cell of each row stands for the row: the colours must move with their
        // threshold, so the hub's row 0 shows the file's last row.
        EXPECT_EQ(held.rpm_map[kRpmColumns * r].hue, upwards.rpm_map[kRpmColumns * (kRpmRows - 1 - r)].hue);
    }
}

TEST_F(CliImportTest, ABadFileIsRefusedAndNothingIsSent)
{
    std::string out_of_range = SetupText(FullSetup(), kVantorRelease, "");
    // The braces make a plain copy of the field. The hue's text is then used to find the place to
    // spoil.
    const std::string hue = "\"hue\": " + std::to_string(std::uint16_t{FullSetup().haltech.button[3].led[1].hue});
    const std::size_t green = out_of_range.find("\"green\"", out_of_range.find("\"buttons\""));
    // The search skips the first "green" after "buttons", goes to the next one that opens an
    // object, and takes the first matching hue from there. The message expected below, for
    // buttons[3], shows that the right button was hit.
    const std::size_t at = out_of_range.find(hue, out_of_range.find("\"green\": {", green + 1));
    // Replacing at npos would throw, so the test ends here if the text was not found.
    ASSERT_NE(at, std::string::npos);
    out_of_range.replace(at, hue.size(), "\"hue\": 400");
    const struct {
        const char* name;
        std::string text;
        const char* message;
    } cases[] = {
        {"empty", "", "file: is empty"},
        {"not JSON", "{", "file: ends too early, at line 1: it was cut short"},
        {"out of range", out_of_range, "Round button 4 (buttons[3].led.green.hue): 400 is outside 0..359"},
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
    // Checked once for all four runs: a file that cannot be used is refused before the hub is even
    // opened.
    EXPECT_EQ(hub.OpenAttempts(), 0u);
    EXPECT_TRUE(hub.Received().empty());
}

TEST_F(CliImportTest, SaysWhereTheLoadStoppedOrWhatTheHubHoldsOtherwise)
{
    // The hub goes away as it receives report 41, so 40 have arrived, which is the count the
    // message must give.
    hub.Change([](SimConfig& c) { c.unplug_at_report = 41; });
    const CliRun unplugged = Run({"import", file.string()});
    EXPECT_EQ(unplugged.code, kFailed);
    EXPECT_NE(
        unplugged.err.find("loading stopped after 40 of 92 settings: the blink effect could not be sent: No such "
                           "device"),
        std::string::npos)
        << unplugged.err;

    hub.Replug();
    // A zeroed answer for the mode, set to come ahead of the hub's own when the mode is read. The
    // check then sees a value other than the one sent, and the run must fail naming that setting.
    HidData_t mode{};
    mode.command = kRead;
    mode.subcommand = item::kHMode;
    hub.Change([&](SimConfig& c) {
        // Turns the unplug off, so that this load gets through to the check.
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
    // vantorctl firmware with these options before the two files, off a terminal.
    CliRun Update(std::vector<std::string> options = {"--yes"}, CliConsole setting = {})
    {
        // The command goes in front of the options and the files behind them, boot loader first,
        // as in: firmware --yes, boot loader, application. Both parameters are copies, so the
        // caller's case table stays unchanged.
        options.insert(options.begin(), "firmware");
        options.push_back((folder / kBootLoaderFile).string());
        options.push_back((folder / kApplicationFile).string());
        // Set last, so the history lands where Entries() looks whatever console the caller passes.
        setting.history_folder = History();
        return RunCli(options, hub, setting);
    }

    std::filesystem::path History() const { return folder / "history"; }
    std::vector<HistoryEntry> Entries() const
    {
        // A copy: the packed field may lie where no reference may bind.
        const std::uint16_t identity = hub.Image().device_id;
        return ListHistory(History(), identity);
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
    // The base() of a reverse iterator points just past the element found, so only reports after
    // the last firmware report are counted.
    const auto keys = std::count_if(last_firmware.base(), received.end(), [](const SimReceived& r) {
        return r.report.command == kWrite && r.report.subcommand == item::kKey;
    });
    // Ten buttons and sixteen rotary positions.
    EXPECT_EQ(keys, 26);
    EXPECT_NE(run.err.find("Firmware updated: the hub runs release V4 (0x0400)."), std::string::npos) << run.err;
}

TEST_F(CliFirmwareTest, AnUnplugFailsWithItsMessageAndTheSameCommandThenSucceeds)
{
    StartHub(kVantorRelease, Faults(&SimFirmwareFaults::unplug, SimFirmwareStage::application, 50));
    // The hub is on the release already, so --force is needed for anything to be sent.
    const CliRun failed = Update({"--yes", "--force"});
    EXPECT_EQ(failed.code, kFailed);
    EXPECT_NE(failed.err.find("Update failed in step 2 of 2 (application) at block 50 of"), std::string::npos)
        << failed.err;
    EXPECT_NE(failed.err.find("run the same command again"), std::string::npos);

    // The cable is back.
    clock.SleepMs(kSimRestartMs);
    const CliRun retried = Update({"--yes", "--force"});
    EXPECT_EQ(retried.code, kDone) << retried.err;
    EXPECT_EQ(Held(SimFirmwareStage::application, application.size()), application);
    EXPECT_EQ(hub.Release(), kVantorRelease);
}

TEST_F(CliFirmwareTest, AMissingFileIsNamedAndNothingIsSent)
{
    StartHub(kVantorRelease);
    const std::string missing = (folder / "app.bin").string();
    CliConsole setting;
    setting.history_folder = History();
    // Calls RunCli itself because Update() would add the two files that exist.
    const CliRun run = RunCli({"firmware", "--yes", (folder / kBootLoaderFile).string(), missing}, hub, setting);
    EXPECT_EQ(run.code, kFailed);
    EXPECT_NE(run.err.find("Firmware file " + missing + " is missing. Nothing was sent."), std::string::npos)
        << run.err;
    EXPECT_TRUE(FirmwareReports().empty());
}

// Whether the update runs is the user's word on a terminal, --yes off one, and --force
// for a hub on the release already (the unplug test above sends with it); every refusal
// sends nothing.
TEST_F(CliFirmwareTest, AsksOnATerminalRefusesOffOneWithoutYesAndAHubOnTheReleaseWithoutForce)
{
    struct Case {
        const char* name;
        std::uint16_t release;
        std::vector<std::string> options;
        CliConsole console;
        int code;
        const char* says;
    };
    const auto terminal = [](std::string input) {
        CliConsole setting;
        setting.input = std::move(input);
        setting.terminal = true;
        return setting;
    };
    const Case cases[] = {
        {"off a terminal without --yes", 0x0300, {}, {}, kUsage, "Add --yes to update from a script."},
        {"a terminal, no", 0x0300, {}, terminal("n\n"), kFailed, "not updated, nothing was sent."},
        {"a terminal, no answer", 0x0300, {}, terminal(""), kFailed, "not updated, nothing was sent."},
        {"on the release",
         kVantorRelease,
         {"--yes"},
         {},
         kFailed,
         "already runs release V4 (0x0400). Add --force"},
        // Last: the hub restarts with the update.
        {"a terminal, yes", 0x0300, {}, terminal("y\n"), kDone, "Firmware updated"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartHub(c.release);
        hub.ClearReceived();
        const CliRun run = Update(c.options, c.console);
        EXPECT_EQ(run.code, c.code) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        // Checks both directions at once: firmware reports must be there when the case ends in
        // kDone and absent for every other exit code.
        EXPECT_EQ(FirmwareReports().empty(), c.code != kDone);
    }
}

TEST_F(CliFirmwareTest, KeepsTheSetupInTheHistoryFirstAndSaysHowToBringItBack)
{
    // 14 serves as a marker: it has to be in the hub before the update, and differ from the key
    // the reset writes, which is checked below.
    hub.Change([](SimConfig& config) { config.image.haltech.button[2].key = 14; });
    StartHub(0x0300);
    const CliRun run = Update();
    ASSERT_EQ(run.code, kDone) << run.err;
    const std::vector<HistoryEntry> entries = Entries();
    // Ends the test on any other count, since entries[0] is read from here on.
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0].cause, HistoryCause::firmware);
    EXPECT_NE(run.err.find("The hub's setup is kept in " + entries[0].file.string() + "."), std::string::npos)
        << run.err;
#ifdef _WIN32
    // A Windows path's backslashes are quoted, for PowerShell as for a POSIX shell.
    const std::string shown = "'" + entries[0].file.string() + "'";
#else
    const std::string shown = entries[0].file.string();
#endif
    EXPECT_NE(run.err.find("To bring the setup back: vantorctl import " + shown), std::string::npos) << run.err;
    EXPECT_NE(hub.Image().haltech.button[2].key, 14) << "the update reset the keys";
    // The file is read onto a fresh image and not the hub's, so the marker can only come from the
    // file.
    const SetupRead kept = LoadSetupFile(entries[0].file, SVantor_Flash{});
    ASSERT_TRUE(kept.image) << kept.error;
    EXPECT_EQ(kept.image->haltech.button[2].key, 14);
}

TEST_F(CliFirmwareTest, RestoreLoadsTheKeptSetupBackAfterTheUpdate)
{
    hub.Change([](SimConfig& config) { config.image.haltech.button[2].key = 14; });
    StartHub(0x0300);
    // A copy taken before the run, because the update resets the keys and the restore then writes
    // to the same hub.
    const SVantor_Flash before = hub.Image();
    const CliRun run = Update({"--yes", "--restore"});
    ASSERT_EQ(run.code, kDone) << run.err;
    EXPECT_NE(run.err.find("Setup loaded: the hub holds all of it."), std::string::npos) << run.err;
    // The update alone leaves another key here, as the test above shows, so finding 14 again is
    // the restore's work.
    EXPECT_EQ(hub.Image().haltech.button[2].key, 14);
    // Byte for byte, every setting a read brings back: the others the tool never knew.
    const SVantor_Flash after = hub.Image();
    for (const SetupItem& item : SetupItems()) {
        if (item.answered) {
            EXPECT_EQ(std::memcmp(ImageBytes(after) + item.offset, ImageBytes(before) + item.offset, item.size), 0)
                << item.name;
        }
    }
}

}  // namespace
