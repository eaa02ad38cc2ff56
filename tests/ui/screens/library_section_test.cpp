// The library section of the lock panel on the normal simulated hub: Save as keeps the
// setup the studio shows under a name and a note and sends nothing, two entries may share
// a name, Open makes an entry the setup document (whose edits send nothing), a damaged
// entry or no choice is refused, deletes are put back the last first, Rename, Duplicate,
// Import and Export leave entries and files that load, Compare lists what an entry would
// change on the hub or on another entry, and Apply sends only that and says how it ended.
#include "ui/screens/library_section.h"

#include <QListWidget>
#include <QTemporaryDir>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/device/command_items.h"
#include "core/setup/setup_file.h"
#include "core/setup/setup_store.h"
#include "tests/ui/screens/screen_fixture.h"
#include "ui/screens/lock_panel.h"

namespace {

// Works the section through its real buttons and real files in a temporary folder. Where the
// section would ask the user something, a lambda answers from a member of this class, so a test
// sets that member first and clicks afterwards. The buttons are l[1] Open, l[3] Save as, l[5]
// Delete, l[7] Undo delete, l[10] Compare, l[12] Apply, l[14] Rename, l[16] Duplicate, l[18]
// Import and l[20] Export.
class LibrarySectionTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A fatal failure here keeps the test body from running, so no test works on a folder that
        // could not be made.
        ASSERT_TRUE(folder.isValid());
        panel = std::make_unique<Clock_panel>(flash, edits);
        library().folder = std::filesystem::path(folder.path().toStdString()) / "library";
        // Reads flash at the time of the call, so a test decides what is saved by changing flash
        // just before SaveAs. The hub number is the one that saved entries are later checked for.
        library().shown = [] {
            return Clibrary_section::Shown{.image = flash, .release = vantor.rev, .hub = 0x2A01};
        };
        // Keeps the label the question started from and answers with the test's own. An empty
        // answer stands for a cancelled question.
        library().ask_label = [this](const QString&, const LibraryLabel& start) {
            asked_from = start;
            return label;
        };
        library().ask_import_path = [this](const QString&) { return import_path; };
        library().ask_export_path = [this](const QString&, const QString& name) {
            offered_name = name;
            return export_path;
        };
        library().ask_compare_path = [this](const QString&) { return compare_path; };
        library().ask_compare = [this] { return compare_with; };
        panel->parent = base.get();
        panel->Set();
        panel->base->show();
        // Takes over the opened document so that a test can look into it. While document is still
        // null, nothing has been opened.
        library().open = [this](std::unique_ptr<CSetupDocument> opened, const QString& name) {
            document = std::move(opened);
            document_name = name;
            return true;
        };
    }

    void TearDown() override
    {
        // The panel goes before the fixture's own teardown, because its parent is the fixture's
        // base widget.
        panel.reset();
        ScreenTest::TearDown();
    }

    Clibrary_section& library() { return panel->library; }
    // Runs the event loop until the Apply is over and its result shown.
    void FinishApply()
    {
        // Waits in steps of a millisecond, which lets the transfer's events run, and gives up
        // after 10,000 steps so that a stuck transfer fails instead of hanging. The assertion
        // leaves just this helper; the calling test goes on.
        for (int spins = 0; spins < 10000 && panel->setup.Loading(); ++spins)
            QTest::qWait(1);
        ASSERT_FALSE(panel->setup.Loading());
    }
    // What the setup section says, as opposed to Said(), which is the library section's message.
    // Both turn line breaks into spaces, so the expected texts don't depend on where a message
    // wraps.
    std::string SetupSaid()
    {
        return panel->setup.Message().replace(QLatin1Char('\n'), QLatin1Char(' ')).toStdString();
    }
    std::string Said() { return library().Message().replace(QLatin1Char('\n'), QLatin1Char(' ')).toStdString(); }
    void SaveAs(const std::string& name, const std::string& note = {})
    {
        // The label stays set after the click, so a test that wants a cancelled question later has
        // to reset it. It carries no hub: the number in the entry comes from what the studio
        // shows.
        label = LibraryLabel{.name = name, .note = note, .hub = std::nullopt};
        Click(library().l[3]);
    }
    void Choose(int row) { library().entries->setCurrentRow(row); }
    // Compare with `with`, asked under its button.
    void Compare(Clibrary_section::CompareWith with)
    {
        // Has to be set before the click, as the question is answered while the click is handled.
        compare_with = with;
        Click(library().l[10]);
    }
    // The first line is the title naming the two sides, so a comparison with one difference gives
    // two lines. Equal setups give the title and "No differences".
    std::vector<std::string> Differences()
    {
        std::vector<std::string> lines;
        for (int row = 0; row < library().differences->count(); ++row)
            lines.push_back(library().differences->item(row)->text().toStdString());
        return lines;
    }
    std::string Path(const char* name) const { return folder.filePath(QString::fromUtf8(name)).toStdString(); }
    std::string Row(int row) { return library().entries->item(row)->text().toStdString(); }

    QTemporaryDir folder;
    std::unique_ptr<Clock_panel> panel;
    std::optional<LibraryLabel> label;
    std::optional<LibraryLabel> asked_from;
    QString import_path;
    QString export_path;
    QString offered_name;
    QString compare_path;
    Clibrary_section::CompareWith compare_with = Clibrary_section::CompareWith::hub;
    std::unique_ptr<CSetupDocument> document;
    QString document_name;
};

TEST_F(LibrarySectionTest, SaveAsKeepsTheShownSetupUnderItsNameAndSendsNothing)
{
    flash.rpm_interval[4] = 5200;
    SaveAs("Spa wet", "Car 12, driver B");
    ASSERT_EQ(library().Entries().size(), 1U);
    const LibraryEntry& entry = library().Entries()[0];
    EXPECT_EQ(entry.name, "Spa wet");
    EXPECT_EQ(entry.note, "Car 12, driver B");
    EXPECT_EQ(entry.hub, 0x2A01);
    EXPECT_EQ(Said(), "Saved in the library as Spa wet");
    // The name on the first line, the note after the date on the second.
    EXPECT_TRUE(Row(0).starts_with("Spa wet\n")) << Row(0);
    EXPECT_TRUE(Row(0).ends_with(" - Car 12, driver B")) << Row(0);
    // Loading is handed a fresh image instead of flash, so the 5200 checked below must have come
    // out of the file.
    const SetupRead read = LoadLibraryEntry(entry, SVantor_Flash{});
    ASSERT_TRUE(read.image);
    EXPECT_EQ(read.image->rpm_interval[4], 5200);
    EXPECT_TRUE(Writes().empty());
}

TEST_F(LibrarySectionTest, ThePanelShownAgainListsEntriesKeptMeanwhile)
{
    SaveAs("Spa wet");
    panel->base->hide();
    // As vantorctl library save keeps one while the studio runs.
    ASSERT_TRUE(SaveToLibrary(library().folder, {"Monza", "", std::nullopt}, flash, vantor.rev, "").entry);
    // The new entry is not noticed while the panel is hidden; showing the panel is what reads the
    // folder again.
    EXPECT_EQ(library().Entries().size(), 1U);
    panel->base->show();
    ASSERT_EQ(library().Entries().size(), 2U);
    EXPECT_EQ(library().entries->count(), 2);
    // Monza was saved second and yet comes first, so rows don't follow the order of saving.
    EXPECT_EQ(library().Entries()[0].name, "Monza");
}

TEST_F(LibrarySectionTest, TwoEntriesShareANameAndACancelledSaveKeepsNothing)
{
    SaveAs("Spa wet");
    SaveAs("Spa wet");
    EXPECT_EQ(library().Entries().size(), 2U);
    // Entries are told apart by their files, so a second save under the same name must not
    // overwrite the first.
    EXPECT_NE(library().Entries()[0].file, library().Entries()[1].file);
    label.reset();
    Click(library().l[3]);
    EXPECT_EQ(library().Entries().size(), 2U);
}

TEST_F(LibrarySectionTest, OpenMakesTheEntryTheDocumentWhoseEditsSendNothing)
{
    flash.rpm_interval[4] = 5200;
    SaveAs("Spa wet");
    // Flash now differs from the saved entry, which shows that the document holds the entry's 5200
    // and that opening it leaves the 5300 in flash alone.
    flash.rpm_interval[4] = 5300;
    Choose(0);
    Click(library().l[1]);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document_name, QStringLiteral("Spa wet"));
    EXPECT_EQ(document->Origin().kind, SetupOrigin::Kind::library);
    EXPECT_EQ(document->Image().rpm_interval[4], 5200);
    EXPECT_EQ(Said(), "Opened Spa wet");
    document->Edits().SetKeypadMode(1);
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(flash.rpm_interval[4], 5300);
}

TEST_F(LibrarySectionTest, OpenRefusesNoChoiceAndADamagedEntry)
{
    Click(library().l[1]);
    EXPECT_EQ(Said(), "Not opened: choose an entry first.");
    SaveAs("Spa wet");
    // A copy of the path, since the list it comes from is read again further down.
    const std::filesystem::path file = library().Entries()[0].file;
    std::string text;
    {
        std::ifstream in(file);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Still an entry by its name, but without the RPM thresholds.
    const auto at = text.find("\"thresholds\"");
    // Must stop the test here: replace() throws when given a position past the end of the text.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::strlen("\"thresholds\""), "\"limits\"");
    // The temporary stream is closed at the end of this statement, so the whole text is on disk
    // before ShowEntries reads it.
    std::ofstream(file, std::ios::trunc) << text;
    library().ShowEntries();
    Choose(0);
    Click(library().l[1]);
    EXPECT_EQ(document, nullptr);
    EXPECT_TRUE(Said().starts_with("Not opened: ")) << Said();
}

TEST_F(LibrarySectionTest, DeletesArePutBackTheLastFirst)
{
    flash.rpm_interval[4] = 5200;
    SaveAs("Dry");
    flash.rpm_interval[4] = 5400;
    SaveAs("Wet");
    ASSERT_EQ(library().Entries().size(), 2U);
    // Undo is open just while there is a delete to put back: disabled here, enabled after the
    // deletes, and disabled again once both entries are back.
    EXPECT_FALSE(library().l[7]->isEnabled());
    Choose(1);
    Click(library().l[5]);
    EXPECT_EQ(Said(), "Deleted Wet; Undo delete puts it back");
    // With Wet gone, Dry is the one row left, at 0. The deletes were Wet then Dry, so the first
    // undo must bring back Dry and the second Wet.
    Choose(0);
    Click(library().l[5]);
    EXPECT_TRUE(library().Entries().empty());
    ASSERT_TRUE(library().l[7]->isEnabled());

    Click(library().l[7]);
    EXPECT_EQ(Said(), "Put Dry back in the library");
    ASSERT_EQ(library().Entries().size(), 1U);
    EXPECT_EQ(library().Entries()[0].name, "Dry");
    Click(library().l[7]);
    ASSERT_EQ(library().Entries().size(), 2U);
    // Reading the 5400 back shows that the undo restored the setup itself and not just the entry's
    // name.
    const SetupRead wet = LoadLibraryEntry(library().Entries()[1], SVantor_Flash{});
    ASSERT_TRUE(wet.image);
    EXPECT_EQ(wet.image->rpm_interval[4], 5400);
    EXPECT_FALSE(library().l[7]->isEnabled());
}

TEST_F(LibrarySectionTest, CompareListsWhatAnEntryChangesAndApplySendsOnlyThat)
{
    const std::uint16_t held = flash.rpm_interval[4];
    const auto wanted = static_cast<std::uint16_t>(held + 200);
    flash.rpm_interval[4] = wanted;
    SaveAs("Spa wet");
    // Puts the hub's value back after the save, so threshold 5 is the one place where entry and
    // hub differ. The line then reads from the held value to the wanted one, what the hub has
    // first and what the entry would make of it second.
    flash.rpm_interval[4] = held;
    Choose(0);
    Compare(Clibrary_section::CompareWith::hub);
    EXPECT_EQ(
        Differences(),
        (std::vector<std::string>{"Spa wet -> the hub",
                                  "Threshold 5: " + std::to_string(held) + " -> " + std::to_string(wanted)}));
    EXPECT_EQ(Said(), "Differences from the hub: 1");
    EXPECT_TRUE(Writes().empty());

    Click(library().l[12]);
    EXPECT_EQ(Said(), "Applying Spa wet...");
    // The first Apply is still running when its click returns, so this second one must be refused
    // rather than queued or mixed into it.
    Click(library().l[12]);
    EXPECT_EQ(Said(), "Spa wet: Not applied: a setup is being sent to the hub.");
    FinishApply();
    // Stops an empty list from passing, since the loop below would then check nothing.
    ASSERT_FALSE(Writes().empty());
    for (const HidData_t& write : Writes())
        EXPECT_EQ(write.subcommand, item::kRpmInterval);
    EXPECT_EQ(hub.Image().rpm_interval[4], wanted);
    EXPECT_EQ(SetupSaid(), "Setup loaded: the hub holds all of it.");
    EXPECT_EQ(Said(), "Spa wet: 1 setting sent and read back; the hub holds it.");
}

TEST_F(LibrarySectionTest, AnEntryTheHubHoldsComparesEqualAndApplySendsNothing)
{
    SaveAs("As the hub is");
    Choose(0);
    Compare(Clibrary_section::CompareWith::hub);
    EXPECT_EQ(Differences(), (std::vector<std::string>{"As the hub is -> the hub", "No differences"}));
    EXPECT_EQ(Said(), "The hub holds this setup already.");
    Click(library().l[12]);
    // No transfer was started, so there is nothing to wait for and both messages are there as soon
    // as the click returns.
    EXPECT_FALSE(panel->setup.Loading());
    EXPECT_EQ(SetupSaid(), "The hub holds this setup already: nothing was sent.");
    EXPECT_EQ(Said(), "As the hub is: The hub holds this setup already: nothing was sent.");
    EXPECT_TRUE(Writes().empty());
}

TEST_F(LibrarySectionTest, AnApplyTheHubLeftPartWaySaysWhereItStopped)
{
    flash.rpm_interval[4] = static_cast<std::uint16_t>(flash.rpm_interval[4] + 200);
    flash.rpm_interval[5] = static_cast<std::uint16_t>(flash.rpm_interval[5] + 200);
    SaveAs("Spa wet");
    // Brings the studio's copy back to what the hub holds, so that the entry differs from it in
    // both thresholds and Apply has something to send.
    flash = hub.Image();
    Choose(0);
    // The simulated hub goes away when the threshold write reaches it. This is set after the save
    // and before Apply, so the loss falls in the middle of the transfer.
    hub.Change([](SimConfig& config) { config.unplug_at_command = SimCode(kWrite, item::kRpmInterval); });
    Click(library().l[12]);
    FinishApply();
    EXPECT_TRUE(Said().starts_with("Spa wet: Loading stopped: the hub went away after ")) << Said();
}

TEST_F(LibrarySectionTest, TwoEntriesCompareOneAgainstTheOtherClickedInTheList)
{
    const std::uint16_t held = flash.rpm_interval[4];
    SaveAs("Dry");
    flash.rpm_interval[4] = static_cast<std::uint16_t>(held + 200);
    // The remainder keeps the key within 0 to 14 and still changes it: 3 becomes 4, and 14 wraps
    // round to 0.
    flash.haltech.button[2].key = static_cast<std::uint8_t>((flash.haltech.button[2].key + 1) % 15);
    SaveAs("Wet");
    ASSERT_EQ(library().Entries()[1].name, "Wet");
    Choose(1);
    // Comparing with an entry takes two steps: the button makes the section wait for a choice, and
    // the next click in the list gives the other side.
    Compare(Clibrary_section::CompareWith::entry);
    EXPECT_EQ(Said(), "Click the entry to compare Wet with.");
    const std::vector<std::string> before = Differences();
    library().OnEntryClicked(0);
    const std::vector<std::string> lines = Differences();
    ASSERT_EQ(lines.size(), 3U) << "the title, the button and the threshold";
    EXPECT_EQ(lines[0], "Wet -> Dry");
    // The entry compared with gives the first value and the chosen entry the second, the same
    // direction as in a comparison with the hub. Dry holds the old threshold and Wet the raised
    // one.
    EXPECT_EQ(lines.back(), "Threshold 5: " + std::to_string(held) + " -> " + std::to_string(held + 200));
    EXPECT_EQ(Said(), "Differences between the entries: 2");
    // The next click is an ordinary choice again.
    library().OnEntryClicked(1);
    EXPECT_EQ(Differences(), lines);

    Compare(Clibrary_section::CompareWith::entry);
    // Clicking the chosen entry itself is allowed, and compares it with itself.
    library().OnEntryClicked(1);
    EXPECT_EQ(Differences(), (std::vector<std::string>{"Wet -> Wet", "No differences"}));
    EXPECT_EQ(Said(), "The two entries hold the same setup.");
    EXPECT_TRUE(Writes().empty());
}

TEST_F(LibrarySectionTest, ASetupFileAndAHistoryEntryCompareWithTheHub)
{
    SVantor_Flash other = flash;
    other.rpm_interval[4] = static_cast<std::uint16_t>(flash.rpm_interval[4] + 200);
    ASSERT_TRUE(SaveSetupFile(Path("monza.json"), SetupText(other, vantor.rev, "")));
    compare_path = QString::fromStdString(Path("monza.json"));
    Compare(Clibrary_section::CompareWith::file);
    ASSERT_EQ(Differences().size(), 2U);
    EXPECT_EQ(Differences()[0], "monza.json -> the hub");
    // Valid JSON, but no setup, so the refusal comes from checking the content and not from
    // parsing.
    ASSERT_TRUE(SaveSetupFile(Path("bad.json"), "{}"));
    compare_path = QString::fromStdString(Path("bad.json"));
    Compare(Clibrary_section::CompareWith::file);
    EXPECT_TRUE(Said().starts_with("Not compared: ")) << Said();

    // The history's Compare, beside its Restore, lists into the same place.
    const std::vector<HistoryEntry> history = {
        HistoryEntry{.when = {}, .cause = HistoryCause::read, .differences = 1, .file = Path("monza.json")}};
    // Stands in for the kept history with one entry whose file is monza.json, so the comparison
    // finds the same single difference as the file did. ShowHistory must run before the click so
    // that the list has the entry to compare.
    panel->setup.history = [&] { return history; };
    panel->setup.ShowHistory();
    Click(panel->setup.l[17]);
    ASSERT_EQ(Differences().size(), 2U);
    EXPECT_TRUE(Differences()[0].starts_with("History ")) << Differences()[0];
    EXPECT_TRUE(Differences()[0].ends_with(" -> the hub")) << Differences()[0];
    EXPECT_EQ(Said(), "Differences from the hub: 1");
    EXPECT_TRUE(Writes().empty());
}

TEST_F(LibrarySectionTest, RenameAsksFromTheEntryAndKeepsItsSetup)
{
    flash.rpm_interval[4] = 5200;
    SaveAs("Spa", "old note");
    Choose(0);
    // The new name has a slash, which a file name can't hold: the entry keeps it as typed, while
    // its file becomes "Spa wet_dry.json". The label has no hub, and the entry must still keep the
    // number it was saved with.
    label = LibraryLabel{.name = "Spa wet/dry", .note = "rain tyres", .hub = std::nullopt};
    Click(library().l[14]);
    ASSERT_TRUE(asked_from);
    EXPECT_EQ(asked_from->name, "Spa");
    EXPECT_EQ(asked_from->note, "old note");
    ASSERT_EQ(library().Entries().size(), 1U);
    const LibraryEntry& renamed = library().Entries()[0];
    EXPECT_EQ(renamed.name, "Spa wet/dry");
    EXPECT_EQ(renamed.note, "rain tyres");
    EXPECT_EQ(renamed.hub, 0x2A01);
    EXPECT_EQ(renamed.file.filename(), "Spa wet_dry.json");
    EXPECT_EQ(Said(), "Renamed Spa to Spa wet/dry");
    EXPECT_EQ(LoadLibraryEntry(renamed, SVantor_Flash{}).image->rpm_interval[4], 5200);

    label.reset();
    Click(library().l[14]);
    EXPECT_EQ(library().Entries()[0], renamed) << "a cancelled rename changes nothing";
    EXPECT_TRUE(Writes().empty());
}

TEST_F(LibrarySectionTest, DuplicateKeepsACopyNamedAsOne)
{
    SaveAs("Spa", "a note");
    Choose(0);
    Click(library().l[16]);
    ASSERT_EQ(library().Entries().size(), 2U);
    EXPECT_EQ(library().Entries()[1].name, "Spa copy");
    EXPECT_EQ(library().Entries()[1].note, "a note");
    // Later buttons act on the chosen row, so after a Duplicate they work on the copy and not on
    // the original.
    EXPECT_EQ(library().entries->currentRow(), 1) << "the copy is chosen";
    EXPECT_EQ(Said(), "Kept a copy as Spa copy");
}

TEST_F(LibrarySectionTest, ImportTakesACheckedFileAndRefusesABadOneWithWhy)
{
    SVantor_Flash other = flash;
    other.rpm_interval[4] = 5200;
    ASSERT_TRUE(SaveSetupFile(Path("Monza dry.json"), SetupText(other, vantor.rev, "")));
    ASSERT_TRUE(SaveSetupFile(Path("bad.json"), "{\"format\": \"vantor-studio-setup\"}"));
    struct Case {
        const char* file;
        std::size_t entries;
        const char* said;
    };
    // The refused files come first, so the count of 0 shows that they left nothing behind before
    // the good file brings it to 1. The reason after "Not imported: " is left open.
    const Case cases[] = {
        {"bad.json", 0, "Not imported: "},
        {"no such file.json", 0, "Not imported: "},
        {"Monza dry.json", 1, "Imported "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        import_path = QString::fromStdString(Path(c.file));
        Click(library().l[18]);
        EXPECT_EQ(library().Entries().size(), c.entries);
        EXPECT_TRUE(Said().starts_with(c.said)) << Said();
    }
    // An imported entry is named after its file, without the ending.
    EXPECT_EQ(library().Entries()[0].name, "Monza dry");
    EXPECT_EQ(LoadLibraryEntry(library().Entries()[0], SVantor_Flash{}).image->rpm_interval[4], 5200);
    // An empty path stands for a cancelled file question, which must add no entry.
    import_path.clear();
    Click(library().l[18]);
    EXPECT_EQ(library().Entries().size(), 1U);
}

TEST_F(LibrarySectionTest, ExportOffersTheNameMadeSafeAndSaysWhyAWriteFailed)
{
    flash.rpm_interval[4] = 5200;
    SaveAs("Spa: wet");
    Choose(0);
    // The folder doesn't exist, and Export must report that instead of making it.
    export_path = QString::fromStdString(Path("no folder/spa.json"));
    Click(library().l[20]);
    // Only the file name offered is changed, the colon becoming an underscore; the entry is still
    // called "Spa: wet" in the message further down.
    EXPECT_EQ(offered_name, QStringLiteral("Spa_ wet.json"));
    // A path too long for the line is broken inside it.
    EXPECT_TRUE(Said().starts_with("Not exported: the folder of /")) << Said();
    EXPECT_TRUE(Said().ends_with("no folder/spa.json does not exist")) << Said();
    EXPECT_FALSE(std::filesystem::exists(Path("no folder")));

    export_path = QString::fromStdString(Path("spa.json"));
    Click(library().l[20]);
    EXPECT_TRUE(Said().starts_with("Exported Spa: wet to /")) << Said();
    EXPECT_TRUE(Said().ends_with("/spa.json")) << Said();
    const SetupRead read = LoadSetupFile(Path("spa.json"), SVantor_Flash{});
    ASSERT_TRUE(read.image) << read.error;
    EXPECT_EQ(read.image->rpm_interval[4], 5200);
}

TEST_F(LibrarySectionTest, TheButtonsFitThePanelInRowsWithoutOverlapping)
{
    // The buttons by their places in l; the label with a button's text follows at the next index,
    // which is why button + 1 is looked up below.
    const int buttons[] = {1, 3, 5, 7, 10, 12, 14, 16, 18, 20};
    for (int button : buttons) {
        SCOPED_TRACE(button);
        const QRect at = library().l[button]->geometry();
        EXPECT_TRUE(QRect(QPoint(), panel->base->size()).contains(at));
        EXPECT_FALSE(at.intersects(library().entries->geometry()));
        EXPECT_FALSE(at.intersects(library().differences->geometry()));
        EXPECT_LT(at.bottom(), library().l[9]->y());
        // The text inside its button.
        EXPECT_TRUE(QRect(QPoint(), at.size()).contains(library().l[button + 1]->geometry()));
        for (int other : buttons) {
            if (other != button) {
                EXPECT_FALSE(at.intersects(library().l[other]->geometry())) << other;
            }
        }
    }
    EXPECT_EQ(library().l[1]->y(), panel->setup.l[12]->y()) << "level with the history's Restore";
}

}  // namespace
