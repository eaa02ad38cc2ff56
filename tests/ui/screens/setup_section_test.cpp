// The setup file section of the lock panel on the normal simulated hub: its look, Save,
// Load with exactly the expected reports and the hub then holding the file, bad files and
// a missing hub refused with nothing sent, an unplug part way, and the restore offered
// after a firmware update bringing back what the Haltech reset overwrote, however late or
// often the user answers it, and the hub's setup history listed and restored.
#include "ui/screens/setup_section.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "core/device/command_items.h"
#include "core/edit/setup_items.h"
#include "core/setup/hub_identity.h"
#include "core/setup/setup_store.h"
#include "tests/core/setup/setup_test_image.h"
#include "tests/ui/screens/screen_fixture.h"
#include "ui/controls/language.h"
#include "ui/screens/lock_panel.h"
#include "ui/setup/setup_backup.h"
#include "ui/setup/setup_sheet.h"
#include "ui/setup/sheet_output.h"

namespace {

// Puts a real lock panel on the simulated hub and drives its setup file section by clicks. The
// file dialogs are replaced by lambdas that answer with load_path and save_path, so a test sets
// the path first and clicks second. A load runs on the event loop, so FinishLoad must come between
// the click and any check of the final message, the hub's image or the complete list of writes.
class SetupSectionTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, but TearDown still runs;
        // resetting the panel pointer there is harmless even if it was never filled.
        ASSERT_TRUE(folder.isValid());
        panel = std::make_unique<Clock_panel>(flash, edits);
        panel->parent = base.get();
        panel->Set();
        panel->base->show();
        // The section asks these functions instead of opening a modal dialog, which would wait for
        // a user. They read load_path and save_path when called, so a test can change the answer
        // between clicks. An empty path stands for a cancelled dialog.
        section().ask_load_path = [this](const QString& start) {
            ++dialogs;
            started_in << start;
            return load_path;
        };
        section().ask_save_path = [this](const QString& start) {
            started_in << start;
            return save_path;
        };
        QObject::connect(&section(), &Csetup_section::Loaded, [this] { ++loaded; });
    }

    void TearDown() override
    {
        // The panel was built on the base fixture's flash, edits and base widget, so it has to go
        // before the base fixture takes those down.
        panel.reset();
        ScreenTest::TearDown();
    }

    Csetup_section& section() { return panel->setup; }
    // How the main window has the backup's restore loaded: on the lock panel.
    CSetupBackup::Load LoadThroughSection()
    {
        // Only the setup is passed on, so the cause and the replay keep Load's defaults. The
        // lambda looks the section up when it is called, so the panel must still exist by then.
        return [this](const SVantor_Flash& setup) { section().Load(setup); };
    }
    // The message as one sentence, whichever spaces it was broken at to fit the panel.
    std::string Said() { return section().Message().replace(QLatin1Char('\n'), QLatin1Char(' ')).toStdString(); }

    QString WriteFile(const QString& name, const std::string& bytes)
    {
        const QString path = folder.filePath(name);
        // The stream is a temporary that closes at the end of this statement, so all the bytes are
        // in the file before the path is handed out. Binary mode keeps line ends and zero bytes as
        // given.
        std::ofstream(path.toStdString(), std::ios::binary) << bytes;
        return path;
    }

    // Runs the event loop until the load is over and its result shown.
    void FinishLoad()
    {
        // Each turn waits at least a millisecond while events run, so a load that hangs fails the
        // check below after some ten seconds or more instead of blocking the whole run.
        for (int spins = 0; spins < 10000 && section().Loading(); ++spins)
            QTest::qWait(1);
        ASSERT_FALSE(section().Loading());
    }

    ::testing::AssertionResult HubHolds(const SVantor_Flash& setup) const
    {
        const SVantor_Flash held = hub.Image();
        // Compares setting by setting instead of the whole struct, so a failure names the first
        // setting that differs, and bytes that belong to no setting do not count.
        for (const SetupItem& item : SetupItems()) {
            if (std::memcmp(ImageBytes(held) + item.offset, ImageBytes(setup) + item.offset, item.size) != 0)
                return ::testing::AssertionFailure() << item.name << " differs on the hub";
        }
        return ::testing::AssertionSuccess();
    }

    QTemporaryDir folder;
    QString load_path;
    QString save_path;
    int dialogs = 0;
    // The folder each dialog started in.
    QStringList started_in;
    int loaded = 0;
    std::unique_ptr<Clock_panel> panel;
};

TEST_F(SetupSectionTest, BuiltBelowTheLockChoiceInEnglish)
{
    // The first string is the label's index in l, turned into a number by atoi below; the second
    // is the text it must show.
    const char* texts[][2] = {
        {"1", "Setup files"}, {"5", "Save setup"}, {"6", "Load setup"}, {"16", "Print / Save as PDF"}};
    for (const auto& [entry, english] : texts) {
        SCOPED_TRACE(english);
        MyLabel* label = section().l[std::atoi(entry)];
        EXPECT_EQ(label->text(), QString::fromUtf8(english));
        EXPECT_EQ(label->font().family(), "Source Han Sans SC Medium");
        EXPECT_EQ(label->ForeColor(), QColor(Qt::white));
    }
    EXPECT_EQ(section().l[1]->parentWidget(), panel->base);
    EXPECT_GT(section().l[1]->y(), panel->ltext[1]->y() + panel->ltext[1]->height());
    EXPECT_EQ(section().l[3]->geometry(), QRect(55, 200, 135, 32));
    EXPECT_EQ(section().l[4]->geometry(), QRect(210, 200, 135, 32));
    EXPECT_EQ(section().l[15]->geometry(), QRect(365, 200, 180, 32));
    EXPECT_EQ(section().l[15]->BackColor(), section().l[4]->BackColor());
    // Each text sits inside its button.
    for (const auto& [button, text] : {std::pair{3, 5}, std::pair{4, 6}, std::pair{15, 16}})
        EXPECT_TRUE(QRect(QPoint(), section().l[button]->size()).contains(section().l[text]->geometry()));
    EXPECT_TRUE(section().l[7]->isHidden());
    EXPECT_TRUE(QRect(QPoint(), panel->base->size()).contains(section().l[2]->geometry()));
}

TEST_F(SetupSectionTest, AFileWhoseThresholdsRunUpwardsLoadsWithItsRowsInOrderAndSaysSo)
{
    // 1000 at the top row up to 10000 at the bottom, each row's cells its own.
    SVantor_Flash upwards = FullSetup();
    for (int r = 0; r < kRpmRows; ++r)
        upwards.rpm_interval[r] = static_cast<std::uint16_t>(1000 * (r + 1));
    load_path = WriteFile("upwards.json", SetupText(upwards, 0x0400, ""));
    Click(section().l[4]);
    FinishLoad();
    const SVantor_Flash held = hub.Image();
    // Row r on the hub must come from file row kRpmRows - 1 - r. With ten rows, hub row 0 holds
    // 10000 and the cells of file row 9, and hub row 9 holds 1000 and the cells of file row 0.
    // Checking the thresholds alone would miss cells left behind in their old rows.
    for (int r = 0; r < kRpmRows; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(held.rpm_interval[r], 1000 * (kRpmRows - r));
        EXPECT_EQ(std::memcmp(held.rpm_map + kRpmColumns * r, upwards.rpm_map + kRpmColumns * (kRpmRows - 1 - r),
                              sizeof(SLedData) * kRpmColumns),
                  0)
            << "each row moves with its threshold";
    }
    EXPECT_TRUE(HubMatchesImage());
    EXPECT_EQ(
        Said(),
        "Setup loaded: the hub holds all of it. The file's RPM thresholds ran upwards: its map rows were put "
        "in order with them, the highest at the top, so the shift lights show the same.");

    // A file in order says nothing of it.
    load_path = WriteFile("setup.json", SetupText(FullSetup(), 0x0400, ""));
    Click(section().l[4]);
    FinishLoad();
    EXPECT_EQ(Said(), "Setup loaded: the hub holds all of it.");
}

TEST_F(SetupSectionTest, AnUndoneOrRedoneLoadSaysWhatItPlays)
{
    using Replay = Csetup_section::Replay;
    struct Case {
        const char* name;
        Replay replay;
        std::string sending;
        std::string done;
    };
    const Case cases[] = {
        {"a Load", Replay::none, "Loading the setup onto the hub...", "Setup loaded: the hub holds all of it."},
        {"its undo", Replay::undo, "Undoing the Load: sending the setup from before it...",
         "Load undone: the hub holds all of the setup from before it."},
        {"its redo", Replay::redo, "Redoing the Load: sending the setup again...",
         "Load redone: the hub holds all of the setup again."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The setup and the cause are the same in all three cases, so only the replay value can
        // account for the different wording. The sending text is read before the event loop runs
        // again, while the load is still under way.
        section().Load(FullSetup(), HistoryCause::restore, c.replay);
        EXPECT_EQ(Said(), c.sending);
        FinishLoad();
        EXPECT_EQ(Said(), c.done);
    }
}

TEST_F(SetupSectionTest, LoadSendsTheFileAndTheHubThenHoldsIt)
{
    const SVantor_Flash setup = FullSetup();
    load_path = WriteFile("setup.json", SetupText(setup, 0x0400, ""));
    Click(section().l[4]);
    EXPECT_TRUE(section().Loading());
    EXPECT_FALSE(section().l[7]->isHidden());
    // The fill grows along the whole height of the track, and the figure beside it says
    // how far.
    EXPECT_EQ(section().l[8]->height(), section().l[7]->height());
    EXPECT_FALSE(section().l[19]->isHidden());
    EXPECT_EQ(section().l[19]->text(), "0 %");
    EXPECT_GT(section().l[19]->x(), section().l[7]->geometry().right());
    // Leaving the panel or choosing a lock state would race the load.
    Press(panel->limage[1], {15, 15});
    Press(panel->ltext[2], {2, 2});
    FinishLoad();
    EXPECT_FALSE(panel->base->isHidden());

    // Keys 10 + 16, effects 18, colours 32 + 4, mode, two brightnesses, 7 map chunks,
    // thresholds, lock: in that order, nothing else.
    std::vector<std::uint8_t> items;
    for (const HidData_t& write : Writes())
        items.push_back(write.subcommand);
    // The counts add up to 26 + 18 + 36 + 1 + 2 + 7 + 1 + 1 = 92 writes, the total that the
    // progress messages and the other tests in this file rely on. A new setting or a different
    // chunk size changes that figure everywhere.
    std::vector<std::uint8_t> want;
    want.insert(want.end(), 26, item::kKey);
    want.insert(want.end(), 18, item::kHEffect);
    want.insert(want.end(), 36, item::kHled);
    want.push_back(item::kHMode);
    want.insert(want.end(), 2, item::kBrightness);
    want.insert(want.end(), 7, item::kRpmMap);
    want.push_back(item::kRpmInterval);
    want.push_back(item::kKeilReset);
    EXPECT_EQ(items, want);
    EXPECT_TRUE(HubHolds(setup));
    EXPECT_TRUE(HubMatchesImage());
    EXPECT_EQ(Said(), "Setup loaded: the hub holds all of it.");
    EXPECT_TRUE(section().l[7]->isHidden());
    EXPECT_TRUE(section().l[19]->isHidden());
    // Loaded must be emitted exactly once for a load, not once per setting.
    EXPECT_EQ(loaded, 1);
}

TEST_F(SetupSectionTest, ASettingTheHubDidNotAnswerForIsNamedNotCountedAsHeld)
{
    // Only the read of this item goes unanswered; its write still gets through. The load therefore
    // sends everything and fails at the read back, which is why the message says sent and not
    // loaded.
    hub.Change([](SimConfig& c) { c.silent.insert(SimCode(kRead, item::kHMode)); });
    load_path = WriteFile("setup.json", SetupText(FullSetup(), 0x0400, ""));
    Click(section().l[4]);
    FinishLoad();
    EXPECT_EQ(Said(), "Setup sent, but the hub did not answer the read back of keypad_mode");
}

TEST_F(SetupSectionTest, BadFilesAndAMissingHubAreRefusedWithNothingSent)
{
    std::string huge = SetupText(FullSetup(), 0x0400, "");
    // Trailing spaces leave the JSON itself valid, so the size is the only reason this file can be
    // refused.
    huge += std::string(kSetupFileLimit, ' ');
    std::string hue = SetupText(FullSetup(), 0x0400, "");
    // Replaces the first hue in the text, ten characters for ten, so that nothing but the value
    // changes. The expected message shows which setting it belongs to, and 400 lies outside
    // 0..359.
    hue.replace(hue.find("\"hue\": 359"), 10, "\"hue\": 400");
    const std::string cut = SetupText(FullSetup(), 0x0400, "").substr(0, 2000);
    const auto cut_lines = std::count(cut.begin(), cut.end(), '\n') + 1;
    struct Case {
        const char* name;
        QString path;
        std::string want;
    };
    // The binary case passes its length of 4 explicitly: made from the literal alone, the string
    // would stop at the leading zero byte and be empty, repeating the case before it.
    const Case cases[] = {
        {"empty", WriteFile("empty.json", ""), "Not loaded, nothing was sent: file: is empty"},
        {"binary", WriteFile("b.json", std::string("\0\1\2\3", 4)),
         "Not loaded, nothing was sent: file: is damaged at line 1, column 1: it is not a setup file's text"},
        {"truncated", WriteFile("cut.json", cut),
         "Not loaded, nothing was sent: file: ends too early, at line " + std::to_string(cut_lines) +
             ": it was cut short"},
        {"huge", WriteFile("huge.json", huge),
         "Not loaded, nothing was sent: file: is " + std::to_string(huge.size()) +
             " bytes, larger than a setup file can be (1 MiB)"},
        {"hue", WriteFile("hue.json", hue),
         "Not loaded, nothing was sent: Round button 1 (buttons[0].led.light.hue): 400 is outside 0..359"},
    };
    // A byte copy of the studio's image. Comparing it after the refusals shows that a bad file
    // changes neither the hub nor what the studio shows, not even for the settings that stand
    // before the faulty one.
    const SVantor_Flash before = flash;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load_path = c.path;
        Click(section().l[4]);
        EXPECT_FALSE(section().Loading());
        EXPECT_EQ(Said(), c.want);
        // The message must keep the same margin on the right as on the left: starting at 20 in a
        // parent 600 wide, it may reach 580 at most. Long messages have to be broken into lines to
        // meet this.
        EXPECT_LE(section().l[9]->geometry().right(), section().parent->width() - section().l[9]->x());
    }
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(std::memcmp(&before, &flash, sizeof flash), 0);

    vantor.Reset();
    // The refused files above each opened a dialog, so the count starts again here. It must stay
    // 0, because the missing hub is noticed before the user is asked for a file.
    dialogs = 0;
    load_path = WriteFile("good.json", SetupText(FullSetup(), 0x0400, ""));
    Click(section().l[4]);
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(Said(), "Not loaded: no hub is connected. Plug the hub in and load again.");
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(std::memcmp(&before, &flash, sizeof flash), 0);
    EXPECT_EQ(loaded, 0);
}

// The messages are worded when they are said, in the language shown.
TEST_F(SetupSectionTest, InChineseALoadSaysWhatHappenedInChinese)
{
    // The panel was already built in English, so this also shows that messages follow a language
    // chosen later.
    SetLanguage(Language::kChinese);
    load_path = WriteFile("setup.json", SetupText(FullSetup(), 0x0400, ""));
    Click(section().l[4]);
    EXPECT_EQ(Said(), "正在把设置载入方向盘…");
    FinishLoad();
    EXPECT_EQ(Said(), "设置已载入：方向盘已保存全部设置。");

    vantor.Reset();
    Click(section().l[4]);
    EXPECT_EQ(Said(), "未载入：没有连接方向盘。请连接方向盘后重新载入。");
}

TEST_F(SetupSectionTest, UnplugPartWayStopsSaysSoAndTheNextReadShowsTheTruth)
{
    const SVantor_Flash setup = FullSetup();
    // The hub goes away at the first colour write. By then the 26 keys and 18 effects have
    // arrived, which gives the 44 in the message and in the count of writes.
    hub.Change([](SimConfig& c) { c.unplug_at_command = SimCode(kWrite, item::kHled); });
    load_path = WriteFile("setup.json", SetupText(setup, 0x0400, ""));
    Click(section().l[4]);
    FinishLoad();
    EXPECT_EQ(Said(),
              "Loading stopped: the hub went away after 44 of 92 settings. Plug it in again; "
              "the studio then shows what it holds.");
    EXPECT_EQ(Writes().size(), 44u);
    EXPECT_FALSE(vantor.opened);

    // Without this the replugged hub would still be set to drop out at the next colour write.
    hub.Change([](SimConfig& c) { c.unplug_at_command.reset(); });
    hub.Replug();
    vantor.ReadInput();
    ASSERT_TRUE(vantor.opened);
    FullRead(vantor, flash);
    // Keys and effects arrived; the colours the load never sent are the hub's own.
    EXPECT_EQ(flash.haltech.button[1].key, setup.haltech.button[1].key);
    EXPECT_EQ(std::memcmp(flash.haltech.button[0].led, hub.Image().haltech.button[0].led, 16), 0);
    // Makes the comparison above mean something: if the hub's own colours happened to equal the
    // file's, it could not tell whether the colours had been sent.
    EXPECT_NE(std::memcmp(flash.haltech.button[0].led, setup.haltech.button[0].led, 16), 0);
}

TEST_F(SetupSectionTest, SaveWritesWhatLoadTakesBack)
{
    save_path = folder.filePath("saved.json");
    Click(section().l[3]);
    EXPECT_EQ(Said(), "Setup saved to " + QDir::toNativeSeparators(save_path).toStdString());
    // The file is read on top of the default image, not on top of flash, so a setting missing from
    // the file would keep its default and show up as a difference wherever flash holds another
    // value.
    const SetupRead read = LoadSetupFile(save_path.toStdString(), DefaultFlash());
    ASSERT_TRUE(read.image) << read.error;
    EXPECT_TRUE(DifferingItems(flash, *read.image).empty());
    EXPECT_TRUE(Writes().empty());

    // A plain file stands where this path needs a folder, so opening it for writing fails whatever
    // rights the test runs with.
    save_path = folder.filePath("no-such-folder-file/x/../saved.json");
    WriteFile("no-such-folder-file", "plain");
    Click(section().l[3]);
    // rfind from position 0 tests for a prefix. The rest of the message, the reason, is left open.
    EXPECT_EQ(Said().rfind("Not saved: ", 0), 0u);
}

TEST_F(SetupSectionTest, TheSheetButtonSavesAPdfOrPrintsAsChosenAndSendsNothing)
{
    using Output = Csetup_section::SheetOutput;
    struct Case {
        const char* name;
        Output output;
        // The PDF dialog's answer in the test's folder; empty cancels it.
        const char* pdf;
        bool printer_chosen;
        bool printer_starts;
        // What the message line says after, with %1 the PDF's path; empty when nothing
        // was done.
        const char* said;
        bool printed;
    };
    const Case cases[] = {
        {"menu closed", Output::none, "sheet.pdf", true, true, "", false},
        {"saved", Output::pdf, "sheet.pdf", false, true, "Setup sheet saved to %1", false},
        {"PDF dialog cancelled", Output::pdf, "", false, true, "", false},
        {"folder taken by a file", Output::pdf, "plain/sheet.pdf", false, true, "Not saved: %1 cannot be written",
         false},
        {"printed", Output::printer, "", true, true, "Setup sheet sent to the printer.", true},
        {"print dialog cancelled", Output::printer, "", false, true, "", false},
        {"printer failed", Output::printer, "", true, false, "Not printed: the printer did not start.", true},
    };
    WriteFile("plain", "plain");
    // The lambdas below capture these by reference, so they are installed once and each case only
    // sets the values.
    bool printer_chosen = false;
    bool printer_starts = false;
    bool printed = false;
    section().ask_printer = [&](QPrinter&) { return printer_chosen; };
    // Writes a real PDF, so the file on disk can be checked. Only printing is faked, because a
    // test cannot count on a printer.
    section().save_sheet = [](const QString& path) {
        return SaveSheetPdf(path, ShownSheet(flash, QDateTime::currentDateTime()), QPageSize(QPageSize::A4));
    };
    section().print_sheet = [&](QPrinter&) {
        printed = true;
        return printer_starts;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the text left by the case before, so that an empty result proves this case said
        // nothing.
        section().l[9]->setText(QString());
        printed = false;
        printer_chosen = c.printer_chosen;
        printer_starts = c.printer_starts;
        // An empty entry becomes a null string, the answer of a cancelled dialog.
        const QString pdf = *c.pdf ? folder.filePath(QString::fromUtf8(c.pdf)) : QString();
        section().ask_sheet_output = [&c] { return c.output; };
        section().ask_sheet_path = [&pdf](const QString&) { return pdf; };
        Click(section().l[15]);
        EXPECT_EQ(Said(), QString::fromUtf8(c.said).arg(QDir::toNativeSeparators(pdf)).toStdString());
        EXPECT_EQ(printed, c.printed);
        // A file is expected only in the case that reports it saved. In the menu closed case pdf
        // names a path too, but nothing may have been written there; a missing file has size 0.
        const bool saved = std::string_view(c.said).starts_with("Setup sheet saved");
        EXPECT_EQ(!pdf.isEmpty() && QFileInfo(pdf).size() > 0, saved);
        // Several cases use the same name, so a PDF left behind would make a later one look saved.
        QFile::remove(pdf);
    }
    EXPECT_TRUE(Writes().empty());
}

TEST_F(SetupSectionTest, BothDialogsStartInTheFolderLastUsed)
{
    QDir(folder.path()).mkpath("a");
    QDir(folder.path()).mkpath("b");
    // Cancelled: the folder stays where it was.
    save_path.clear();
    Click(section().l[3]);
    save_path = folder.filePath("a/saved.json");
    Click(section().l[3]);
    load_path = WriteFile("b/setup.json", SetupText(FullSetup(), 0x0400, ""));
    Click(section().l[4]);
    FinishLoad();
    save_path.clear();
    Click(section().l[3]);
    // The first save starts at home and is cancelled, so the second starts there too. It saves
    // into a, where the load then starts; the load reads from b, where the last save starts. Save
    // and Load thus share one remembered folder.
    const QStringList want = {QDir::homePath(), QDir::homePath(), folder.filePath("a"), folder.filePath("b")};
    EXPECT_EQ(started_in, want);
}

TEST_F(SetupSectionTest, RestoreAfterAFirmwareUpdateBringsBackWhatTheResetOverwrote)
{
    // The hub holds a setup of its own and the studio has read it and kept it.
    const SVantor_Flash setup = FullSetup();
    // Sets the hub's image directly, without going over the wire, as if the setup had been on the
    // hub before the studio connected.
    hub.Change([&](SimConfig& c) { ApplySetup(setup, c.image); });
    FullRead(vantor, flash);
    // The full read does not bring back the brightnesses. Without this copy the backup would keep
    // the studio's values for them, and the restored hub could differ from the setup.
    flash = hub.Image();
    // The window has handled the connection.
    vantor.connected = false;
    vantor.lost = false;
    CSetupBackup backup(flash, vantor, base.get(), folder.filePath("setups"));
    backup.HubRead(ReadHubIdentity(vantor, flash));
    ASSERT_EQ(QFileInfo(backup.LastFile()).dir().dirName(), "history-2A01");

    // The update ends with the Haltech reset and a new read.
    PostUpdate(vantor, flash);
    ASSERT_EQ(hub.Image().haltech.button[0].key, 0);
    // Makes sure the reset really lost the setup; otherwise the check after the restore could pass
    // without anything having been restored.
    ASSERT_FALSE(HubHolds(setup));
    ClearWrites();

    QString asked;
    ASSERT_TRUE(
        backup.OfferRestore(LoadThroughSection(), [&](const QString& date, const std::function<void()>& restore) {
            asked = date;
            restore();
        }));
    EXPECT_FALSE(asked.isEmpty());
    FinishLoad();
    EXPECT_EQ(Said(), "Setup loaded: the hub holds all of it.");
    EXPECT_EQ(Writes().size(), 92u);
    EXPECT_TRUE(HubHolds(setup));

    // Declined, after the next reset (the hub holding the setup has nothing to get
    // back): nothing is sent.
    PostUpdate(vantor, flash);
    ClearWrites();
    // Declining means never calling the restore function. The result is still true, as it says
    // whether an offer was made and not whether it was taken.
    EXPECT_TRUE(backup.OfferRestore(LoadThroughSection(), [](const QString&, const std::function<void()>&) {}));
    EXPECT_FALSE(section().Loading());
    EXPECT_TRUE(Writes().empty());
}

TEST_F(SetupSectionTest, TheSetupFromBeforeAnUpdateOutlivesTheRefreshAndADeclinedOffer)
{
    const SVantor_Flash setup = FullSetup();
    hub.Change([&](SimConfig& c) { ApplySetup(setup, c.image); });
    FullRead(vantor, flash);
    // What the full read does not bring back (the brightnesses) the studio holds too.
    flash = hub.Image();
    vantor.connected = false;
    vantor.lost = false;
    CSetupBackup backup(flash, vantor, base.get(), folder.filePath("setups"));
    const auto refresh = [&] { backup.HubRead(ReadHubIdentity(vantor, flash)); };
    refresh();
    ASSERT_EQ(backup.Entries().size(), 1U);
    // Kept as a copy, since the list grows later and the test must go on pointing at this very
    // entry.
    const HistoryEntry tuned = backup.Entries()[0];

    // The question is still open when the refresh after the update keeps the hub's
    // defaults; then the user says no.
    PostUpdate(vantor, flash);
    QString first_date;
    // Records the date without calling restore, which leaves the question open while the refresh
    // below adds a newer entry.
    ASSERT_TRUE(backup.OfferRestore(
        LoadThroughSection(), [&](const QString& date, const std::function<void()>&) { first_date = date; }));
    refresh();
    EXPECT_TRUE(QFile::exists(backup.LastFile()));
    ASSERT_EQ(backup.Entries().size(), 2U) << "the defaults kept beside the setup";
    const SetupRead kept = LoadEntry(tuned, DefaultFlash());
    ASSERT_TRUE(kept.image) << kept.error;
    EXPECT_TRUE(DifferingItems(setup, *kept.image).empty());

    // The next update offers the same setup again, and a yes brings it back.
    PostUpdate(vantor, flash);
    QString second_date;
    ASSERT_TRUE(
        backup.OfferRestore(LoadThroughSection(), [&](const QString& date, const std::function<void()>& restore) {
            second_date = date;
            restore();
        }));
    // The same date shows that both offers mean the same kept entry.
    EXPECT_EQ(second_date, first_date);
    FinishLoad();
    EXPECT_TRUE(HubHolds(setup));
    EXPECT_TRUE(std::filesystem::exists(tuned.file));
}

TEST_F(SetupSectionTest, NoRestoreOfferedWithoutABackup)
{
    // No hub has been read into this backup and its folder is new, so there is nothing to offer:
    // OfferRestore returns false and the question is never asked.
    CSetupBackup backup(flash, vantor, base.get(), folder.filePath("setups"));
    bool asked = false;
    EXPECT_FALSE(backup.OfferRestore(LoadThroughSection(),
                                     [&](const QString&, const std::function<void()>&) { asked = true; }));
    EXPECT_FALSE(asked);
    EXPECT_FALSE(section().Loading());
}

TEST_F(SetupSectionTest, TheHistoryListsTheHubsEntriesAndRestoresTheChosenOne)
{
    const SVantor_Flash setup = FullSetup();
    hub.Change([&](SimConfig& c) { ApplySetup(setup, c.image); });
    FullRead(vantor, flash);
    flash = hub.Image();
    vantor.connected = false;
    vantor.lost = false;
    CSetupBackup backup(flash, vantor, base.get(), folder.filePath("setups"));
    section().history = [&] { return backup.Entries(); };
    // The section draws its list from the history function when this signal arrives, so both must
    // be set before the first refresh for the new entry to appear.
    QObject::connect(&backup, &CSetupBackup::EntriesChanged, &section(), &Csetup_section::ShowHistory);
    const auto refresh = [&] { backup.HubRead(ReadHubIdentity(vantor, flash)); };
    EXPECT_EQ(section().entries->topLevelItemCount(), 0) << "no hub known yet";
    refresh();
    // One setting changed on the hub by another program.
    hub.Change([](SimConfig& c) { c.image.haltech.button[0].key = 3; });
    FullRead(vantor, flash);
    refresh();

    ASSERT_EQ(section().entries->topLevelItemCount(), 2);
    const QTreeWidgetItem* newest = section().entries->topLevelItem(0);
    EXPECT_EQ(newest->text(1), "Read from the hub");
    EXPECT_EQ(newest->text(2), "1 setting changed");
    EXPECT_EQ(section().entries->topLevelItem(1)->text(1), "Read from the hub");
    // The newest entry is selected without a click, so the test has to choose the older one itself
    // further down.
    EXPECT_EQ(section().entries->currentItem(), newest);
    EXPECT_TRUE(QRect(QPoint(), panel->base->size()).contains(section().entries->geometry()));
    EXPECT_TRUE(QRect(QPoint(), panel->base->size()).contains(section().l[12]->geometry()));
    EXPECT_FALSE(section().entries->geometry().intersects(section().l[12]->geometry()));
    EXPECT_GT(section().l[10]->y(), section().l[9]->y());

    ClearWrites();
    section().entries->setCurrentItem(section().entries->topLevelItem(1));
    Click(section().l[12]);
    FinishLoad();
    EXPECT_EQ(Said(), "Setup loaded: the hub holds all of it.");
    // Only one key differs between the hub and the chosen entry, yet all 92 settings are sent: a
    // restore is a full load, not a difference.
    EXPECT_EQ(Writes().size(), 92u);
    EXPECT_TRUE(HubHolds(setup));
    EXPECT_EQ(section().LastSent(), HistoryCause::restore);
}

TEST_F(SetupSectionTest, AHistoryThatCannotBeKeptIsSaidInThePanel)
{
    EXPECT_TRUE(section().l[14]->isHidden());
    section().ShowHistoryProblem(QStringLiteral("The setup history cannot be kept in /x: the hub's setup is not "
                                                "backed up."));
    EXPECT_FALSE(section().l[14]->isHidden());
    EXPECT_TRUE(QRect(QPoint(), panel->base->size()).contains(section().l[14]->geometry()));
    // An empty text means the problem is over and hides the line again.
    section().ShowHistoryProblem({});
    EXPECT_TRUE(section().l[14]->isHidden());
}

}  // namespace
