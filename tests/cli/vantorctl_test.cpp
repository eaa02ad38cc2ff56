// vantorctl's commands that read the hub or change one setting, against the simulated
// hub: output, exit code, and the reports on the wire.
#include <nlohmann/json.hpp>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "cli/exit_codes.h"
#include "cli/session.h"
#include "cli/utf8_path.h"
#include "core/device/command_items.h"
#include "core/edit/edits.h"
#include "core/edit/setup_items.h"
#include "core/image/element.h"
#include "core/setup/setup_file.h"
#include "tests/cli/cli_fixture.h"

namespace {

using json = nlohmann::json;

// Runs vantorctl's commands in-process against a simulated hub and checks three things: what is
// printed, the exit code, and which write reports reached the hub. Commands that read or refuse
// must leave no write report behind. Setting changes are compared with what the studio's own edit
// code sends from the same starting state. Later fixtures put a second hub on the bus and script
// the live reports that the monitor shows.
std::uint16_t Threshold(const SVantor_Flash& image, int row)
{
    std::uint16_t threshold = 0;
    // Copies the two bytes out, so the row's address needs no alignment. Row 9 lies 18 bytes after
    // the start of rpm_interval.
    std::memcpy(&threshold, ImageBytes(image) + offsetof(SVantor_Flash, rpm_interval) + 2 * row, 2);
    return threshold;
}

TEST_F(CliTest, InfoShowsTheHubAndSendsNothing)
{
    const CliRun run = Run({"info"});
    EXPECT_EQ(run.code, kDone) << run.err;
    EXPECT_NE(run.out.find("firmware        V4 (0x0400)\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("device id       2A01\n"), std::string::npos);
    EXPECT_NE(run.out.find("owner           Vantor Racing\n"), std::string::npos);
    EXPECT_NE(run.out.find("brightness      RPM LEDs 78 % (200), button LEDs 71 % (180)\n"), std::string::npos);
    EXPECT_NE(run.out.find("RPM thresholds  8000 7600 "), std::string::npos);
    // Only write reports count here: info does send read requests, as it has to ask the hub for
    // its settings.
    EXPECT_TRUE(WriteReports(hub).empty());
}

TEST_F(CliTest, InfoJsonParsesBackToWhatTheHubHolds)
{
    // These three differ from what the simulated hub starts with, so the output can only be right
    // if info read them from the hub.
    hub.Change([](SimConfig& c) {
        c.image.haltech.hmode = 1;
        c.image.keil_reset = 1;
        c.image.rpm_interval_extra = 7;
    });
    const CliRun run = Run({"info", "--json"});
    ASSERT_EQ(run.code, kDone) << run.err;
    const json info = json::parse(run.out);
    const SVantor_Flash held = hub.Image();
    EXPECT_EQ(info["path"], "sim:vantor-hub");
    EXPECT_EQ(info["firmware"], "0x0400");
    EXPECT_EQ(info["device_id"], "2A01");
    EXPECT_EQ(info["owner"], "Vantor Racing");
    EXPECT_EQ(info["keypad_mode"], "B");
    // The JSON carries the raw byte, where the plain text above shows a percentage with the byte
    // in brackets.
    EXPECT_EQ(info["brightness"]["rpm_leds"], held.led_brightness);
    EXPECT_EQ(info["brightness"]["button_leds"], held.button_brightness);
    EXPECT_EQ(info["power_up_lock"], "reset");
    ASSERT_EQ(info["rpm"]["thresholds"].size(), 10u);
    for (int row = 0; row < 10; ++row)
        EXPECT_EQ(info["rpm"]["thresholds"][row], Threshold(held, row));
    EXPECT_EQ(info["rpm"]["flash"], 7);
}

// The normal hub, except one thing that keeps a command from it.
struct Refusal {
    const char* name;
    // Runs on the hub before the command, to bring about the one condition the case is about.
    std::function<void(SimHub&)> change;
    std::vector<std::string> arguments;
    int code;
    // A part of the error output, not the whole of it, so a case pins just the words that matter
    // to it.
    const char* message;
};

// Each missing file named as the system makes "/nonexistent" whole (Z:\\nonexistent under
// Wine), both before any hub is looked for.
const std::string kMissingFirmwareMessage = "vantorctl: Firmware file " +
    Utf8Name(std::filesystem::absolute("/nonexistent")) + " is missing. Firmware file " +
    Utf8Name(std::filesystem::absolute("/nonexistent-too")) + " is missing. Nothing was sent.";

class CliRefusalTest : public CliTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(CliRefusalTest, RefusesWithItsCodeAndMessageAndSendsNothing)
{
    GetParam().change(hub);
    const CliRun run = Run(GetParam().arguments);
    EXPECT_EQ(run.code, GetParam().code) << run.err;
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    // Holds for all the cases, also those that start with set or firmware: a refusal has to come
    // before the first write.
    EXPECT_TRUE(WriteReports(hub).empty());
}

const auto kUnplugged = [](SimHub& hub) { hub.Unplug(); };
const auto kNoAccess = [](SimHub& hub) { hub.Change([](SimConfig& c) { c.open_fault = SimOpenFault::refused; }); };
const auto kBroken = [](SimHub& hub) { hub.Change([](SimConfig& c) { c.open_fault = SimOpenFault::broken; }); };
// Release 0x0300 is shown to the user as V3; the simulated hub otherwise reports 0x0400. The hub
// can still be opened, so the refusal must come from the release check.
const auto kOldRelease = [](SimHub& hub) { hub.Change([](SimConfig& c) { c.release = 0x0300; }); };
const auto kNormal = [](SimHub&) {};
// Silences one kind of read only. The rest of the hub answers, so export gets as far as the keys
// and must name them in its message.
const auto kSilentKeys = [](SimHub& hub) {
    hub.Change([](SimConfig& c) { c.silent.insert(SimCode(kRead, item::kKey)); });
};
// The message for this one also counts the requests: the first of the seven for the map gets no
// answer, so it says 1 of 7.
const auto kSilentMap = [](SimHub& hub) {
    hub.Change([](SimConfig& c) { c.silent.insert(SimCode(kRead, item::kRpmMap)); });
};

// A command line that makes no sense gives kUsage, an absent or unopenable hub kNoHub, and a sound
// command that could not be carried out kFailed. The lambda at the end turns each name into a part
// of the test's name, so names must be unique and hold only letters, digits and underscores. The
// pointer taken from kMissingFirmwareMessage stays valid because that string is constant and lives
// as long as the program.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliRefusalTest,
    ::testing::Values(
        Refusal{"list_none", kUnplugged, {"list"}, kNoHub, "no hub found"},
        Refusal{"info_none", kUnplugged, {"info"}, kNoHub, "no hub found"},
        Refusal{"list_no_access", kNoAccess, {"list"}, kNoHub, "Install the udev rule"},
        Refusal{"info_no_access", kNoAccess, {"info"}, kNoHub, "Install the udev rule"},
        Refusal{"info_broken", kBroken, {"info"}, kNoHub, "cannot be opened"},
        Refusal{"set_old_release",
                kOldRelease,
                {"set", "keypad_mode", "B"},
                kFailed,
                "runs firmware release V3 (0x0300)"},
        Refusal{"export_unanswered", kSilentKeys, {"export", "-"}, kFailed, "did not answer for the keys"},
        Refusal{"export_unanswered_map",
                kSilentMap,
                {"export", "-"},
                kFailed,
                "did not answer for the RPM map (no answer to RPM map request 1 of 7)"},
        Refusal{"no_command", kNormal, {}, kUsage, "vantorctl: a command is needed: list, info, export"},
        Refusal{"unknown_command",
                kNormal,
                {"lst"},
                kUsage,
                "vantorctl: lst is not a command; the commands are list,"},
        Refusal{"library_without_command",
                kNormal,
                {"library"},
                kUsage,
                "vantorctl: vantorctl library needs a command: list, save, show, delete"},
        Refusal{"unknown_library_command",
                kNormal,
                {"library", "shw"},
                kUsage,
                "vantorctl: shw is not a command of vantorctl library"},
        Refusal{"help_on_no_command", kNormal, {"help", "lst"}, kUsage, "vantorctl: lst is not a command"},
        Refusal{"firmware_files_missing",
                kNormal,
                {"firmware", "/nonexistent", "/nonexistent-too"},
                kFailed,
                kMissingFirmwareMessage.c_str()},
        Refusal{"unknown_option", kNormal, {"info", "--colour"}, kUsage, "--colour"},
        Refusal{"set_without_value", kNormal, {"set", "keypad_mode"}, kUsage, "VALUE"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CliTest, ASetTheHubDoesNotTakeFailsWithTheSystemsReason)
{
    // Makes one brightness write stall, so the failure comes from sending and not from a check of
    // the value. The system's own reason must then reach the user.
    hub.Change([](SimConfig& c) { c.stall_write_once.insert(SimCode(kWrite, item::kBrightness)); });
    const std::uint8_t held = hub.Image().button_brightness;
    const CliRun run = Run({"set", "brightness.button_leds", "60"});
    EXPECT_EQ(run.code, kFailed);
    EXPECT_NE(run.err.find("not set: the brightness could not be sent: Connection timed out"), std::string::npos)
        << run.err;
    // The hub must still hold the value read before the command, which shows that a failed set did
    // not change it halfway.
    EXPECT_EQ(hub.Image().button_brightness, held);
}

TEST_F(CliTest, HelpListsTheExitCodes)
{
    const CliRun run = Run({"--help"});
    EXPECT_EQ(run.code, kDone);
    EXPECT_NE(run.out.find("Exit codes: 0 done, 1 failed"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("4 busy"), std::string::npos);

    const CliRun help = Run({"help"});
    EXPECT_EQ(help.code, kDone);
    // Compares whole outputs, so the two ways to ask for help cannot drift apart; the same goes
    // for help on one command below.
    EXPECT_EQ(help.out, run.out) << "help is --help";
    const CliRun on_get = Run({"help", "get"});
    EXPECT_EQ(on_get.code, kDone);
    EXPECT_EQ(on_get.out, Run({"get", "--help"}).out);
}

TEST_F(CliTest, VersionSaysTheToolsVersion)
{
    const CliRun run = Run({"--version"});
    EXPECT_EQ(run.code, kDone);
    // Built from the same macro as the program, so the test needs no edit when the version
    // changes. The output is one line and nothing else.
    EXPECT_EQ(run.out, std::string("vantorctl ") + VANTOR_VERSION + "\n");
    EXPECT_EQ(run.err, "");
}

TEST_F(CliTest, GetPrintsSettingsAsTheSetupFileWritesThem)
{
    const SVantor_Flash held = hub.Image();
    // The index 1 is the LED that setup files call green; the set cases further down use the same
    // index for it.
    const SLedData green = held.haltech.button[3].led[1];
    const struct {
        const char* name;
        // Text is printed bare, as in A and not "A", while a whole colour comes out as a JSON
        // object on one line. That makes a colour printed by get fit to be given back to set.
        std::string want;
    } cases[] = {
        {"keypad_mode", "A"},
        {"brightness.button_leds", "180"},
        {"power_up_lock", "keep"},
        {"buttons[3].key", std::to_string(held.haltech.button[3].key)},
        {"buttons[3].led.green.hue", std::to_string(std::uint16_t{green.hue})},
        {"buttons[3].led.green",
         json{{"hue", std::uint16_t{green.hue}}, {"sat", green.sat}, {"val", green.val}}.dump()},
        {"rpm.thresholds[0]", "8000"},
        {"owner", "Vantor Racing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = Run({"get", c.name});
        EXPECT_EQ(run.code, kDone) << run.err;
        EXPECT_EQ(run.out, c.want + "\n");
    }
}

TEST_F(CliTest, UnknownNamesAreRefusedBeforeTheHubIsOpened)
{
    // Each name is wrong in its own way: an index past the end, a side key with no blink, a name
    // that does not exist, an empty part between two dots, an index on a single value, a wrong
    // capital and no name at all.
    for (const char* name : {"buttons[12].key", "buttons[8].blink.red", "brightness.buttons", "rpm..flash",
                             "keypad_mode[0]", "Keypad_mode", ""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Run({"get", name}).code, kUsage);
        EXPECT_EQ(Run({"set", name, "1"}).code, kUsage);
    }
    // One check after the loop covers every name with both commands: names are looked up without
    // any hub.
    EXPECT_EQ(hub.OpenAttempts(), 0u);
}

// One setting set from the command line, and the edit the studio makes for it.
struct SetCase {
    const char* name;
    const char* value;
    // Makes the same change through CEdits, the code behind the studio's controls; its reports are
    // what the command has to match.
    std::function<void(CEdits&)> studio;
};

class CliSetTest : public CliTest, public ::testing::WithParamInterface<SetCase> {
protected:
    // What the studio sends for the change, after the same reads as vantorctl's.
    std::vector<HidData_t> StudioWrites()
    {
        std::istringstream in;
        std::ostringstream out;
        std::ostringstream err;
        // The session wants a console, so it gets one on string streams and its words stay out of
        // the test's output.
        Console io(in, out, err);
        CSession session(io, {}, hub, flash);
        EXPECT_EQ(session.Open(), kDone);
        EXPECT_EQ(session.ReadHub(), kDone);
        // Drops the requests made while opening and reading, so that what is collected below
        // belongs to the edit alone.
        hub.ClearReceived();
        CEdits edits(flash, session.Link());
        GetParam().studio(edits);
        // The reports are collected after this wait; without it, some might not have reached the
        // hub yet.
        edits.WaitForSends();
        return WriteReports(hub);
    }
};

TEST_P(CliSetTest, SendsWhatTheStudioSendsForTheSameChange)
{
    const std::vector<HidData_t> studio = StudioWrites();
    const SVantor_Flash changed = hub.Image();
    // Without this, an edit that sent nothing would match a command that sent nothing, and the
    // case would pass without testing anything.
    ASSERT_FALSE(studio.empty());

    // The studio's edit has already changed the hub and the local image. Both go back to their
    // defaults, so the command starts from the state the studio started from.
    hub.Change([](SimConfig& c) { c.image = SimDefaultImage(); });
    ResetFlash();
    hub.ClearReceived();
    const CliRun run = Run({"set", GetParam().name, GetParam().value});
    EXPECT_EQ(run.code, kDone) << run.err;
    EXPECT_TRUE(SameReports(WriteReports(hub), studio));
    // Compares the whole image byte by byte, so a command that also changed some other setting
    // would fail here.
    EXPECT_EQ(std::memcmp(ImageBytes(hub.Image()), ImageBytes(changed), sizeof changed), 0);
    EXPECT_NE(run.err.find(std::string(GetParam().name) + " = "), std::string::npos) << run.err;
}

// SetThresholds takes the text of every box at once. A case that changes one threshold, or none,
// fills the others from the image so that they keep their values.
std::array<std::string, kThresholdBoxes> ThresholdTexts(const SVantor_Flash& image)
{
    std::array<std::string, kThresholdBoxes> texts;
    for (int box = 0; box < kThresholdBoxes; ++box)
        texts[box] = std::to_string(Threshold(image, box));
    return texts;
}

// Setup file indexes are turned into the studio's own numbers: buttons[3] is kFirstButton + 3, and
// rotary.right[1] is position 9 of the right switch, as its positions start at 8. The boundary
// values are here too: 255 for brightness, 16 for a key and 359 for a hue.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliSetTest,
    ::testing::Values(
        SetCase{"keypad_mode", "B", [](CEdits& e) { e.SetKeypadMode(1); }},
        SetCase{"brightness.button_leds", "60", [](CEdits& e) { e.SetBrightness(Brightness::button_leds, 60); }},
        SetCase{"brightness.rpm_leds", "255", [](CEdits& e) { e.SetBrightness(Brightness::rpm_leds, 255); }},
        SetCase{"power_up_lock", "reset", [](CEdits& e) { e.SetPowerUpLock(1); }},
        SetCase{"buttons[3].key", "7", [](CEdits& e) { e.SetKey(kFirstButton + 3, 0, 7); }},
        SetCase{"buttons[9].key", "16", [](CEdits& e) { e.SetKey(kFirstButton + 9, 0, 16); }},
        SetCase{"buttons[2].blink.orange", "true", [](CEdits& e) { e.SetEffect(kFirstButton + 2, 2, 1); }},
        SetCase{"buttons[3].led.green.hue", "200",
                [](CEdits& e) {
                    // Starts from the colour in the image, because setting only the hue must leave
                    // saturation and value as they are. The whole colour is sent in either case.
                    SLedData colour = e.Image().haltech.button[3].led[1];
                    colour.hue = 200;
                    e.SetLedColour(kFirstButton + 3, 1, colour);
                }},
        SetCase{"buttons[7].led.red", R"({"hue": 10, "sat": 20, "val": 30})",
                [](CEdits& e) {
                    e.SetLedColour(kFirstButton + 7, 3, {10, 20, 30});
                }},
        SetCase{"rotary.right[1]", "4", [](CEdits& e) { e.SetKey(kRightRotarySwitch, 9, 4); }},
        SetCase{"extra_leds[2]", R"({"hue": 359, "sat": 0, "val": 100})",
                [](CEdits& e) {
                    e.SetLedColour(kFirstExtraLed + 2, 0, {359, 0, 100});
                }},
        SetCase{"rpm.thresholds[0]", "9000",
                [](CEdits& e) {
                    // Only the first box differs. The RPM settings go out together through
                    // SendRpm, which is told whether the texts made a complete set.
                    auto texts = ThresholdTexts(e.Image());
                    texts[0] = "9000";
                    e.SendRpm(e.SetThresholds(texts).complete);
                }},
        SetCase{"rpm.flash", "5",
                [](CEdits& e) {
                    e.SetFlashLevel(5);
                    // The flash level has no send of its own here: it goes out with the
                    // thresholds, which are passed in unchanged.
                    e.SendRpm(e.SetThresholds(ThresholdTexts(e.Image())).complete);
                }},
        SetCase{"rpm.map[9][8]", R"({"hue": 1, "sat": 2, "val": 3})",
                [](CEdits& e) {
                    // The four numbers give column 8 and row 9 twice, so the range is a single
                    // cell. The name rpm.map[9][8] has them the other way round, row first.
                    e.SetRpmColour({8, 9, 8, 9}, 1, 2);
                    // Hue with saturation and then the value are two edits, but one SendRpm after
                    // both carries the finished colour.
                    e.SetRpmValue({8, 9, 8, 9}, 3);
                    e.SendRpm(e.SetThresholds(ThresholdTexts(e.Image())).complete);
                }}),
    [](const auto& info) {
        // Test names cannot hold brackets or dots, so each becomes an underscore: buttons[3].key
        // turns into buttons_3__key. The cast is needed because isalnum is undefined for negative
        // characters.
        std::string name;
        for (const char c : std::string(info.param.name))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST_F(CliTest, BadValuesAreRefusedWithTheSetupFilesMessagesAndNothingIsSent)
{
    const struct {
        const char* name;
        const char* value;
        int code;
        const char* message;
    } cases[] = {
        {"buttons[3].led.green.hue", "400", kFailed,
         "Round button 4 (buttons[3].led.green.hue): 400 is outside 0..359"},
        {"keypad_mode", "C", kFailed, "keypad_mode: \"C\" is not \"A\" or \"B\""},
        {"brightness.button_leds", "20", kFailed, "brightness.button_leds: 20 is outside 50..255"},
        {"buttons[0].blink.red", "1", kFailed, "Round button 1 (buttons[0].blink.red): must be true or false"},
        {"rpm.map[0][0]", "{}", kFailed, "RPM row 1 (rpm.map[0][0].hue): is missing"},
        {"firmware", "0x0500", kUsage, "firmware is written in setup files for information"},
        {"owner", "Team\nRed", kFailed, "an owner's name cannot hold control characters"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = Run({"set", c.name, c.value});
        EXPECT_EQ(run.code, c.code);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    // Checked once after the loop, so a single write from one of the cases is enough to fail the
    // test.
    EXPECT_TRUE(WriteReports(hub).empty());
}

TEST_F(CliTest, ExportWritesTheHubsSetup)
{
    // Two settings are moved off their defaults. ReadSetup starts from DefaultFlash below, so an
    // export that left them out would show up as a difference.
    hub.Change([](SimConfig& c) {
        c.image.button_brightness = 77;
        c.image.keil_reset = 1;
    });
    const CliRun run = Run({"export", "-"});
    ASSERT_EQ(run.code, kDone) << run.err;
    const SetupRead read = ReadSetup(run.out, DefaultFlash());
    ASSERT_TRUE(read.image) << read.error;
    const SVantor_Flash held = hub.Image();
    // Compares item by item at its offset, so that a failure names the setting and bytes that no
    // setup item covers play no part.
    for (const SetupItem& item : SetupItems()) {
        // The hub has no read for the blink effects of button 5.
        if (item.name.starts_with("buttons[5].blink"))
            continue;
        SCOPED_TRACE(item.name);
        EXPECT_EQ(std::memcmp(ImageBytes(*read.image) + item.offset, ImageBytes(held) + item.offset, item.size),
                  0);
    }
    EXPECT_TRUE(WriteReports(hub).empty());

    const auto file = std::filesystem::temp_directory_path() /
        ("vantorctl-export-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".json");
    // The first export went to standard output by way of "-"; this one goes through a file, and it
    // has to read back as a valid setup too.
    const CliRun to_file = Run({"export", file.string()});
    EXPECT_EQ(to_file.code, kDone) << to_file.err;
    std::stringstream text;
    // Closed before it is removed, as Windows wants.
    text << std::ifstream(file).rdbuf();
    EXPECT_TRUE(ReadSetup(text.str(), DefaultFlash()).image);
    std::filesystem::remove(file);
}

TEST_F(CliTest, ExportIntoAFolderThatIsNotThereFailsAndMakesNone)
{
    const auto top = std::filesystem::temp_directory_path() /
        ("vantorctl-folders-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // Only the top folder is made. The folders a and b below it stay missing, which is what the
    // first case needs.
    std::filesystem::create_directories(top);
    struct Case {
        const char* name;
        std::filesystem::path file;
        // The whole error output, with the system's reason in brackets, so no second message may
        // follow it.
        std::string said;
    };
    const Case cases[] = {
        {"two folders missing", top / "a" / "b" / "setup.json",
         "vantorctl: not saved: there is no folder " + (top / "a" / "b").string() +
             " (No such file or directory); nothing was made.\n"},
#ifndef _WIN32
        // Windows has no /dev/null to stand in the folder's place.
        {"under a plain file", "/dev/null/setup.json",
         "vantorctl: not saved: there is no folder /dev/null (Not a directory); nothing was made.\n"},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = Run({"export", c.file.string()});
        EXPECT_EQ(run.code, kFailed);
        EXPECT_EQ(run.err, c.said);
        EXPECT_EQ(run.out, "");
    }
    // Looks for leftovers of the first case: making even folder a before failing would leave
    // something here.
    EXPECT_TRUE(std::filesystem::is_empty(top)) << "no folder was made";
    std::filesystem::remove_all(top);
}

TEST_F(CliTest, TheSimulatedHubKeepsWhatItWasSetToUntilItsFileGoes)
{
    const auto folder = std::filesystem::temp_directory_path() /
        ("vantorctl-simulated-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The file sits one folder deeper than what exists, so the program has to make the vantorctl
    // folder itself; its permissions are checked below.
    console.simulated_hub_file = folder / "vantorctl" / "simulated-hub.image";
    const auto get = [this] { return Run({"--simulated", "get", "brightness.button_leds"}); };
    // What a hub without a file gives. The later checks compare with this, so the test does not
    // depend on the demo's actual value.
    const std::string fresh = get().out;
    ASSERT_NE(fresh, "");

    const CliRun set = Run({"--simulated", "set", "brightness.button_leds", "77"});
    ASSERT_EQ(set.code, kDone) << set.err;
    // Reads through a new run of the command, so the 77 can only have come by way of the file.
    const CliRun kept = get();
    EXPECT_EQ(kept.code, kDone) << kept.err;
    EXPECT_NE(kept.out, fresh);
    EXPECT_NE(kept.out.find("77"), std::string::npos) << kept.out;
#ifndef _WIN32
    EXPECT_EQ(std::filesystem::status(folder / "vantorctl").permissions(), std::filesystem::perms::owner_all)
        << "a folder only the user may enter";
#endif

    // A damaged file, and then none, start on the demo's hub afresh.
    std::ofstream(console.simulated_hub_file, std::ios::binary | std::ios::trunc) << "short";
    // A file too short to be an image must not stop the command: it gives the starting value
    // again, and the next check wants the same with no file.
    EXPECT_EQ(get().out, fresh);
    std::filesystem::remove(console.simulated_hub_file);
    EXPECT_EQ(get().out, fresh);
    std::filesystem::remove_all(folder);
}

// Two hubs on one bus, as a pit crew plugs them into one laptop.
class TwoHubs final : public HidTransport {
public:
    // Keeps pointers and owns neither hub, so both must outlive this bus.
    TwoHubs(SimHub& first, SimHub& second) : hubs_{&first, &second} {}

    std::vector<HidDeviceInfo> Enumerate() override
    {
        std::vector<HidDeviceInfo> all;
        for (SimHub* hub : hubs_) {
            for (const HidDeviceInfo& device : hub->Enumerate())
                all.push_back(device);
        }
        return all;
    }
    std::unique_ptr<HidDevice> Open(const std::string& path) override
    {
        // Finds the hub that lists this path and lets it do the opening. A path that neither hub
        // lists gives a null pointer, and an unplugged hub would be skipped if it lists nothing.
        for (SimHub* hub : hubs_) {
            for (const HidDeviceInfo& device : hub->Enumerate()) {
                if (device.path == path)
                    return hub->Open(path);
            }
        }
        return nullptr;
    }
    // Nothing on this bus is ever refused for lack of access, and the wait below returns at once
    // so that no test is held up.
    bool Refused() const override { return false; }
    void WaitForChange(std::uint32_t) override {}

private:
    std::array<SimHub*, 2> hubs_;
};

class CliTwoHubsTest : public CliTest {
protected:
    void SetUp() override
    {
        CliTest::SetUp();
        // Set after the base's SetUp, so that this bus is the one the commands see. The single hub
        // of the fixture stays on it as the first of the two.
        tool_bus = &bus;
    }

    // Differs from the first hub in path, identification and owner, the three things that tell
    // hubs apart in a list. It is static so that it can be called while the members are still
    // being built.
    static SimConfig SecondHub()
    {
        SimConfig config;
        config.path = "sim:second-hub";
        config.image.device_id = 0x2B02;
        std::strcpy(config.image.factory.user_name, "Team Red");
        return config;
    }

    SimHub second{SecondHub()};
    TwoHubs bus{hub, second};
};

TEST_F(CliTwoHubsTest, ListNamesEveryHub)
{
    const CliRun run = Run({"list"});
    EXPECT_EQ(run.code, kDone) << run.err;
    // The columns are split by tabs and the rows follow the order of the bus, so a script can rely
    // on both.
    EXPECT_EQ(run.out, "sim:vantor-hub\t0x0400\t2A01\tVantor Racing\nsim:second-hub\t0x0400\t2B02\tTeam Red\n");
    const json listed = json::parse(Run({"list", "--json"}).out);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(
        listed[1],
        (json{{"path", "sim:second-hub"}, {"firmware", "0x0400"}, {"device_id", "2B02"}, {"owner", "Team Red"}}));
}

TEST_F(CliTwoHubsTest, ACommandForOneHubRefusesUntilOneIsChosen)
{
    // Two hubs and no choice is a fault of the command line, so the code is kUsage. The hubs are
    // listed in the error output to choose from, and neither may get a write.
    const CliRun run = Run({"set", "keypad_mode", "B"});
    EXPECT_EQ(run.code, kUsage);
    EXPECT_NE(run.err.find("2 hubs are plugged in; choose one with --hub"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("sim:second-hub\t0x0400\t2B02\tTeam Red"), std::string::npos);
    EXPECT_TRUE(WriteReports(hub).empty());
    EXPECT_TRUE(WriteReports(second).empty());

    const CliRun unknown = Run({"--hub", "sim:third-hub", "info"});
    // Hubs are plugged in, but not the one asked for; that counts as no hub, not as wrong usage.
    EXPECT_EQ(unknown.code, kNoHub);
    EXPECT_NE(unknown.err.find("no hub is sim:third-hub"), std::string::npos);
}

TEST_F(CliTwoHubsTest, HubChosenByPathOrIdentificationGetsTheChange)
{
    // The identification is read as a hexadecimal number, so a 0x in front and small letters make
    // no difference: 2B02 and 0x2b02 are the same hub.
    for (const char* choice : {"sim:second-hub", "2B02", "0x2b02"}) {
        SCOPED_TRACE(choice);
        hub.ClearReceived();
        second.ClearReceived();
        const CliRun run = Run({"--hub", choice, "set", "brightness.button_leds", "90"});
        EXPECT_EQ(run.code, kDone) << run.err;
        EXPECT_TRUE(WriteReports(hub).empty());
        // From the second turn on the hub already holds 90, and the command still sends its one
        // report. The other hub must get none.
        EXPECT_EQ(WriteReports(second).size(), 1u);
        EXPECT_EQ(second.Image().button_brightness, 90);
    }
    EXPECT_EQ(json::parse(Run({"--hub", "2A01", "info", "--json"}).out)["owner"], "Vantor Racing");
}

// A live input report: `pressed` keys down, `lit` lamp entries on, the engine at `rpm`.
HidData_t LiveReport(const std::vector<int>& pressed, const std::vector<int>& lit, int rpm)
{
    HidData_t report{};
    report.command = kLiveInput;
    report.arg16 = 50 - 6;
    // Keys are packed eight to a byte, lowest bit first. Key 14 is bit 6 of the second byte, as 14
    // / 8 is 1 and 14 % 8 is 6.
    for (const int key : pressed)
        report.payload[kKeysLowEntry + key / 8] |= static_cast<std::uint8_t>(1 << (key % 8));
    // Each lamp has an entry of its own, three in a row for a key, so the lamp's number is 3 * key
    // plus 0, 1 or 2.
    for (const int lamp : lit)
        report.payload[lamp] = 1;
    // The speed is split into a low and a high byte: 3500 is 13 * 256 + 172, so 172 goes here and
    // 13 in the next entry. It has to fit in 16 bits.
    report.payload[kRpmLowEntry] = static_cast<std::uint8_t>(rpm % 256);
    report.payload[kRpmHighEntry] = static_cast<std::uint8_t>(rpm / 256);
    return report;
}

class CliMonitorTest : public CliTest {
protected:
    // Passes of the monitor's loop: the hub streams the first report, from pass 30 the
    // second, and Ctrl+C comes at pass 60.
    void Script()
    {
        hub.Change([](SimConfig& c) { c.live_report = LiveReport({0}, {0}, 3500); });
        // The monitor asks this once in a pass whether to stop, which makes it a clock for the
        // test: the hub changes at a known pass with no second thread or timer.
        console.interrupted = [this] {
            if (++passes == 30)
                hub.Change([](SimConfig& c) {
                    // Keys 14 and 3 are down. Lamp 3 * 14 + 2 is the third of key 14, and 3 * 3 +
                    // 1 the second of key 3. Key 0 and its lamp go off, so the monitor has to
                    // clear as well as set.
                    c.live_report = LiveReport({14, 3}, {3 * 14 + 2, 3 * 3 + 1}, 6000);
                });
            return passes >= 60;
        };
    }

    int passes = 0;
};

TEST_F(CliMonitorTest, JsonGivesOneLinePerChange)
{
    Script();
    const CliRun run = Run({"monitor", "--json"});
    EXPECT_EQ(run.code, kDone) << run.err;
    std::istringstream lines(run.out);
    std::vector<json> changes;
    for (std::string line; std::getline(lines, line);)
        changes.push_back(json::parse(line));
    // Sixty passes give two lines: a report that repeats the last one prints nothing.
    ASSERT_EQ(changes.size(), 2u) << run.out;
    std::vector<int> keys(15, 0);
    std::vector<std::vector<int>> lamps(15, {0, 0, 0});
    keys[0] = 1;
    lamps[0] = {1, 0, 0};
    EXPECT_EQ(changes[0], (json{{"keys", keys}, {"lamps", lamps}, {"engine_speed", 3500}}));
    // Starts again from all off, because the second report has nothing left of the first. The keys
    // and lamps that follow are those of Script's second report.
    keys = std::vector<int>(15, 0);
    lamps = std::vector<std::vector<int>>(15, {0, 0, 0});
    keys[3] = keys[14] = 1;
    lamps[14] = {0, 0, 1};
    lamps[3] = {0, 1, 0};
    EXPECT_EQ(changes[1], (json{{"keys", keys}, {"lamps", lamps}, {"engine_speed", 6000}}));
    EXPECT_TRUE(WriteReports(hub).empty());
}

TEST_F(CliMonitorTest, ATerminalIsRedrawnInPlace)
{
    Script();
    // Turns on the drawing with escape sequences; without it the monitor writes plain text.
    console.terminal = true;
    const CliRun run = Run({"monitor"});
    EXPECT_EQ(run.code, kDone) << run.err;
    // A pressed key stands in square brackets, and its lit lamp is a bold green letter with the
    // colour reset right after it.
    const std::string first = "[ 0 \x1b[1;32mG\x1b[0m..]";
    // Zero means the output begins with this text, so nothing may be printed ahead of the first
    // key.
    EXPECT_EQ(run.out.find(first), 0u) << run.out;
    // The first sequence clears the rest of the line, so a shorter text leaves nothing behind. The
    // second moves the cursor up four lines, over three rows of keys and the speed, and the next
    // drawing covers the old one.
    EXPECT_NE(run.out.find("engine speed 3500 rpm\x1b[K\n\x1b[4A"), std::string::npos);
    EXPECT_NE(run.out.find("[14 ..\x1b[1;31mR\x1b[0m]"), std::string::npos);
    EXPECT_NE(run.out.find("engine speed 6000 rpm"), std::string::npos);
}

TEST_F(CliMonitorTest, PlainTextAndAHubThatGoesAway)
{
    // Lamp entry 15 is 3 * 5 + 0, the first lamp of key 5, so the key and its lamp show up
    // together in one cell.
    hub.Change([](SimConfig& c) { c.live_report = LiveReport({5}, {15}, 800); });
    // Returns false each time, so the loop can end only because the hub was unplugged at pass 20.
    console.interrupted = [this] {
        if (++passes == 20)
            hub.Unplug();
        return false;
    };
    const CliRun run = Run({"monitor"});
    EXPECT_EQ(run.code, kFailed);
    // The whole output is one block with no escape sequences, closed by an empty line. The passes
    // before the hub went away brought no change and so add no second block.
    EXPECT_EQ(run.out,
              "  0 ...    1 ...    2 ...    3 ...    4 ...  \n"
              "[ 5 G..]   6 ...    7 ...    8 ...    9 ...  \n"
              " 10 ...   11 ...   12 ...   13 ...   14 ...  \n"
              "engine speed 800 rpm\n\n");
    // The loss of the hub is told in the error output, so the readings above stay clean for
    // whatever reads them.
    EXPECT_NE(run.err.find("went away"), std::string::npos);
}

}  // namespace
