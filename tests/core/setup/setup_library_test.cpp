// The library of named setups: file names a name cannot steer, two entries of one name,
// and each operation leaving files that list, load and import as setups.
#include "core/setup/setup_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>

#include "core/setup/setup_store.h"
#include "tests/core/setup/setup_test_image.h"

namespace {

namespace fs = std::filesystem;

struct StemCase {
    const char* why;
    std::string name;
    std::string stem;
};

const StemCase kStemCases[] = {
    {"a plain name stays", "Car 12 - Spa wet, driver B", "Car 12 - Spa wet, driver B"},
    {"Chinese stays", "\xE6\xB9\xBF\xE8\xB7\xAF", "\xE6\xB9\xBF\xE8\xB7\xAF"},
    {"a slash", "wet/dry", "wet_dry"},
    {"a backslash", "wet\\dry", "wet_dry"},
    {"climbing out", "../../.bashrc", "_.._.bashrc"},
    {"only dots", "..", "setup"},
    {"a leading dot would hide the file", ".hidden", "hidden"},
    {"dots and spaces at the end, which Windows drops", "Spa. ", "Spa"},
    {"an absolute Windows path", "C:\\Windows\\x", "C__Windows_x"},
    {"characters Windows refuses", "a*b?c\"d<e>f|g", "a_b_c_d_e_f_g"},
    {"control characters", "line\nbreak\ttab\x7F", "line_break_tab_"},
    {"a C1 control character",
     "a\xC2\x85"
     "b",
     "a_b"},
    {"bytes that are no UTF-8",
     "a\xFF"
     "b",
     "a_b"},
    {"a device name", "CON", "_CON"},
    {"a device name in lower case with an extension", "nul.json", "_nul.json"},
    {"a numbered device", "com1", "_com1"},
    {"not a device", "COM0", "COM0"},
    {"empty", "", "setup"},
    {"too long, cut at a character", std::string(63, 'x') + "\xE4\xB8\xAD", std::string(63, 'x')},
};

TEST(SetupLibrary, FileNamesAreSafeWhateverTheName)
{
    for (const StemCase& c : kStemCases) {
        SCOPED_TRACE(c.why);
        const std::string stem = SafeFileStem(c.name);
        EXPECT_EQ(stem, c.stem);
        EXPECT_LE(stem.size(), kLibraryStemBytes);
        // From UTF-8, as the library makes its paths, whatever the system's code page.
        const fs::path file(std::u8string(stem.begin(), stem.end()));
        EXPECT_FALSE(file.has_parent_path()) << "one file name, no folder";
        EXPECT_EQ(file.filename(), file);
    }
}

class SetupLibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        library_ = fs::temp_directory_path() /
            ("vantor-library-test-" + std::to_string(getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(library_);
    }
    void TearDown() override
    {
        std::error_code error;
        fs::remove_all(library_, error);
    }

    LibraryEntry Saved(const std::string& name, const SVantor_Flash& image = FullSetup())
    {
        const LibraryResult saved =
            SaveToLibrary(library_, {name, "note of " + name, 0x2A01}, image, 0x0400, "2027-01-03T11:48:10Z");
        EXPECT_EQ(saved.error, LibraryProblem{});
        return saved.entry.value_or(LibraryEntry{});
    }

    fs::path library_;
};

TEST_F(SetupLibraryTest, EntriesOfOneNameLiveSideBySideInsideTheFolder)
{
    const LibraryEntry first = Saved("../Spa wet");
    const LibraryEntry second = Saved("../Spa wet");
    EXPECT_NE(first.file, second.file);
    for (const LibraryEntry& entry : {first, second})
        EXPECT_EQ(entry.file.parent_path(), library_);
    const std::vector<LibraryEntry> listed = ListLibrary(library_);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_TRUE(listed[0] == first ? listed[1] == second : listed[0] == second && listed[1] == first);
    EXPECT_EQ(listed[0].note, "note of ../Spa wet");
    EXPECT_EQ(listed[0].hub, 0x2A01);
    EXPECT_EQ(listed[0].saved, "2027-01-03T11:48:10Z");
}

TEST_F(SetupLibraryTest, AnEntryIsASetupFileThatLoadsAndExportsBack)
{
    SVantor_Flash setup = FullSetup();
    setup.haltech.button[4].key = 2;
    const LibraryEntry entry = Saved("Monza", setup);
    // What vantorctl import reads.
    const SetupRead read = LoadSetupFile(entry.file, DefaultFlash());
    ASSERT_TRUE(read.image) << read.error;
    EXPECT_EQ(read.image->haltech.button[4].key, 2);
    EXPECT_STREQ(read.image->factory.user_name, "Team Blue");

    const fs::path exported = library_ / "out" / "monza.json";
    fs::create_directories(exported.parent_path());
    EXPECT_EQ(ExportEntry(entry, exported), LibraryProblem{});
    EXPECT_TRUE(LoadSetupFile(exported, DefaultFlash()).image);
    EXPECT_EQ(ListLibrary(exported.parent_path()).size(), 0u) << "an export is no library entry";

    const LibraryResult imported = ImportIntoLibrary(library_, exported, {"Monza again", "", std::nullopt}, {});
    ASSERT_TRUE(imported.entry) << imported.error;
    EXPECT_EQ(LoadLibraryEntry(*imported.entry, DefaultFlash()).image->haltech.button[4].key, 2);
}

TEST_F(SetupLibraryTest, RenameDuplicateAndDeleteKeepTheSetup)
{
    const LibraryEntry entry = Saved("Spa");
    const LibraryResult renamed = RenameEntry(library_, entry, "Spa wet", "rain tyres");
    ASSERT_TRUE(renamed.entry) << renamed.error;
    EXPECT_FALSE(fs::exists(entry.file));
    EXPECT_EQ(renamed.entry->note, "rain tyres");
    const LibraryResult copy = DuplicateEntry(library_, *renamed.entry, "Spa dry");
    ASSERT_TRUE(copy.entry) << copy.error;
    EXPECT_EQ(EntriesNamed(library_, "Spa wet").size(), 1u);
    EXPECT_EQ(EntriesNamed(library_, "Spa dry").size(), 1u);
    EXPECT_EQ(LoadLibraryEntry(*copy.entry, {}).image->haltech.button[0].key, FullSetup().haltech.button[0].key);

    EXPECT_EQ(DeleteEntry(*renamed.entry), LibraryProblem{});
    EXPECT_EQ(ListLibrary(library_), std::vector<LibraryEntry>{*copy.entry});
    EXPECT_EQ(DeleteEntry(*renamed.entry).kind, LibraryProblem::Kind::not_removed);
}

struct RenameCase {
    const char* why;
    std::string from;
    std::string to;
    // The file the renamed entry lives in, by name in the library.
    std::string file;
};

TEST_F(SetupLibraryTest, RenameKeepsTheFileForTheSameFileNameAndMovesToASafeFreeOneElse)
{
    const RenameCase cases[] = {
        {"a new note only", "Spa", "Spa", "Spa.json"},
        {"a name that makes the same file name", "Spa?", "Spa*", "Spa_.json"},
        {"a new name", "Spa", "Monza", "Monza.json"},
        {"an unsafe name", "Spa", "../../.bashrc", "_.._.bashrc.json"},
        {"the name another entry has", "Spa", "Taken", "Taken-2.json"},
    };
    for (const RenameCase& c : cases) {
        SCOPED_TRACE(c.why);
        fs::remove_all(library_);
        const LibraryEntry other = Saved("Taken");
        const LibraryEntry entry = Saved(c.from);
        const LibraryResult renamed = RenameEntry(library_, entry, c.to, "new note");
        ASSERT_TRUE(renamed.entry) << renamed.error;
        EXPECT_EQ(renamed.entry->file, library_ / c.file);
        EXPECT_EQ(renamed.entry->name, c.to);
        EXPECT_EQ(renamed.entry->note, "new note");
        EXPECT_EQ(renamed.entry->saved, entry.saved);
        EXPECT_EQ(renamed.entry->hub, entry.hub);
        // The entry moved, or stayed, and the other one is untouched: two entries, never three.
        const std::vector<LibraryEntry> listed = ListLibrary(library_);
        ASSERT_EQ(listed.size(), 2u);
        EXPECT_NE(std::find(listed.begin(), listed.end(), other), listed.end());
        EXPECT_NE(std::find(listed.begin(), listed.end(), *renamed.entry), listed.end());
        EXPECT_TRUE(LoadLibraryEntry(*renamed.entry, {}).image);
    }
}

TEST_F(SetupLibraryTest, ADuplicateIsAnEntryOfItsOwnBesideOneOfTheSameName)
{
    const LibraryEntry entry = Saved("Spa");
    const LibraryResult copy = DuplicateEntry(library_, entry, "Spa");
    ASSERT_TRUE(copy.entry) << copy.error;
    EXPECT_NE(copy.entry->file, entry.file);
    EXPECT_EQ(copy.entry->note, entry.note);
    EXPECT_EQ(EntriesNamed(library_, "Spa").size(), 2u);
    EXPECT_EQ(DeleteEntry(entry), LibraryProblem{});
    EXPECT_EQ(ListLibrary(library_), std::vector<LibraryEntry>{*copy.entry});
}

TEST_F(SetupLibraryTest, AMissingOrDamagedEntryIsRefusedWithWhyAndChangesNothing)
{
    const LibraryEntry gone = [&] {
        LibraryEntry entry = Saved("Gone");
        EXPECT_EQ(DeleteEntry(entry), LibraryProblem{});
        return entry;
    }();
    const LibraryEntry damaged = Saved("Damaged");
    ASSERT_TRUE(SaveSetupFile(damaged.file,
                              "{\"format\": \"vantor-studio-setup\", \"library\": {\"name\": "
                              "\"Damaged\"}}"));
    struct Case {
        const char* why;
        LibraryEntry entry;
        SetupProblem::Kind kind;
    };
    const Case cases[] = {
        {"a file that is gone", gone, SetupProblem::Kind::unreadable},
        {"a file that lost its settings", damaged, SetupProblem::Kind::missing},
    };
    const fs::path out = library_ / "out.json";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::vector<LibraryEntry> before = ListLibrary(library_);
        const LibraryResult renamed = RenameEntry(library_, c.entry, "Renamed", "");
        EXPECT_FALSE(renamed.entry);
        EXPECT_EQ(renamed.error.kind, LibraryProblem::Kind::refused);
        EXPECT_EQ(renamed.error.file, c.entry.file);
        EXPECT_EQ(renamed.error.setup.kind, c.kind);
        const LibraryResult copy = DuplicateEntry(library_, c.entry, "Copy");
        EXPECT_FALSE(copy.entry);
        EXPECT_EQ(copy.error.setup.kind, c.kind);
        const LibraryProblem exported = ExportEntry(c.entry, out);
        EXPECT_EQ(exported.kind, LibraryProblem::Kind::refused);
        EXPECT_EQ(exported.setup.kind, c.kind);
        EXPECT_FALSE(fs::exists(out));
        EXPECT_EQ(ListLibrary(library_), before);
    }
}

TEST_F(SetupLibraryTest, AnExportIntoAFolderThatDoesNotExistFailsWithWhyAndMakesNone)
{
    const LibraryEntry entry = Saved("Spa");
    const fs::path missing = library_ / "no such folder" / "spa.json";
    EXPECT_EQ(ExportEntry(entry, missing),
              (LibraryProblem{.kind = LibraryProblem::Kind::no_folder, .file = missing}));
    EXPECT_FALSE(fs::exists(missing.parent_path()));
    // A folder where the file should be is no file to write.
    const fs::path folder = library_ / "a folder.json";
    fs::create_directories(folder);
    EXPECT_EQ(ExportEntry(entry, folder).kind, LibraryProblem::Kind::not_exported);
}

TEST(SetupLibrary, AnExportIsOfferedUnderTheNameMadeSafe)
{
    EXPECT_EQ(ExportFileName("Car 12 - Spa wet"), "Car 12 - Spa wet.json");
    EXPECT_EQ(ExportFileName("../wet/dry"), "_wet_dry.json");
    EXPECT_EQ(ExportFileName(""), "setup.json");
}

TEST_F(SetupLibraryTest, ARefusedFileIsNotImportedAndStrayFilesAreNotListed)
{
    fs::create_directories(library_);
    const fs::path bad = library_ / "bad.json";
    ASSERT_TRUE(SaveSetupFile(bad, "{\"format\": \"vantor-studio-setup\"}"));
    const LibraryResult imported = ImportIntoLibrary(library_, bad, {"Bad", "", std::nullopt}, {});
    EXPECT_FALSE(imported.entry);
    EXPECT_EQ(imported.error.kind, LibraryProblem::Kind::refused);
    EXPECT_EQ(imported.error.setup.kind, SetupProblem::Kind::missing);
    // A plain setup file in the folder has no name: it is no entry.
    ASSERT_TRUE(SaveSetupFile(library_ / "plain.json", SetupText(FullSetup(), 0x0400, "")));
    EXPECT_TRUE(ListLibrary(library_).empty());
}

}  // namespace
