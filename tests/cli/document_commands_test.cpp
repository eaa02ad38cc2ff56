// vantorctl's commands on setups as documents against the simulated hub: diff's exit
// codes, apply sending only what differs (and nothing for a setup the hub holds), the
// library's entries and their operations, and the owner's name.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/exit_codes.h"
#include "core/device/command_items.h"
#include "core/setup/setup_file.h"
#include "core/setup/setup_library.h"
#include "core/setup/setup_store.h"
#include "tests/cli/cli_fixture.h"

namespace {

namespace fs = std::filesystem;

// Runs whole vantorctl command lines against the simulated hub, and checks exit codes, messages,
// files and the write reports that reached it. Before each test the hub's setup is exported and
// loaded back as the baseline, and a second file is made that differs from it in one key. The
// tests then compare, apply, store or export these two setups, with a third file that is no setup
// for the refusals. The hub, the console settings and the folder are shared by all commands of a
// test, so later steps build on what earlier ones left.
class CliDocumentTest : public CliTest {
protected:
    void SetUp() override
    {
        CliTest::SetUp();
        // The seed can be the same from one run to the next, so the folder may still exist; it is
        // emptied before use, or old library entries would upset the expected listings. The test's
        // name keeps tests of one run apart.
        folder = fs::temp_directory_path() /
            ("vantorctl-documents-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        // Must be set before the first Run, which hands the console settings to vantorctl; the
        // library folder is derived from this path too.
        console.history_folder = folder / "setups";
        // What vantorctl reads of the hub, so that "hub" and this file are the same setup.
        const CliRun exported = Run({"export", Path("same.json")});
        ASSERT_EQ(exported.code, kDone) << exported.err;
        const SetupRead read = LoadSetupFile(folder / "same.json", DefaultFlash());
        ASSERT_TRUE(read.image) << read.error;
        same = *read.image;
        SVantor_Flash other = same;
        // Adding one modulo 15 always gives a different key and stays within 0 to 14: 3 becomes 4,
        // 14 becomes 0. It can therefore not turn into 16, which means no key.
        other.haltech.button[3].key = static_cast<std::uint8_t>((same.haltech.button[3].key + 1) % 15);
        ASSERT_TRUE(SaveSetupFile(folder / "other.json", SetupText(other, kVantorRelease, "")));
        // Valid JSON but no setup, so reading it fails on its content and not on its syntax.
        ASSERT_TRUE(SaveSetupFile(folder / "bad.json", "{}"));
        // Drops the reports the export caused, so that each test sees just those of its own
        // commands.
        hub.ClearReceived();
    }

    void TearDown() override
    {
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not fail the test.
        std::error_code error;
        fs::remove_all(folder, error);
        CliTest::TearDown();
    }

    std::string Path(const char* name) const { return (folder / name).string(); }

    fs::path folder;
    SVantor_Flash same{};
};

// One diff command line with the exit code it must give: kDone for equal setups, kFailed for
// different ones, kUsage when a setup is missing or unreadable.
struct DiffCase {
    const char* name;
    std::vector<std::string> arguments;
    int code;
    // A line of standard output or error it must hold.
    std::string holds;
};

TEST_F(CliDocumentTest, DiffExitsZeroWhenEqualOneWhenNotAndTwoWhenASetupCannotBeRead)
{
    // Keys print one higher than stored, hence the two additions: a stored 3 gives "key 4 -> key
    // 5", and 14 wraps to "key 15 -> key 1".
    const std::string key_line = "Round button 4: key " + std::to_string(same.haltech.button[3].key + 1) +
        " -> key " + std::to_string((same.haltech.button[3].key + 1) % 15 + 1);
    // Saves what the hub holds now, which is why the row comparing this entry with the hub expects
    // equality.
    ASSERT_EQ(Run({"library", "save", "Spa wet"}).code, kDone);
    const DiffCase cases[] = {
        {"the hub and its own export", {"diff", "hub", Path("same.json")}, kDone, "The setups are the same."},
        {"a library entry and the hub", {"diff", "Spa wet", "hub"}, kDone, "The setups are the same."},
        {"two files one key apart", {"diff", Path("same.json"), Path("other.json")}, kFailed, key_line},
        {"the hub and the other file", {"diff", "hub", Path("other.json")}, kFailed, key_line},
        {"as JSON", {"diff", "--json", "hub", Path("other.json")}, kFailed, "\"equal\": false"},
        {"a name that is no file or entry", {"diff", "hub", "Monza"}, kUsage, "no setup file or library entry"},
        {"a file that is no setup", {"diff", Path("bad.json"), "hub"}, kUsage, "cannot be used"},
        {"one setup only", {"diff", "hub"}, kUsage, "B"},
    };
    for (const DiffCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = Run(c.arguments);
        EXPECT_EQ(run.code, c.code) << run.err;
        // Results and complaints go to different streams; searching both joined spares each row
        // from saying which.
        EXPECT_NE((run.out + run.err).find(c.holds), std::string::npos) << run.out << run.err;
    }
    EXPECT_TRUE(WriteReports(hub).empty()) << "diff sends nothing";
}

TEST_F(CliDocumentTest, ApplySendsOnlyWhatDiffersAndNothingForWhatTheHubHolds)
{
    // The dry run comes first, while the hub still differs from the file: it must list the change
    // and count one report, yet leave the hub as it was for the real apply below.
    const CliRun dry = Run({"apply", "--dry-run", Path("other.json")});
    EXPECT_EQ(dry.code, kDone) << dry.err;
    EXPECT_NE(dry.out.find("Round button 4: key"), std::string::npos) << dry.out;
    EXPECT_NE(dry.err.find("apply would send 1 reports"), std::string::npos) << dry.err;
    EXPECT_TRUE(WriteReports(hub).empty());

    const CliRun applied = Run({"apply", Path("other.json")});
    EXPECT_EQ(applied.code, kDone) << applied.err;
    const std::vector<HidData_t> writes = WriteReports(hub);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].subcommand, item::kKey);
    const std::uint16_t element = writes[0].arg16;
    // Round button 1 is element 13, so button[3], the fourth, is 13 + 3 = 16.
    EXPECT_EQ(element, 16);
    // Looks at the hub's own memory as well, since a report with the right item and element could
    // still carry the wrong key.
    EXPECT_EQ(hub.Image().haltech.button[3].key, (same.haltech.button[3].key + 1) % 15);

    // Without this the report of the first apply would still be counted below.
    hub.ClearReceived();
    const CliRun again = Run({"apply", Path("other.json")});
    EXPECT_EQ(again.code, kDone) << again.err;
    EXPECT_NE(again.err.find("holds this setup already; nothing was sent"), std::string::npos) << again.err;
    EXPECT_TRUE(WriteReports(hub).empty());
}

TEST_F(CliDocumentTest, LibraryKeepsNamedSetupsThatShowAndDelete)
{
    EXPECT_NE(Run({"library", "list"}).err.find("The library is empty"), std::string::npos);
    // The name holds a path on purpose: it must be listed as given, while the loop below checks
    // that the file stays directly in the library folder.
    ASSERT_EQ(Run({"library", "save", "../Spa wet", "--note", "Car 12, driver B"}).code, kDone);
    const CliRun listed = Run({"library", "list"});
    EXPECT_EQ(listed.code, kDone);
    EXPECT_NE(listed.out.find("../Spa wet\t"), std::string::npos) << listed.out;
    EXPECT_NE(listed.out.find("\tCar 12, driver B\n"), std::string::npos) << listed.out;
    for (const LibraryEntry& entry : ListLibrary(SetupLibraryFolder(console.history_folder)))
        EXPECT_EQ(entry.file.parent_path(), SetupLibraryFolder(console.history_folder));

    const CliRun shown = Run({"library", "show", "../Spa wet"});
    ASSERT_EQ(shown.code, kDone) << shown.err;
    // Standard output is parsed whole, so any extra text that breaks the setup format would fail
    // here.
    EXPECT_TRUE(ReadSetup(shown.out, DefaultFlash()).image) << "show prints a setup file";

    // Saving under a name in use adds a second entry and does not replace the first. Deleting by
    // that name is then ambiguous and must be refused.
    ASSERT_EQ(Run({"library", "save", "../Spa wet"}).code, kDone);
    const CliRun two = Run({"library", "delete", "../Spa wet"});
    EXPECT_EQ(two.code, kUsage);
    EXPECT_NE(two.err.find("2 library entries are named ../Spa wet"), std::string::npos) << two.err;
    // Removes one of the two through the library itself, bypassing the command; either would do,
    // as both have the name. The name is then unique and the command accepts it.
    const LibraryEntry first = ListLibrary(SetupLibraryFolder(console.history_folder)).front();
    ASSERT_TRUE(DeleteEntry(first).kind == LibraryProblem::Kind::none);
    EXPECT_EQ(Run({"library", "delete", "../Spa wet"}).code, kDone);
    EXPECT_TRUE(ListLibrary(SetupLibraryFolder(console.history_folder)).empty());
    EXPECT_EQ(Run({"library", "show", "../Spa wet"}).code, kUsage);
    EXPECT_EQ(Run({"library"}).code, kUsage);
}

TEST_F(CliDocumentTest, LibraryRenamesDuplicatesImportsAndExportsEntries)
{
    ASSERT_EQ(Run({"library", "save", "Spa", "--note", "rain tyres"}).code, kDone);
    const fs::path library = SetupLibraryFolder(console.history_folder);
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        int code;
        std::string holds;
        // The library's names afterwards, in the order listed.
        std::vector<std::string> names;
    };
    // The rows run in order on one library, and each starts from the names the row before it left.
    // Importing under "../Spa wet" adds a second entry of that name, so later rows use "other",
    // which is still unique. Rows that fail repeat the previous list, which proves that a refused
    // command changed nothing.
    const Case cases[] = {
        {"rename keeps the note",
         {"library", "rename", "Spa", "Spa wet"},
         kDone,
         "Renamed Spa to Spa wet",
         {"Spa wet"}},
        {"rename to an unsafe name",
         {"library", "rename", "Spa wet", "../Spa wet", "--note", "dry line"},
         kDone,
         "_Spa wet.json)",
         {"../Spa wet"}},
        {"duplicate",
         {"library", "duplicate", "../Spa wet"},
         kDone,
         "as ../Spa wet copy",
         {"../Spa wet", "../Spa wet copy"}},
        {"import under the file's name",
         {"library", "import", Path("other.json")},
         kDone,
         "as other (",
         {"../Spa wet", "../Spa wet copy", "other"}},
        {"import under a name",
         {"library", "import", Path("other.json"), "--name", "../Spa wet"},
         kDone,
         "as ../Spa wet (",
         {"../Spa wet", "../Spa wet", "../Spa wet copy", "other"}},
        {"a file that is no setup is not imported",
         {"library", "import", Path("bad.json"), "--name", "Bad"},
         kFailed,
         "not imported: ",
         {"../Spa wet", "../Spa wet", "../Spa wet copy", "other"}},
        {"export",
         {"library", "export", "other", Path("out.json")},
         kDone,
         "Exported other to ",
         {"../Spa wet", "../Spa wet", "../Spa wet copy", "other"}},
        {"export into a folder that does not exist",
         {"library", "export", "other", Path("none/out.json")},
         kFailed,
         "not exported: the folder of ",
         {"../Spa wet", "../Spa wet", "../Spa wet copy", "other"}},
        {"no such entry",
         {"library", "duplicate", "Monza"},
         kUsage,
         "no setup file or library entry is named Monza",
         {"../Spa wet", "../Spa wet", "../Spa wet copy", "other"}},
        {"rename without a new name",
         {"library", "rename", "other"},
         kUsage,
         "NEW",
         {"../Spa wet", "../Spa wet", "../Spa wet copy", "other"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = Run(c.arguments);
        EXPECT_EQ(run.code, c.code) << run.err;
        EXPECT_NE((run.out + run.err).find(c.holds), std::string::npos) << run.out << run.err;
        std::vector<std::string> names;
        for (const LibraryEntry& entry : ListLibrary(library))
            names.push_back(entry.name);
        EXPECT_EQ(names, c.names);
    }
    // The note was set by the second rename, before the duplication, so finding it on the copy
    // shows that duplicating carries the note along.
    EXPECT_EQ(EntriesNamed(library, "../Spa wet copy").at(0).note, "dry line");
    const SetupRead exported = LoadSetupFile(folder / "out.json", DefaultFlash());
    ASSERT_TRUE(exported.image) << exported.error;
    // The key of other.json has survived the import into the library and the export out of it.
    EXPECT_EQ(exported.image->haltech.button[3].key, (same.haltech.button[3].key + 1) % 15);
    // The failed export must not have created the folder it lacked.
    EXPECT_FALSE(fs::exists(folder / "none"));
    EXPECT_TRUE(WriteReports(hub).empty()) << "the library's operations send nothing";
}

TEST_F(CliDocumentTest, ANameTwoEntriesShareIsRefusedListingThemAndTheirFilePicksOne)
{
    // The two entries share a name but differ in content and note, so the refusal has to show both
    // "rain tyres" and "no note".
    ASSERT_EQ(Run({"library", "save", "Spa", "--note", "rain tyres"}).code, kDone);
    ASSERT_EQ(Run({"library", "import", Path("other.json"), "--name", "Spa"}).code, kDone);
    const fs::path library = SetupLibraryFolder(console.history_folder);
    const std::vector<LibraryEntry> two = EntriesNamed(library, "Spa");
    ASSERT_EQ(two.size(), 2u);
    // The first list spells out its type because the loop deduces the element type from it; the
    // bare braces after it give none.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"library", "rename", "Spa", "Spa wet"},
          {"library", "duplicate", "Spa"},
          {"library", "export", "Spa", Path("out.json")},
          {"library", "show", "Spa"},
          {"diff", "Spa", "hub"}}) {
        SCOPED_TRACE(arguments[1]);
        const CliRun run = Run(arguments);
        EXPECT_EQ(run.code, kUsage);
        EXPECT_NE(run.err.find("2 library entries are named Spa; give the file of the one meant instead:"),
                  std::string::npos)
            << run.err;
        EXPECT_NE(run.err.find("saved " + two[0].saved + ", hub "), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("note \"rain tyres\""), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("no note"), std::string::npos) << run.err;
        for (const LibraryEntry& entry : two)
            EXPECT_NE(run.err.find(entry.file.string()), std::string::npos) << run.err;
    }
    // The listing must still equal the two entries found before the loop, and below, no export
    // file may exist.
    EXPECT_EQ(ListLibrary(library), two) << "nothing acted on either";
    EXPECT_FALSE(fs::exists(folder / "out.json"));

    // A file's path stands in for the name and picks exactly one entry: afterwards one is still
    // Spa and the other is Spa wet.
    const CliRun renamed = Run({"library", "rename", two[1].file.string(), "Spa wet"});
    EXPECT_EQ(renamed.code, kDone) << renamed.err;
    EXPECT_EQ(EntriesNamed(library, "Spa").size(), 1u);
    EXPECT_EQ(EntriesNamed(library, "Spa wet").size(), 1u);
}

TEST_F(CliDocumentTest, SetOwnerSendsTheNameCutAndRefusesControlCharacters)
{
    // 48 letters and one character of three UTF-8 bytes, 51 bytes in all. The cut must drop that
    // character whole: a leftover first byte after the letters would fail both the message, where
    // the line ends right after them, and the name stored in the hub.
    const std::string long_name = std::string(48, 'x') + "\xE4\xB8\xAD";
    const CliRun set = Run({"set", "owner", long_name});
    ASSERT_EQ(set.code, kDone) << set.err;
    EXPECT_NE(set.err.find("owner = " + std::string(48, 'x') + "\n"), std::string::npos) << set.err;
    std::vector<HidData_t> writes = WriteReports(hub);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].subcommand, item::kUserName);
    EXPECT_EQ(std::string(hub.Image().factory.user_name), std::string(48, 'x'));

    hub.ClearReceived();
    // A line break inside the name gets the whole command refused before any write; it is not
    // stripped or cut off like excess length.
    const CliRun refused = Run({"set", "owner", "Team\nBlue"});
    EXPECT_EQ(refused.code, kFailed);
    EXPECT_NE(refused.err.find("control characters"), std::string::npos) << refused.err;
    EXPECT_TRUE(WriteReports(hub).empty());
}

}  // namespace
