// A setup open as a document, with no hub behind it: its edits change its own image
// through the same records, send nothing, and undo and redo play them back; Save writes it
// back where it came from, or says why it could not.
#include "core/setup/setup_document.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <string>

#include "core/setup/setup_library.h"
#include "core/setup/setup_store.h"

#include "core/image/element.h"
#include "tests/core/setup/setup_test_image.h"

namespace {

TEST(SetupDocument, EditsChangeItsImageAloneAndUndoRestoresIt)
{
    const SVantor_Flash setup = FullSetup();
    CSetupDocument document(setup, {SetupOrigin::Kind::file, "spa-wet.json"});
    CEdits& edits = document.Edits();
    std::vector<EditRecord> records;
    // The recorder is set before the first edit, so the list holds the whole history needed to
    // play the edits back.
    edits.SetRecorder([&](const EditRecord& record) { records.push_back(record); });

    ASSERT_TRUE(edits.SetKey(kFirstButton + 2, 0, 1));
    ASSERT_TRUE(edits.SetLedColour(kFirstExtraLed, 0, {120, 100, 50}));
    edits.SetBrightness(Brightness::button_leds, 9);
    ASSERT_TRUE(edits.SetOwnerName("Driver B").record);
    // Setting the RPM value and then sending it count as one edit: five records are expected
    // below, one for each of key, LED colour, brightness, owner and RPM map.
    edits.SetRpmValue({0, 0, 1, 2}, 30);
    edits.SendRpm(true);
    edits.WaitForSends();

    EXPECT_EQ(document.Image().haltech.button[2].key, 1);
    // A copy: the packed hue may sit at an odd address.
    const std::uint16_t hue = document.Image().haltech.extra_led[0].hue;
    EXPECT_EQ(hue, 120);
    EXPECT_EQ(document.Image().button_brightness, 9);
    EXPECT_STREQ(document.Image().factory.user_name, "Driver B");
    // Checks just that the map changed; the colours the edit arrives at are not compared.
    EXPECT_NE(std::memcmp(document.Image().rpm_map, setup.rpm_map, sizeof setup.rpm_map), 0);
    // Nothing went anywhere, so nothing waits for a hub either.
    EXPECT_FALSE(edits.Link().opened);
    EXPECT_TRUE(edits.Pending().List().empty());
    EXPECT_EQ(records.size(), 5u);

    // Newest first, so each record is undone on the image it left behind. Redo below runs oldest
    // first for the same reason.
    for (auto record = records.rbegin(); record != records.rend(); ++record)
        edits.Undo(*record);
    // Compares the whole image byte by byte, so an undo that leaves any byte changed shows up,
    // even in a field no line above looks at.
    EXPECT_EQ(std::memcmp(&document.Image(), &setup, sizeof setup), 0);
    for (const EditRecord& record : records)
        edits.Redo(record);
    EXPECT_EQ(document.Image().haltech.button[2].key, 1);
    EXPECT_TRUE(edits.Pending().List().empty());
    EXPECT_EQ(document.Origin().file, "spa-wet.json");
}

namespace fs = std::filesystem;

// Gives each test an empty folder of its own and removes it afterwards.
class SetupDocumentSave : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps runs at the same time apart, the test's name keeps the tests of one
        // run apart.
        folder = fs::temp_directory_path() /
            ("vantor-document-test-" + std::to_string(getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier process with the same id may have left files here, and they would upset the
        // count of files made after a save.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        // With an error code to fill, remove_all reports a failed removal there instead of
        // throwing, so tidying up does not fail a test.
        std::error_code error;
        fs::remove_all(folder, error);
    }

    // Binary mode gives the bytes as they are on disk. A file that cannot be opened gives an empty
    // string.
    static std::string TextOf(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path folder;
};

// Each case makes its file, opens the setup as a document from it, edits and saves. A refused save
// must leave both the file and the unsaved state alone; one that succeeds is read back from disk.
TEST_F(SetupDocumentSave, WritesTheDocumentBackOrSaysWhyAndStaysUnsaved)
{
    const SVantor_Flash setup = FullSetup();
    struct Case {
        const char* name;
        SetupOrigin::Kind kind;
        // Makes the file the document came from; returns it.
        std::function<fs::path(const fs::path& folder)> made;
        DocumentSaveProblem::Kind want;
        // What the system says, for a write that fails.
        std::string system;
    };
    // Used for the history case too: there the file can be written just as well, so the refusal
    // can come only from the kind of origin.
    const auto file = [&](const fs::path& at) {
        const fs::path path = at / "spa-wet.json";
        fs::create_directories(at);
        EXPECT_TRUE(SaveSetupFile(path, SetupText(setup, 0x0400, "2027-01-03T11:48:10Z")));
        return path;
    };
    // If the library save fails, value_or yields a default entry instead of reading an empty
    // optional. The path is returned by value, so it outlives the temporary entry it is taken
    // from.
    const auto entry = [&](const fs::path& at) {
        return SaveToLibrary(at / "library", {"Spa wet", "Car 12", 0x2A01}, setup, 0x0400, "2027-01-03T11:48:10Z")
            .entry.value_or(LibraryEntry{})
            .file;
    };
    const Case cases[] = {
        {"a file", SetupOrigin::Kind::file, file, DocumentSaveProblem::Kind::none, {}},
        {"a library entry", SetupOrigin::Kind::library, entry, DocumentSaveProblem::Kind::none, {}},
        {"a history entry", SetupOrigin::Kind::history, file, DocumentSaveProblem::Kind::read_only, {}},
        // A folder in the file's place: the temporary file cannot be renamed over it.
        {"a folder where the file was", SetupOrigin::Kind::file,
         [](const fs::path& at) {
             fs::create_directories(at / "spa-wet.json");
             return at / "spa-wet.json";
         },
         DocumentSaveProblem::Kind::not_written, "Is a directory"},
        {"a file where the folder was", SetupOrigin::Kind::file,
         [](const fs::path& at) {
             fs::create_directories(at);
             // The stream is a temporary, closed at the end of the statement, so the plain file is
             // on disk before the save tries to go through it.
             std::ofstream(at / "setups") << "not a folder";
             return at / "setups" / "spa-wet.json";
         },
         DocumentSaveProblem::Kind::not_written, "Not a directory"},
        {"a library entry deleted since",
         SetupOrigin::Kind::library,
         [&](const fs::path& at) {
             // Saved first and then removed, so the path once named a real entry. For a library
             // origin the loss is reported as entry_gone instead of the entry being written anew.
             const fs::path path = entry(at);
             fs::remove(path);
             return path;
         },
         DocumentSaveProblem::Kind::entry_gone,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case's name serves as its folder, so names must be unique and valid in a path. It
        // also keeps the files of one case out of the count made in another.
        const fs::path at = folder / c.name;
        const fs::path path = c.made(at);
        // Only a regular file has text to compare later; the path may also be a folder or name
        // nothing.
        const std::string before = fs::is_regular_file(path) ? TextOf(path) : std::string();
        CSetupDocument document(setup, {c.kind, path});
        EXPECT_FALSE(document.Unsaved());
        EXPECT_EQ(document.CanSave(), c.kind != SetupOrigin::Kind::history);

        // The full setup has mode 1, so 0 is a real change and makes the document unsaved.
        document.Edits().SetKeypadMode(0);
        ASSERT_TRUE(document.Edits().SetOwnerName("Driver B").record);
        EXPECT_TRUE(document.Unsaved());
        const DocumentSaveProblem problem = document.Save(0x0400, "2027-01-04T09:00:00Z");
        EXPECT_EQ(problem.kind, c.want);
        if (c.want != DocumentSaveProblem::Kind::none) {
            EXPECT_EQ(problem.file, path);
#ifdef _WIN32
            // Windows has words of its own for the same failures; what matters is that some
            // reach the user.
            EXPECT_EQ(problem.system.empty(), c.system.empty()) << problem.system;
#else
            EXPECT_EQ(problem.system, c.system);
#endif
            EXPECT_TRUE(document.Unsaved()) << "nothing was written";
            if (fs::is_regular_file(path)) {
                EXPECT_TRUE(TextOf(path) == before) << "the file holds what it held";
            }
            // The checks below need a file that was written.
            continue;
        }
        EXPECT_FALSE(document.Unsaved());
        const SetupRead read = LoadSetupFile(path, DefaultFlash());
        ASSERT_TRUE(read.image);
        EXPECT_EQ(read.image->haltech.hmode, 0);
        EXPECT_STREQ(read.image->factory.user_name, "Driver B");
        // Counts what stands in the file's folder: the case's own folder, or the library's for an
        // entry. Just the saved file may be there.
        EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator{}), 1)
            << "no temporary file is left beside it";
        if (c.kind == SetupOrigin::Kind::library) {
            // Save is given neither name, note nor hub, and the document knows only the entry's
            // path, so these three have to be carried over from the entry on disk.
            const std::vector<LibraryEntry> entries = ListLibrary(path.parent_path());
            ASSERT_EQ(entries.size(), 1u);
            EXPECT_EQ(entries[0].name, "Spa wet");
            EXPECT_EQ(entries[0].note, "Car 12");
            EXPECT_EQ(entries[0].hub, 0x2A01);
            EXPECT_EQ(entries[0].file, path);
        }
        // An edit taken back to what was saved leaves nothing unsaved.
        document.Edits().SetKeypadMode(1);
        EXPECT_TRUE(document.Unsaved());
        // 0 is what the save wrote, while the setup was opened with 1: Unsaved compares with the
        // last saved image, not with the opened one, and does not count edits.
        document.Edits().SetKeypadMode(0);
        EXPECT_FALSE(document.Unsaved());
    }
}

// Update replaces the image from outside the edits, and Unsaved has to follow the content: handing
// back the original setup makes the document saved again without a Save.
TEST(SetupDocument, UpdateTakesTheScreensCopyAsTheDocument)
{
    const SVantor_Flash setup = FullSetup();
    CSetupDocument document(setup, {SetupOrigin::Kind::file, "spa-wet.json"});
    SVantor_Flash shown = setup;
    // The full setup has 5007 in this row, so 5200 makes the two images differ.
    shown.rpm_interval[4] = 5200;
    document.Update(shown);
    EXPECT_EQ(document.Image().rpm_interval[4], 5200);
    EXPECT_TRUE(document.Unsaved());
    document.Update(setup);
    EXPECT_FALSE(document.Unsaved());
}

}  // namespace
