// The library section of the lock panel on the normal simulated hub: Save as keeps the
// setup the studio shows under a name and a note and sends nothing, two entries may share
// a name, Open makes an entry the setup document (whose edits send nothing), a damaged
// entry or no choice is refused, deletes are put back the last first, Compare lists what
// an entry would change on the hub and Apply sends only that.
#include "ui/screens/library_section.h"

#include <QListWidget>
#include <QTemporaryDir>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/device/command_items.h"
#include "core/setup/setup_file.h"
#include "tests/ui/screens/screen_fixture.h"
#include "ui/screens/lock_panel.h"

namespace {

class LibrarySectionTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        panel = std::make_unique<Clock_panel>(flash, edits);
        library().folder = std::filesystem::path(folder.path().toStdString()) / "library";
        library().shown = [] {
            return Clibrary_section::Shown{.image = flash, .release = vantor.rev, .hub = 0x2A01};
        };
        library().ask_label = [this] { return label; };
        panel->parent = base.get();
        panel->Set();
        panel->base->show();
        library().open = [this](std::unique_ptr<CSetupDocument> opened, const QString& name) {
            document = std::move(opened);
            document_name = name;
            return true;
        };
    }

    void TearDown() override
    {
        panel.reset();
        ScreenTest::TearDown();
    }

    Clibrary_section& library() { return panel->library; }
    // Runs the event loop until the Apply is over and its result shown.
    void FinishApply()
    {
        for (int spins = 0; spins < 10000 && panel->setup.Loading(); ++spins)
            QTest::qWait(1);
        ASSERT_FALSE(panel->setup.Loading());
    }
    std::string SetupSaid()
    {
        return panel->setup.Message().replace(QLatin1Char('\n'), QLatin1Char(' ')).toStdString();
    }
    std::string Said() { return library().Message().replace(QLatin1Char('\n'), QLatin1Char(' ')).toStdString(); }
    void SaveAs(const std::string& name, const std::string& note = {})
    {
        label = LibraryLabel{.name = name, .note = note, .hub = std::nullopt};
        Click(library().l[3]);
    }
    void Choose(int row) { library().entries->setCurrentRow(row); }
    std::string Row(int row) { return library().entries->item(row)->text().toStdString(); }

    QTemporaryDir folder;
    std::unique_ptr<Clock_panel> panel;
    std::optional<LibraryLabel> label;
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
    const SetupRead read = LoadLibraryEntry(entry, SVantor_Flash{});
    ASSERT_TRUE(read.image);
    EXPECT_EQ(read.image->rpm_interval[4], 5200);
    EXPECT_TRUE(Writes().empty());
}

TEST_F(LibrarySectionTest, TwoEntriesShareANameAndACancelledSaveKeepsNothing)
{
    SaveAs("Spa wet");
    SaveAs("Spa wet");
    EXPECT_EQ(library().Entries().size(), 2U);
    EXPECT_NE(library().Entries()[0].file, library().Entries()[1].file);
    label.reset();
    Click(library().l[3]);
    EXPECT_EQ(library().Entries().size(), 2U);
}

TEST_F(LibrarySectionTest, OpenMakesTheEntryTheDocumentWhoseEditsSendNothing)
{
    flash.rpm_interval[4] = 5200;
    SaveAs("Spa wet");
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
    const std::filesystem::path file = library().Entries()[0].file;
    std::string text;
    {
        std::ifstream in(file);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Still an entry by its name, but without the RPM thresholds.
    const auto at = text.find("\"thresholds\"");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::strlen("\"thresholds\""), "\"limits\"");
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
    EXPECT_FALSE(library().l[7]->isEnabled());
    Choose(1);
    Click(library().l[5]);
    EXPECT_EQ(Said(), "Deleted Wet; Undo delete puts it back");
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
    flash.rpm_interval[4] = held;
    Choose(0);
    Click(library().l[10]);
    ASSERT_EQ(library().differences->count(), 1);
    EXPECT_EQ(library().differences->item(0)->text().toStdString(),
              "Threshold 5: " + std::to_string(held) + " -> " + std::to_string(wanted));
    EXPECT_EQ(Said(), "Differences from the hub: 1");
    EXPECT_TRUE(Writes().empty());

    Click(library().l[12]);
    FinishApply();
    ASSERT_FALSE(Writes().empty());
    for (const HidData_t& write : Writes())
        EXPECT_EQ(write.subcommand, item::kRpmInterval);
    EXPECT_EQ(hub.Image().rpm_interval[4], wanted);
    EXPECT_EQ(SetupSaid(), "Setup loaded: the hub holds all of it.");
}

TEST_F(LibrarySectionTest, AnEntryTheHubHoldsComparesEqualAndApplySendsNothing)
{
    SaveAs("As the hub is");
    Choose(0);
    Click(library().l[10]);
    EXPECT_EQ(library().differences->count(), 0);
    EXPECT_EQ(Said(), "The hub holds this setup already.");
    Click(library().l[12]);
    EXPECT_FALSE(panel->setup.Loading());
    EXPECT_EQ(SetupSaid(), "The hub holds this setup already: nothing was sent.");
    EXPECT_TRUE(Writes().empty());
}

}  // namespace
