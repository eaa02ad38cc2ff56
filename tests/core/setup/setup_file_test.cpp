// Setup files: a setup that uses every field survives image -> text -> image, and bad
// files are refused with their reason (the field, the problem and what it needs to be
// told), taking nothing.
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
    // Left uninitialised because memset writes all of it, padding included.
    SVantor_Flash image;
    std::memset(&image, marker, sizeof image);
    return image;
}

// Reads the full setup into a base of nothing but 0xEE. Bytes that belong to a setting must then
// equal the setup's and the others must still be 0xEE, which catches a lost field as well as a
// stray write.
TEST(SetupFile, RoundTripKeepsEverySettingAndNothingElse)
{
    const SVantor_Flash setup = FullSetup();
    const SVantor_Flash base = Filled(0xEE);
    const SetupRead read = ReadSetup(SetupText(setup, 0x0400, "2026-12-14T09:30:00Z"), base);
    ASSERT_TRUE(read.image) << read.error;
    EXPECT_TRUE(DifferingItems(setup, *read.image).empty());
    // Items the full read does not bring back count too, and so does the owner's name:
    // compare every item's bytes, and every other byte must be the base's.
    std::vector<bool> item_byte(sizeof(SVantor_Flash), false);
    std::vector<SetupItem> items = SetupItems();
    // SetupItems does not list the owner's name, yet the file carries it. Without this line its
    // bytes would be taken for ones the read must leave alone.
    items.push_back(OwnerItem());
    for (const SetupItem& item : items) {
        SCOPED_TRACE(item.name);
        EXPECT_EQ(std::memcmp(ImageBytes(setup) + item.offset, ImageBytes(*read.image) + item.offset, item.size),
                  0);
        // Marks the item's bytes, so the loop below can tell settings from the rest of the image.
        for (std::size_t at = item.offset; at < item.offset + item.size; ++at)
            item_byte[at] = true;
    }
    for (std::size_t at = 0; at < sizeof(SVantor_Flash); ++at) {
        if (!item_byte[at]) {
            // ASSERT stops at the first stray byte, where EXPECT would print a failure for each
            // one.
            ASSERT_EQ(ImageBytes(*read.image)[at], 0xEE) << "image byte " << at;
        }
    }
}

// A colour takes 4 bytes, two of them for the hue, and a threshold takes 2, which makes 573 bytes
// in all. An item added to or dropped from the list changes the sum, so this number has to be
// changed along with it.
TEST(SetupFile, ItemsCoverTheSettingsAndNoOtherByte)
{
    std::size_t bytes = 0;
    for (const SetupItem& item : SetupItems())
        bytes += item.size;
    // 10 keys, 18 effects, 32 button colours, 16 rotary keys, 4 extra colours, mode,
    // two brightnesses, lock, 10 thresholds, flash, 90 map colours.
    EXPECT_EQ(bytes, 10 + 18 + 32 * 4 + 16 + 4 * 4 + 1 + 2 + 1 + 20 + 1 + 90 * 4);
}

// Looks at the parsed file instead of its text, so spacing and the order of names are free while
// the names and the form of each value are fixed.
TEST(SetupFile, TextIsReadableWithFormatVersionAndInformation)
{
    const json file = json::parse(SetupText(FullSetup(), 0x0400, "2026-12-14T09:30:00Z"));
    EXPECT_EQ(file["format"], "vantor-studio-setup");
    EXPECT_EQ(file["version"], 1);
    EXPECT_EQ(file["owner"], "Team Blue");
    EXPECT_EQ(file["firmware"], "0x0400");
    // Settings with two states are written as words: here hmode 1 gives B, and keil_reset 0 gives
    // keep.
    EXPECT_EQ(file["keypad_mode"], "B");
    EXPECT_EQ(file["power_up_lock"], "keep");
    EXPECT_EQ(file["buttons"][0]["led"]["green"], (json{{"hue", 6}, {"sat", 1}, {"val", 99}}));
    EXPECT_EQ(file["buttons"][1]["blink"]["green"], true);
    // Buttons differ in what they have. A part that a button lacks is left out of the file, not
    // written with a default.
    EXPECT_FALSE(file["buttons"][6].contains("blink"));
    EXPECT_FALSE(file["buttons"][8].contains("led"));
    EXPECT_EQ(file["rotary"]["right"][7], 16);
    // The largest value a threshold can hold; it must not come out as -1.
    EXPECT_EQ(file["rpm"]["thresholds"][0], 65535);
    // The last of the 90 map colours. Its hue does not fit in one byte, so a hue cut to 8 bits
    // would show here.
    EXPECT_EQ(file["rpm"]["map"][9][8]["hue"], 356);
}

TEST(SetupFile, OwnerThatIsNotUtf8StillGivesAFile)
{
    SVantor_Flash setup = FullSetup();
    // 0xB0 cannot start a character in UTF-8, and filling the whole field leaves no ending zero.
    // The writer has to stop at the field's end and must not hand the raw bytes to the JSON
    // library, which by default throws on them when writing.
    std::memset(setup.factory.user_name, 0xB0, sizeof setup.factory.user_name);
    const SetupRead read = ReadSetup(SetupText(setup, 0x0400, ""), DefaultFlash());
    EXPECT_TRUE(read.image) << read.error;
}

// Unlike the fields in the table of bad files, an owner that cannot be used does not refuse the
// file: the rest is read and the base's name stays.
TEST(SetupFile, OwnerIsTakenAsTheHubKeepsItAndOneItCannotTakeKeepsTheBases)
{
    const struct {
        const char* name;
        json owner;
        std::string want;
    } cases[] = {
        {"a name", "Driver B", "Driver B"},
        {"a name past the field, cut", std::string(60, 'x'), std::string(49, 'x')},
        {"a line break", "Team\nRed", "Base"},
        {"not text", 7, "Base"},
        {"missing", nullptr, "Base"},
    };
    SVantor_Flash base = DefaultFlash();
    // Differs from the full setup's "Team Blue", so a kept name cannot be mistaken for one that
    // was read.
    std::strcpy(base.factory.user_name, "Base");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A null owner stands for a file without the field: the name is erased, not written as a
        // JSON null.
        json file = json::parse(SetupText(FullSetup(), 0x0400, ""));
        if (c.owner.is_null())
            file.erase("owner");
        else
            file["owner"] = c.owner;
        const SetupRead read = ReadSetup(file.dump(), base);
        ASSERT_TRUE(read.image) << read.error;
        EXPECT_EQ(std::string(read.image->factory.user_name), c.want);
    }
}

// The problem's fields as the log writes them.
std::string Fields(const SetupProblem& problem)
{
    // Goes through the same output operator as the log, so the table below fixes the log's wording
    // too.
    std::ostringstream out;
    out << problem;
    return out.str();
}

struct BadCase {
    const char* name;
    // Changes the good file; for the whole-text cases the text itself is given.
    void (*change)(json& file);
    // Null where change is set. A case uses one of the two: the test puts the edited file in place
    // of the text whenever there is a change.
    const char* text;
    std::string want;
};

TEST(SetupFile, BadFilesAreRefusedNamingFieldAndProblem)
{
    const std::string good = SetupText(FullSetup(), 0x0400, "");
    // A wanted line is the problem, then the field's path, then what it needs to be told. Indices
    // count from 0, lines and columns from 1: in the stray letter case two spaces, "format" in
    // quotes, a colon and a space fill 12 columns, so the x stands in column 13. The limits are
    // those of each field, so a brightness of 10 fails against a low of 50.
    const BadCase cases[] = {
        {"empty", nullptr, "", "empty"},
        {"blank", nullptr, " \n\t ", "empty"},
        {"truncated", nullptr, "{\"format\": \"vantor-studio-setup\", \"vers", "cut_short line=1"},
        {"truncated after a line", nullptr, "{\n  \"format\": \"vantor-studio-setup\",\n", "cut_short line=3"},
        {"a stray letter on line 2", nullptr, "{\n  \"format\": x\n}", "damaged line=2 column=13"},
        {"binary", nullptr,
         "\x7f"
         "ELF\x02\x01",
         "damaged line=1 column=1"},
        {"number past every type", nullptr, "4e444", "number_too_large"},
        {"list at the top", nullptr, "[1, 2]", "no_object"},
        {"another format", [](json& f) { f["format"] = "palette"; }, nullptr,
         "wrong_format format value=\"palette\""},
        {"no format", [](json& f) { f.erase("format"); }, nullptr, "missing format"},
        {"newer version", [](json& f) { f["version"] = 2; }, nullptr, "wrong_version version value=2"},
        {"hue 360", [](json& f) { f["buttons"][3]["led"]["green"]["hue"] = 360; }, nullptr,
         "outside buttons[3].led.green.hue value=360 low=0 high=359"},
        {"hue 400", [](json& f) { f["extra_leds"][2]["hue"] = 400; }, nullptr,
         "outside extra_leds[2].hue value=400 low=0 high=359"},
        {"saturation 101", [](json& f) { f["rpm"]["map"][4][8]["sat"] = 101; }, nullptr,
         "outside rpm.map[4][8].sat value=101 low=0 high=100"},
        {"negative value", [](json& f) { f["buttons"][0]["led"]["light"]["val"] = -1; }, nullptr,
         "outside buttons[0].led.light.val value=-1 low=0 high=100"},
        {"fraction", [](json& f) { f["buttons"][0]["led"]["red"]["hue"] = 1.5; }, nullptr,
         "not_whole_number buttons[0].led.red.hue low=0 high=359"},
        {"huge number", [](json& f) { f["rpm"]["thresholds"][0] = 18446744073709551615u; }, nullptr,
         "outside rpm.thresholds[0] value=18446744073709551615 low=0 high=65535"},
        {"key code 17", [](json& f) { f["rotary"]["left"][0] = 17; }, nullptr,
         "not_key_code rotary.left[0] value=17"},
        {"negative key code", [](json& f) { f["buttons"][4]["key"] = -1; }, nullptr,
         "not_key_code buttons[4].key value=-1"},
        {"key as text", [](json& f) { f["rotary"]["right"][7] = "F1"; }, nullptr,
         "not_key_code rotary.right[7] value=\"F1\""},
        {"mode C", [](json& f) { f["keypad_mode"] = "C"; }, nullptr,
         "not_choice keypad_mode value=\"C\" choices=A|B"},
        {"lock unknown", [](json& f) { f["power_up_lock"] = 1; }, nullptr,
         "not_choice power_up_lock value=1 choices=keep|reset"},
        {"threshold 65536", [](json& f) { f["rpm"]["thresholds"][9] = 65536; }, nullptr,
         "outside rpm.thresholds[9] value=65536 low=0 high=65535"},
        {"flash 11", [](json& f) { f["rpm"]["flash"] = 11; }, nullptr, "outside rpm.flash value=11 low=0 high=10"},
        {"brightness 10", [](json& f) { f["brightness"]["rpm_leds"] = 10; }, nullptr,
         "outside brightness.rpm_leds value=10 low=50 high=255"},
        {"blink as number", [](json& f) { f["buttons"][5]["blink"]["red"] = 1; }, nullptr,
         "not_true_false buttons[5].blink.red"},
        {"short map row", [](json& f) { f["rpm"]["map"][3].erase(0); }, nullptr,
         "not_colour_list rpm.map[3] count=9"},
        {"nine buttons", [](json& f) { f["buttons"].erase(9); }, nullptr, "wrong_count buttons count=10 found=9"},
        {"colour missing", [](json& f) { f["buttons"][2]["led"].erase("orange"); }, nullptr,
         "missing buttons[2].led.orange"},
        {"colour as list",
         [](json& f) {
             // Three numbers could pass for hue, saturation and value, but a colour has to be an
             // object that names them.
             f["extra_leds"][0] = json::array({0, 0, 100});
         },
         nullptr, "not_colour extra_leds[0]"},
        {"rotary as list", [](json& f) { f["rotary"] = json::array(); }, nullptr, "not_object rotary"},
    };
    for (const BadCase& bad : cases) {
        SCOPED_TRACE(bad.name);
        std::string text = bad.text ? bad.text : "";
        if (bad.change) {
            // Parsed anew from the good text, so each case differs from a valid file in its own
            // change alone.
            json file = json::parse(good);
            bad.change(file);
            text = file.dump(2);
        }
        const SetupRead read = ReadSetup(text, DefaultFlash());
        // A refused file gives no image at all, so a caller cannot go on with a half-read setup.
        EXPECT_FALSE(read.image);
        EXPECT_EQ(Fields(read.error), bad.want);
    }
}

// A folder on disk for the tests of loading and saving. Its name holds only the process id, so the
// tests of one process share it in turn, each removing it at the end.
class SetupStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() / ("setup-store-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override
    {
        // One test takes away the right to write into the folder, and without that right its files
        // could not be removed.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(folder);
    }
    void Write(const std::filesystem::path& file, const std::string& bytes)
    {
        // Binary mode keeps the size on disk equal to the string's, which the limit test counts
        // on. The temporary stream closes at the end of the statement, before a test loads the
        // file.
        std::ofstream(file, std::ios::binary) << bytes;
    }

    std::filesystem::path folder;
};

TEST_F(SetupStoreTest, SavedFileLoadsBack)
{
    const auto file = folder / "a" / "setup.json";
    // Saving does not make folders, so this one has to exist first.
    std::filesystem::create_directory(folder / "a");
    ASSERT_TRUE(SaveSetupFile(file, SetupText(FullSetup(), 0x0400, "")));
    // A save goes through a temporary file that is renamed into place, so none may remain.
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
    // Exactly the limit is still accepted. The padding needs the good text to be no longer than
    // the limit, or the unsigned subtraction would wrap to a huge count.
    Write(folder / "limit.json", good + std::string(kSetupFileLimit - good.size(), ' '));
    Write(folder / "empty.json", "");
    using Kind = SetupProblem::Kind;
    EXPECT_EQ(LoadSetupFile(folder / "huge.json", DefaultFlash()).error,
              (SetupProblem{.kind = Kind::too_large, .found = kSetupFileLimit + 1}));
    EXPECT_TRUE(LoadSetupFile(folder / "limit.json", DefaultFlash()).image);
    EXPECT_EQ(LoadSetupFile(folder / "empty.json", DefaultFlash()).error, SetupProblem{.kind = Kind::empty});
    // The expected words are the system's own message, so this line depends on the platform.
    EXPECT_EQ(LoadSetupFile(folder / "missing.json", DefaultFlash()).error,
              (SetupProblem{.kind = Kind::unreadable, .system = "No such file or directory"}));
    // A folder in place of a file is unreadable as well; only the kind is compared, not the
    // system's words.
    EXPECT_EQ(LoadSetupFile(folder, DefaultFlash()).error.kind, Kind::unreadable);
}

TEST_F(SetupStoreTest, FolderThatCannotBeWrittenSaysSoOnOneLine)
{
#ifdef _WIN32
    GTEST_SKIP() << "a folder's read-only attribute does not keep files out on Windows";
#else
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into any folder";
#endif
    // Reading and entering the folder stay allowed, so the refusal comes from the missing right to
    // create a file in it.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_EQ(SaveSetupFile(folder / "setup.json", "{}").error, std::errc::permission_denied);
}

TEST_F(SetupStoreTest, AFolderThatIsNotThereIsNeverMade)
{
    // Works for root too: a plain file is no folder, and a missing one is not made.
    Write(folder / "plain", "x");
    struct Case {
        const char* name;
        std::filesystem::path file;
        std::errc want;
    };
    // The two paths fail for different reasons: in the first the parent exists but is a plain
    // file, in the second there is no parent.
    const Case cases[] = {
        {"through a plain file", folder / "plain" / "setup.json", std::errc::not_a_directory},
        {"two folders missing", folder / "a" / "b" / "setup.json", std::errc::no_such_file_or_directory},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SaveSetupFile(c.file, "{}").error, c.want);
    }
    // Not even the upper of the two missing folders may be left behind by the failed save.
    EXPECT_FALSE(std::filesystem::exists(folder / "a"));
}

TEST_F(SetupStoreTest, AFileTheUserMayNotReadGivesTheSystemsReason)
{
#ifdef _WIN32
    GTEST_SKIP() << "a file's permission bits do not keep its owner out on Windows";
#else
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads any file";
#endif
    Write(folder / "setup.json", SetupText(FullSetup(), 0x0400, ""));
    // Takes the owner's own right to read as well. The file exists and holds a good setup, so only
    // the system's words tell this case from a missing file. It can still be removed afterwards,
    // since that depends on the folder's rights.
    std::filesystem::permissions(folder / "setup.json", std::filesystem::perms::none);
    EXPECT_EQ(LoadSetupFile(folder / "setup.json", DefaultFlash()).error,
              (SetupProblem{.kind = SetupProblem::Kind::unreadable, .system = "Permission denied"}));
}

}  // namespace
