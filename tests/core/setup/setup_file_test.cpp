// Setup files: a setup that uses every field survives image -> text -> image, and bad
// files are refused with a message naming the field and the problem, taking nothing.
#include "core/setup/setup_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

#include "core/edit/setup_items.h"
#include "core/setup/setup_store.h"
#include "tests/core/setup/setup_test_image.h"

namespace {

using nlohmann::json;

// Every byte of the image set to `marker`: whatever a read leaves alone shows.
SVantor_Flash Filled(std::uint8_t marker)
{
    SVantor_Flash image;
    std::memset(&image, marker, sizeof image);
    return image;
}

TEST(SetupFile, RoundTripKeepsEverySettingAndNothingElse)
{
    const SVantor_Flash setup = FullSetup();
    const SVantor_Flash base = Filled(0xEE);
    const SetupRead read = ReadSetup(SetupText(setup, 0x0400, "2026-12-14T09:30:00Z"), base);
    ASSERT_TRUE(read.image) << read.error;
    EXPECT_TRUE(DifferingItems(setup, *read.image).empty());
    // Items the full read does not bring back count too: compare every item's bytes, and
    // every other byte must be the base's.
    std::vector<bool> item_byte(sizeof(SVantor_Flash), false);
    for (const SetupItem& item : SetupItems()) {
        SCOPED_TRACE(item.name);
        EXPECT_EQ(std::memcmp(ImageBytes(setup) + item.offset, ImageBytes(*read.image) + item.offset, item.size),
                  0);
        for (std::size_t at = item.offset; at < item.offset + item.size; ++at)
            item_byte[at] = true;
    }
    for (std::size_t at = 0; at < sizeof(SVantor_Flash); ++at) {
        if (!item_byte[at]) {
            ASSERT_EQ(ImageBytes(*read.image)[at], 0xEE) << "image byte " << at;
        }
    }
}

TEST(SetupFile, ItemsCoverTheSettingsAndNoOtherByte)
{
    std::size_t bytes = 0;
    for (const SetupItem& item : SetupItems())
        bytes += item.size;
    // 10 keys, 18 effects, 32 button colours, 16 rotary keys, 4 extra colours, mode,
    // two brightnesses, lock, 10 thresholds, flash, 90 map colours.
    EXPECT_EQ(bytes, 10 + 18 + 32 * 4 + 16 + 4 * 4 + 1 + 2 + 1 + 20 + 1 + 90 * 4);
}

TEST(SetupFile, TextIsReadableWithFormatVersionAndInformation)
{
    const json file = json::parse(SetupText(FullSetup(), 0x0400, "2026-12-14T09:30:00Z"));
    EXPECT_EQ(file["format"], "vantor-studio-setup");
    EXPECT_EQ(file["version"], 1);
    EXPECT_EQ(file["owner"], "Team Blue");
    EXPECT_EQ(file["firmware"], "0x0400");
    EXPECT_EQ(file["keypad_mode"], "B");
    EXPECT_EQ(file["power_up_lock"], "keep");
    EXPECT_EQ(file["buttons"][0]["led"]["green"], (json{{"hue", 6}, {"sat", 1}, {"val", 99}}));
    EXPECT_EQ(file["buttons"][1]["blink"]["green"], true);
    EXPECT_FALSE(file["buttons"][6].contains("blink"));
    EXPECT_FALSE(file["buttons"][8].contains("led"));
    EXPECT_EQ(file["rotary"]["right"][7], 16);
    EXPECT_EQ(file["rpm"]["thresholds"][9], 65535);
    EXPECT_EQ(file["rpm"]["map"][9][8]["hue"], 356);
}

TEST(SetupFile, OwnerThatIsNotUtf8StillGivesAFile)
{
    SVantor_Flash setup = FullSetup();
    std::memset(setup.factory.user_name, 0xB0, sizeof setup.factory.user_name);
    const SetupRead read = ReadSetup(SetupText(setup, 0x0400, ""), DefaultFlash());
    EXPECT_TRUE(read.image) << read.error;
}

struct BadCase {
    const char* name;
    // Changes the good file; for the whole-text cases the text itself is given.
    void (*change)(json& file);
    const char* text;
    std::string want;
};

TEST(SetupFile, BadFilesAreRefusedNamingFieldAndProblem)
{
    const std::string good = SetupText(FullSetup(), 0x0400, "");
    const BadCase cases[] = {
        {"empty", nullptr, "", "file: is empty"},
        {"blank", nullptr, " \n\t ", "file: is empty"},
        {"truncated", nullptr, "{\"format\": \"vantor-studio-setup\", \"vers",
         "file: ends too early, at line 1: it was cut short"},
        {"truncated after a line", nullptr, "{\n  \"format\": \"vantor-studio-setup\",\n",
         "file: ends too early, at line 3: it was cut short"},
        {"a stray letter on line 2", nullptr, "{\n  \"format\": x\n}",
         "file: is damaged at line 2, column 13: it is not a setup file's text"},
        {"binary", nullptr,
         "\x7f"
         "ELF\x02\x01",
         "file: is damaged at line 1, column 1: it is not a setup file's text"},
        {"number past every type", nullptr, "4e444", "file: holds a number too large to be any setting"},
        {"list at the top", nullptr, "[1, 2]", "file: is not a setup file (no {...} object at its top)"},
        {"another format", [](json& f) { f["format"] = "palette"; }, nullptr,
         "format: \"palette\" is not \"vantor-studio-setup\""},
        {"no format", [](json& f) { f.erase("format"); }, nullptr, "format: is missing"},
        {"newer version", [](json& f) { f["version"] = 2; }, nullptr,
         "version: 2 is not supported; this studio reads version 1"},
        {"hue 360", [](json& f) { f["buttons"][3]["led"]["green"]["hue"] = 360; }, nullptr,
         "buttons[3].led.green.hue: 360 is outside 0..359"},
        {"hue 400", [](json& f) { f["extra_leds"][2]["hue"] = 400; }, nullptr,
         "extra_leds[2].hue: 400 is outside 0..359"},
        {"saturation 101", [](json& f) { f["rpm"]["map"][4][8]["sat"] = 101; }, nullptr,
         "rpm.map[4][8].sat: 101 is outside 0..100"},
        {"negative value", [](json& f) { f["buttons"][0]["led"]["light"]["val"] = -1; }, nullptr,
         "buttons[0].led.light.val: -1 is outside 0..100"},
        {"fraction", [](json& f) { f["buttons"][0]["led"]["red"]["hue"] = 1.5; }, nullptr,
         "buttons[0].led.red.hue: must be a whole number in 0..359"},
        {"huge number", [](json& f) { f["rpm"]["thresholds"][0] = 18446744073709551615u; }, nullptr,
         "rpm.thresholds[0]: 18446744073709551615 is outside 0..65535"},
        {"key code 17", [](json& f) { f["rotary"]["left"][0] = 17; }, nullptr,
         "rotary.left[0]: 17 is not a key code: 0..14 send keys 1..15, 15 and 16 none"},
        {"negative key code", [](json& f) { f["buttons"][4]["key"] = -1; }, nullptr,
         "buttons[4].key: -1 is not a key code: 0..14 send keys 1..15, 15 and 16 none"},
        {"key as text", [](json& f) { f["rotary"]["right"][7] = "F1"; }, nullptr,
         "rotary.right[7]: \"F1\" is not a key code: 0..14 send keys 1..15, 15 and 16 none"},
        {"mode C", [](json& f) { f["keypad_mode"] = "C"; }, nullptr, "keypad_mode: \"C\" is not \"A\" or \"B\""},
        {"lock unknown", [](json& f) { f["power_up_lock"] = 1; }, nullptr,
         "power_up_lock: 1 is not \"keep\" or \"reset\""},
        {"threshold 65536", [](json& f) { f["rpm"]["thresholds"][9] = 65536; }, nullptr,
         "rpm.thresholds[9]: 65536 is outside 0..65535"},
        {"flash 11", [](json& f) { f["rpm"]["flash"] = 11; }, nullptr, "rpm.flash: 11 is outside 0..10"},
        {"brightness 10", [](json& f) { f["brightness"]["rpm_leds"] = 10; }, nullptr,
         "brightness.rpm_leds: 10 is outside 50..255"},
        {"blink as number", [](json& f) { f["buttons"][5]["blink"]["red"] = 1; }, nullptr,
         "buttons[5].blink.red: must be true or false"},
        {"short map row", [](json& f) { f["rpm"]["map"][3].erase(0); }, nullptr,
         "rpm.map[3]: must be a list [...] of 9 colours"},
        {"nine buttons", [](json& f) { f["buttons"].erase(9); }, nullptr,
         "buttons: holds 9 entries instead of 10"},
        {"colour missing", [](json& f) { f["buttons"][2]["led"].erase("orange"); }, nullptr,
         "buttons[2].led.orange: is missing"},
        {"colour as list",
         [](json& f) {
             f["extra_leds"][0] = json::array({0, 0, 100});
         },
         nullptr, "extra_leds[0]: must be a colour {\"hue\": 0..359, \"sat\": 0..100, \"val\": 0..100}"},
        {"rotary as list", [](json& f) { f["rotary"] = json::array(); }, nullptr,
         "rotary: must be an object {...}"},
    };
    for (const BadCase& bad : cases) {
        SCOPED_TRACE(bad.name);
        std::string text = bad.text ? bad.text : "";
        if (bad.change) {
            json file = json::parse(good);
            bad.change(file);
            text = file.dump(2);
        }
        const SetupRead read = ReadSetup(text, DefaultFlash());
        EXPECT_FALSE(read.image);
        EXPECT_EQ(read.error, bad.want);
    }
}

class SetupStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() / ("setup-store-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override
    {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(folder);
    }
    void Write(const std::filesystem::path& file, const std::string& bytes)
    {
        std::ofstream(file, std::ios::binary) << bytes;
    }

    std::filesystem::path folder;
};

TEST_F(SetupStoreTest, SavedFileLoadsBack)
{
    const auto file = folder / "a" / "setup.json";
    std::ostringstream err;
    ASSERT_TRUE(SaveSetupFile(file, SetupText(FullSetup(), 0x0400, ""), err));
    EXPECT_EQ(err.str(), "");
    EXPECT_FALSE(std::filesystem::exists(folder / "a" / "setup.json.tmp"));
    const SetupRead read = LoadSetupFile(file, DefaultFlash());
    ASSERT_TRUE(read.image) << read.error;
    EXPECT_TRUE(DifferingItems(FullSetup(), *read.image).empty());
}

TEST_F(SetupStoreTest, FilesThatCannotBeSetupsAreRefused)
{
    const std::string good = SetupText(FullSetup(), 0x0400, "");
    // Valid JSON a byte over the limit: spaces after a good setup.
    Write(folder / "huge.json", good + std::string(kSetupFileLimit + 1 - good.size(), ' '));
    Write(folder / "limit.json", good + std::string(kSetupFileLimit - good.size(), ' '));
    Write(folder / "empty.json", "");
    EXPECT_EQ(LoadSetupFile(folder / "huge.json", DefaultFlash()).error,
              "file: is 1048577 bytes, larger than a setup file can be (1 MiB)");
    EXPECT_TRUE(LoadSetupFile(folder / "limit.json", DefaultFlash()).image);
    EXPECT_EQ(LoadSetupFile(folder / "empty.json", DefaultFlash()).error, "file: is empty");
    EXPECT_EQ(LoadSetupFile(folder / "missing.json", DefaultFlash()).error,
              "file: cannot be read (No such file or directory)");
    EXPECT_EQ(LoadSetupFile(folder, DefaultFlash()).error.rfind("file: cannot be read", 0), 0u);
}

TEST_F(SetupStoreTest, FolderThatCannotBeWrittenSaysSoOnOneLine)
{
#ifdef _WIN32
    GTEST_SKIP() << "a folder's read-only attribute does not keep files out on Windows";
#else
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into any folder";
#endif
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    std::ostringstream err;
    EXPECT_FALSE(SaveSetupFile(folder / "setup.json", "{}", err));
    EXPECT_EQ(err.str(),
              "vantor_studio: could not write the setup file " + (folder / "setup.json").string() + "\n");
}

TEST_F(SetupStoreTest, PathThroughAFileCannotBeWritten)
{
    // Works for root too: a folder cannot be made under a plain file.
    Write(folder / "plain", "x");
    std::ostringstream err;
    EXPECT_FALSE(SaveSetupFile(folder / "plain" / "setup.json", "{}", err));
    const std::string said = err.str();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1);
}

}  // namespace
