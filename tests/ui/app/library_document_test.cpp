// The main window with its worker against the simulated hub, for a setup document shown
// in the hub's place: every screen shows it and the title names it, its edits and their
// undo reach no hub, a hub that connects meanwhile is read only once the screens show it
// again, each side keeps its own edits and steps, and Save writes the document back or
// says why it could not.
#include "core/device/command_items.h"
#include "core/image/element.h"
#include "core/setup/setup_file.h"
#include "core/setup/setup_library.h"
#include "core/setup/setup_store.h"
#include "tests/core/app/worker_fixture.h"
#include "tests/ui/support/pointer.h"
#include "tests/ui/support/qt_test_app.h"
#include "ui/access/access_factory.h"
#include "ui/app/document_bar.h"
#include "ui/app/studio_keys.h"
#include "ui/app/vantor_studio.h"
#include "ui/controls/my_label.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <fstream>

namespace {

// Edits made through this number land in flash.haltech.button[2], so the tests set a key or LED
// with it and read the result back at index 2.
constexpr int kRoundButton3 = kFirstButton + 2;

// Each test starts with the hub connected and read once, and with `setup` equal to the hub's image
// but for rpm_interval[4]. That one value tells the two sides apart: flash.rpm_interval[4] is
// `held` while the screens show the hub and `held` + 200 while they show the document.
class LibraryDocumentTest : public LinkTest {
protected:
    static void SetUpTestSuite() { StartQtTests(); }

    // The hooks and the refresh counter are in place before show(), so the first read is counted
    // and no question can open a real dialog. `setup` is copied from the hub only after that read
    // has reached the screens.
    void SetUp() override
    {
        LinkTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        window = std::make_unique<VANTOR_STUDIO>();
        window->lock_panel.library.folder = folder.path().toStdString();
        // Stands in for the unsaved-edits question: it records the document's name and returns
        // `answer` as it is at that moment, so a test can change `answer` between two calls.
        window->ask_unsaved = [this](const QString& name) {
            asked << name;
            return answer;
        };
        QObject::connect(window.get(), &VANTOR_STUDIO::ScreensRefreshed, [this] { ++refreshes; });
        window->show();
        ASSERT_TRUE(SpinEventsUntil([&] { return refreshes == 1; }));
        setup = hub.Image();
        held = setup.rpm_interval[4];
        // The sum is an int, so it is cast back to the field's 16 bits. 200 is only a visible
        // difference from the hub's own value.
        setup.rpm_interval[4] = static_cast<std::uint16_t>(held + 200);
    }

    // Waiting edits are dropped and the answer set to discard first, so nothing is left to ask
    // about when the window goes. The window is destroyed before the base fixture takes down the
    // link it works on.
    void TearDown() override
    {
        window->edits.DropPending();
        answer = VANTOR_STUDIO::UnsavedAnswer::discard;
        window.reset();
        LinkTest::TearDown();
    }

    // The library entry "Spa wet" holding `setup`, opened from the library.
    void OpenEntry()
    {
        KeepEntry("Spa wet", setup);
        ChooseEntry(QStringLiteral("Spa wet"));
        window->lock_panel.library.OnOpen(nullptr, nullptr);
        // A fatal assertion in a helper returns from the helper alone and the test runs on, so
        // callers that depend on the document being on the screens assert EditingDocument()
        // themselves.
        ASSERT_NE(window->Document(), nullptr);
    }

    // Writes the entry straight into the library folder without the window, so the list on screen
    // does not have it until ChooseEntry shows the entries again. The entry names no hub and
    // carries a fixed time.
    void KeepEntry(const std::string& name, const SVantor_Flash& kept)
    {
        ASSERT_TRUE(SaveToLibrary(folder.path().toStdString(), {.name = name, .note = {}, .hub = std::nullopt},
                                  kept, 0, "2027-01-03T11:48:10Z")
                        .entry);
    }

    // The library's row of the entry `name` chosen, the list as the folder holds it now.
    void ChooseEntry(const QString& name)
    {
        Clibrary_section& library = window->lock_panel.library;
        library.ShowEntries();
        for (int row = 0; row < library.entries->count(); ++row) {
            // Matches on the beginning of the row's text and takes the first hit, so names used in
            // one test must not be prefixes of each other, as "Spa wet" and "Spa dry" are not.
            if (library.entries->item(row)->text().startsWith(name)) {
                library.entries->setCurrentRow(row);
                return;
            }
        }
        FAIL() << "no entry " << name.toStdString();
    }

    // The panel of the base in front at `at` (in the base's coordinates).
    QWidget* InFront(QPoint at) const
    {
        // childAt gives the innermost visible widget at the point, so the loop climbs until the
        // parent is the base and returns that direct child. It returns null where no child covers
        // the point.
        QWidget* widget = window->Base()->childAt(at);
        while (widget && widget->parentWidget() != window->Base())
            widget = widget->parentWidget();
        return widget;
    }

    // The centre of the document bar, and a point of the connecting screen clear of it.
    static QPoint OnBar() { return {CDocumentBar::kLeft + CDocumentBar::kWidth / 2, CDocumentBar::kTop + 20}; }
    static QPoint OnScreens() { return {400, 400}; }

    // A file document holding `setup`, at `path`.
    bool OpenFile(const std::filesystem::path& path)
    {
        // The document takes its contents from `setup` in memory, and `path` is where a save goes,
        // so the file need not exist yet.
        return window->OpenDocument(
            std::make_unique<CSetupDocument>(setup, SetupOrigin{.kind = SetupOrigin::Kind::file, .file = path}),
            QStringLiteral("Spa wet"));
    }

    void Unplug()
    {
        hub.Unplug();
        // Waits until the studio itself has seen the link close; a step taken right after
        // hub.Unplug() could still find it open.
        ASSERT_TRUE(SpinEventsUntil([&] { return !vantor.opened; }));
    }

    // Every message box over the window now, by its text.
    QStringList Boxes() const
    {
        QStringList texts;
        // findChildren searches the whole tree below the window and does not look at visibility,
        // so a box counts for as long as the object exists.
        for (const QMessageBox* box : window->findChildren<QMessageBox*>())
            texts << box->text();
        return texts;
    }

    // Full reads the hub has seen begin.
    long KeyReads() const
    {
        // The count goes back to the last ClearReceived(), so a test that expects none must first
        // clear the read made in SetUp.
        long reads = 0;
        for (const auto& received : hub.Received())
            reads += received.report.command == kRead && received.report.subcommand == item::kKey ? 1 : 0;
        return reads;
    }

    const CDocumentBar& Bar() const { return window->DocumentBar(); }
    // isHidden() asks about the mark's own state; isVisible() would also be false whenever a
    // parent is not shown.
    bool Marked() const { return !Bar().mark->isHidden(); }

    QTemporaryDir folder;
    std::unique_ptr<VANTOR_STUDIO> window;
    // Rises when a read of the hub reaches the screens: 1 after SetUp, still 1 after a document is
    // opened, 2 once the hub has been read again.
    int refreshes = 0;
    SVantor_Flash setup{};
    std::uint16_t held = 0;
    QStringList asked;
    VANTOR_STUDIO::UnsavedAnswer answer = VANTOR_STUDIO::UnsavedAnswer::stay;
};

// Follows one document from no hub, through a hub that connects but has its read held back, to
// EditHub(), which lets that read run. The refresh count and the key reads together show that the
// read happens then and not before.
TEST_F(LibraryDocumentTest, AnEntryOpenedWithNoHubIsShownAndAHubPluggedInIsReadOnlyOnceItIsShown)
{
    Unplug();
    hub.ClearReceived();
    OpenEntry();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Spa wet - not on a hub"));
    EXPECT_EQ(flash.rpm_interval[4], held + 200);
    EXPECT_EQ(refreshes, 1) << "the document is not kept as the hub's";
    EXPECT_TRUE(Bar().Shown());
    // Without a hub there is no other side to edit, so the switch button stays hidden until the
    // replug below.
    EXPECT_TRUE(Bar().switch_to.back->isHidden());
    EXPECT_EQ(Bar().note->text(), QStringLiteral("No hub connected: nothing is sent"));
    EXPECT_TRUE(window->panel_home.l[9]->isHidden()) << "no connecting screen over the document";

    hub.Replug();
    ASSERT_TRUE(SpinEventsUntil([&] { return vantor.opened && window->vantor_worker.ReadWaiting(); }));
    // The title is waited for separately, as it may follow the link's opening by some turns of the
    // event loop.
    ASSERT_TRUE(SpinEventsUntil([&] { return window->windowTitle().contains(QStringLiteral("editing")); }));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Spa wet - editing the document, not the hub"));
    EXPECT_FALSE(Bar().switch_to.back->isHidden());
    EXPECT_EQ(Bar().switch_to.text->text(), QStringLiteral("Edit the hub"));
    EXPECT_EQ(KeyReads(), 0) << "the hub is not read into the document";
    EXPECT_EQ(flash.rpm_interval[4], held + 200);
    EXPECT_EQ(refreshes, 1);

    window->EditHub();
    ASSERT_TRUE(SpinEventsUntil([&] { return refreshes == 2; }));
    EXPECT_EQ(KeyReads(), 1);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vantor Studio"));
    EXPECT_EQ(flash.rpm_interval[4], held);
    EXPECT_EQ(hub.Image().rpm_interval[4], held);
    EXPECT_EQ(Bar().switch_to.text->text(), QStringLiteral("Edit Spa wet"));
}

// Switches document, hub, document, hub with edits on both sides. The hub stays connected
// throughout, so the count of write reports shows which edits were sent: 0 after the document's, 1
// after the hub's LED edit, still 1 after the document's redo and undos, and 2 after the hub's
// undo.
TEST_F(LibraryDocumentTest, EachSideKeepsItsEditsAndStepsAndOnlyTheHubsReachIt)
{
    OpenEntry();
    ASSERT_TRUE(window->EditingDocument());
    hub.ClearReceived();
    // Taken while the document is shown, but equal to the hub's key, because `setup` differs from
    // the hub in rpm_interval[4] alone.
    const std::uint8_t hub_key = flash.haltech.button[2].key;
    window->edits.SetKey(kRoundButton3, 0, 7);
    window->edits.SetBrightness(Brightness::button_leds, 9);
    // Takes back the later edit, the brightness, and leaves key 7 in place, so the document now
    // has one step to undo and one to redo.
    window->UndoStep();
    EXPECT_NE(flash.button_brightness, 9);
    EXPECT_EQ(flash.haltech.button[2].key, 7);
    EXPECT_TRUE(WriteReports(hub).empty()) << "a document's edits and their undo reach no hub";
    EXPECT_TRUE(window->edits.Pending().Empty());
    EXPECT_TRUE(Marked());

    window->EditHub();
    EXPECT_EQ(flash.haltech.button[2].key, hub_key);
    EXPECT_EQ(flash.rpm_interval[4], held);
    EXPECT_FALSE(window->history.CanUndo()) << "the hub has no steps of its own yet";
    window->edits.SetLedColour(kRoundButton3, 1, {200, 100, 100});
    EXPECT_EQ(WriteReports(hub).size(), 1u);
    EXPECT_EQ(hub.Image().haltech.button[2].led[1].hue, 200);

    ASSERT_TRUE(window->EditDocument());
    EXPECT_EQ(flash.haltech.button[2].key, 7);
    EXPECT_EQ(flash.rpm_interval[4], held + 200);
    // The hub's hue was just set to 200; the document must still show the hue it was opened with.
    const std::uint16_t document_hue = setup.haltech.button[2].led[1].hue;
    EXPECT_EQ(flash.haltech.button[2].led[1].hue, document_hue);
    ASSERT_TRUE(window->history.CanRedo()) << "the document's undone step stays to redo";
    window->RedoStep();
    EXPECT_EQ(flash.button_brightness, 9);
    // After the redo the document has two steps again. The first undo takes back brightness 9, the
    // second key 7, which brings it to its opened state and clears the mark.
    window->UndoStep();
    window->UndoStep();
    EXPECT_EQ(flash.haltech.button[2].key, setup.haltech.button[2].key);
    EXPECT_FALSE(Marked()) << "undone back to what it was opened with";
    EXPECT_EQ(WriteReports(hub).size(), 1u);

    window->EditHub();
    window->UndoStep();
    // `setup` still holds the LED hue the hub had before the edit, so it serves as the expected
    // value for the hub too.
    EXPECT_EQ(hub.Image().haltech.button[2].led[1].hue, setup.haltech.button[2].led[1].hue);
    EXPECT_EQ(WriteReports(hub).size(), 2u);
}

// Two edits are made with no hub: key 7 on the third button for the hub, then key 3 on the first
// button in the document. Only the first may wait and be sent, so the pending list holds 1 edit,
// and after EditHub() the hub has the 7 but not the 3.
TEST_F(LibraryDocumentTest, AnEditWaitingForTheHubStaysItsAcrossTheDocument)
{
    Unplug();
    window->edits.SetKey(kRoundButton3, 0, 7);
    ASSERT_FALSE(window->edits.Pending().Empty());
    OpenEntry();
    ASSERT_TRUE(window->EditingDocument());
    window->edits.SetKey(kFirstButton, 0, 3);
    hub.Replug();
    ASSERT_TRUE(SpinEventsUntil([&] { return vantor.opened && window->vantor_worker.ReadWaiting(); }));
    EXPECT_EQ(window->edits.Pending().List().size(), 1u);
    EXPECT_EQ(flash.haltech.button[2].key, setup.haltech.button[2].key) << "nothing of the hub's reached it";

    window->EditHub();
    // The waiting edit goes out around the read that EditHub() releases, so the hub and the
    // screens are compared only after the second refresh.
    ASSERT_TRUE(SpinEventsUntil([&] { return refreshes == 2; }));
    EXPECT_TRUE(window->edits.Pending().Empty());
    EXPECT_EQ(hub.Image().haltech.button[2].key, 7);
    EXPECT_NE(hub.Image().haltech.button[0].key, 3);
    EXPECT_EQ(flash.haltech.button[2].key, 7);
}

TEST_F(LibraryDocumentTest, SaveWritesTheDocumentBackOrSaysWhyAndKeepsTheMark)
{
    const std::filesystem::path dir = folder.path().toStdString();
    // A folder in the file's place: the new file cannot be renamed over it.
    const std::filesystem::path blocked = dir / "blocked.json";
    std::filesystem::create_directories(blocked);
    ASSERT_TRUE(OpenFile(blocked));
    EXPECT_FALSE(Marked());
    // Picks whichever mode is not the current one, so the edit is a real change whatever the hub
    // started with.
    window->edits.SetKeypadMode(flash.haltech.hmode == 0 ? 1 : 0);
    EXPECT_TRUE(Marked());
    EXPECT_FALSE(window->SaveDocument());
    const QStringList boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1);
    // The second half of the text is the system's own wording for opening or renaming onto a
    // directory, so the box passes on the reason and not just the failure.
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("Spa wet was not saved.")) &&
                boxes[0].contains(QStringLiteral("could not be written: Is a directory.")))
        << boxes[0].toStdString();
    EXPECT_TRUE(Marked());

    // The document is still unsaved after the failed write, so closing asks once. Stay makes
    // CloseDocument() return false and keeps the document on the screens; discard closes it
    // without another try at the file.
    answer = VANTOR_STUDIO::UnsavedAnswer::stay;
    EXPECT_FALSE(window->CloseDocument());
    EXPECT_EQ(asked, QStringList{QStringLiteral("Spa wet")});
    EXPECT_TRUE(window->EditingDocument());
    answer = VANTOR_STUDIO::UnsavedAnswer::discard;
    ASSERT_TRUE(window->CloseDocument());
    EXPECT_FALSE(Bar().Shown());
    EXPECT_EQ(flash.rpm_interval[4], held) << "the hub is shown again";

    const std::filesystem::path file = dir / "spa-wet.json";
    ASSERT_TRUE(OpenFile(file));
    ASSERT_TRUE(window->EditingDocument());
    window->edits.SetBrightness(Brightness::button_leds, 60);
    EXPECT_TRUE(Marked());
    answer = VANTOR_STUDIO::UnsavedAnswer::save;
    ASSERT_TRUE(window->CloseDocument()) << "saved first, then closed";
    // Reads the file back from disk: 60 shows that the edit was saved, and `held` + 200 that the
    // rest of the document went with it.
    const SetupRead read = LoadSetupFile(file, DefaultFlash());
    ASSERT_TRUE(read.image);
    EXPECT_EQ(read.image->button_brightness, 60);
    EXPECT_EQ(read.image->rpm_interval[4], held + 200);
    EXPECT_TRUE(WriteReports(hub).empty());
}

TEST_F(LibraryDocumentTest, WithNoHubTheBarOpensASetupFileAsTheDocumentOrSaysWhyNot)
{
    Unplug();
    ASSERT_TRUE(SpinEventsUntil([&] { return Bar().Shown(); }));
    EXPECT_FALSE(Bar().open_file.back->isHidden());
    EXPECT_TRUE(Bar().save.back->isHidden());
    const std::filesystem::path dir = folder.path().toStdString();
    const std::filesystem::path bad = dir / "notes.json";
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the studio opens the file.
    std::ofstream(bad) << "lap times, not a setup";
    const std::filesystem::path good = dir / "spa-wet.json";
    ASSERT_TRUE(SaveSetupFile(good, SetupText(setup, 0x0400, "2027-01-03T11:48:10Z")));
    std::filesystem::path chosen = bad;
    // Captures `chosen` by reference, so assigning it later changes what the next
    // OpenFileDocument() is given.
    window->ask_open_path = [&] { return QString::fromStdString(chosen.string()); };

    window->OpenFileDocument();
    EXPECT_EQ(window->Document(), nullptr);
    const QStringList boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Not opened: "))) << boxes[0].toStdString();

    chosen = good;
    window->OpenFileDocument();
    ASSERT_TRUE(window->EditingDocument());
    // A document opened from a file is named after the file without its extension, hence "spa-wet"
    // and not the library's "Spa wet".
    EXPECT_EQ(window->windowTitle(), QStringLiteral("spa-wet - not on a hub"));
    EXPECT_EQ(flash.rpm_interval[4], held + 200);
    EXPECT_FALSE(Bar().save.back->isHidden());
    window->edits.SetBrightness(Brightness::button_leds, 60);
    ASSERT_TRUE(window->SaveDocument());
    EXPECT_FALSE(Marked());
    const SetupRead read = LoadSetupFile(good, DefaultFlash());
    ASSERT_TRUE(read.image);
    EXPECT_EQ(read.image->button_brightness, 60);
}

// The connecting screen, the bar and the lock panel overlap on the base, so most steps check which
// of them is in front at a point of the screen or of the bar. The second half replaces an unsaved
// document by another entry.
TEST_F(LibraryDocumentTest, WithNoHubTheBarsLibraryComesInFrontOfTheConnectingScreenAndOpensAnEntry)
{
    Unplug();
    ASSERT_TRUE(SpinEventsUntil([&] { return Bar().Shown(); }));
    ASSERT_FALSE(Bar().library.back->isHidden());
    EXPECT_FALSE(Bar().library.back->geometry().intersects(Bar().open_file.back->geometry()));
    EXPECT_GE(Bar().open_file.back->x(), Bar().name->geometry().right()) << "the name keeps its room";
    MyLabel* const connecting = window->panel_home.l[9];
    ASSERT_EQ(InFront(OnScreens()), connecting);

    Click(Bar().library.back);
    EXPECT_EQ(InFront(OnScreens()), window->lock_panel.base);
    EXPECT_EQ(InFront(OnBar()), window->lock_panel.base) << "the panel covers the bar too";
    // Called directly to repeat the update that a link report brings, which must not raise the
    // connecting screen over the open library.
    window->LinkProgressChanged();
    EXPECT_EQ(InFront(OnScreens()), window->lock_panel.base) << "a report of no hub leaves it in front";
    Click(window->lock_panel.limage[1]);
    EXPECT_EQ(InFront(OnScreens()), connecting);
    EXPECT_EQ(InFront(OnBar()), Bar().base);

    Click(Bar().library.back);
    OpenEntry();
    EXPECT_EQ(InFront(OnScreens()), window->lock_panel.base) << "the library stays to be used";
    window->CloseFront();
    EXPECT_TRUE(connecting->isHidden());
    EXPECT_NE(InFront(OnScreens()), window->lock_panel.base);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Spa wet - not on a hub"));
    EXPECT_FALSE(Bar().library.back->isHidden()) << "another entry may be opened";
    EXPECT_FALSE(Bar().library.back->geometry().intersects(Bar().save.back->geometry()));

    window->edits.SetBrightness(Brightness::button_leds, 60);
    SVantor_Flash dry = setup;
    // 300 sets this entry apart from "Spa wet" at 200, so the same value tells which of the two
    // documents is shown.
    dry.rpm_interval[4] = static_cast<std::uint16_t>(held + 300);
    KeepEntry("Spa dry", dry);
    Click(Bar().library.back);
    EXPECT_EQ(InFront(OnBar()), window->lock_panel.base);
    ChooseEntry(QStringLiteral("Spa dry"));
    answer = VANTOR_STUDIO::UnsavedAnswer::stay;
    window->lock_panel.library.OnOpen(nullptr, nullptr);
    // Checked before the second OnOpen(), which asks again and would add a second name. The
    // question names the document about to be lost, not the entry chosen.
    EXPECT_EQ(asked, QStringList{QStringLiteral("Spa wet")});
    EXPECT_EQ(flash.rpm_interval[4], held + 200);
    EXPECT_TRUE(Marked());
    answer = VANTOR_STUDIO::UnsavedAnswer::discard;
    window->lock_panel.library.OnOpen(nullptr, nullptr);
    EXPECT_EQ(flash.rpm_interval[4], held + 300);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Spa dry - not on a hub"));
    EXPECT_FALSE(Marked());
    EXPECT_TRUE(WriteReports(hub).empty());
}

TEST_F(LibraryDocumentTest, WithNoHubTheLockPanelsHubActionsSayThereIsNoneAndSendNothing)
{
    Unplug();
    KeepEntry("Spa wet", setup);
    // OnLoad() must give up before it asks for a file, so reaching this hook is itself a failure.
    // It still returns a path so that the call can finish.
    window->lock_panel.setup.ask_load_path = [this](const QString&) {
        ADD_FAILURE() << "no file is asked for without a hub";
        return folder.filePath(QStringLiteral("spa-wet.json"));
    };
    Csetup_section& section = window->lock_panel.setup;
    Clibrary_section& library = window->lock_panel.library;
    // `said` is a function because the message exists only after `act` has run, and Apply reports
    // in the library section while the other two report in the setup section.
    struct Case {
        const char* name;
        std::function<void()> act;
        std::function<QString()> said;
        QString want;
    };
    const Case cases[] = {
        {"Load", [&] { section.OnLoad(nullptr, nullptr); }, [&] { return section.Message(); },
         QStringLiteral("Not loaded: no hub is connected. Plug the hub in and load again.")},
        {"Restore", [&] { section.OnRestore(nullptr, nullptr); }, [&] { return section.Message(); },
         QStringLiteral("Not restored: no hub is connected. Plug the hub in and restore again.")},
        {"Apply",
         [&] {
             ChooseEntry(QStringLiteral("Spa wet"));
             library.OnApply(nullptr, nullptr);
         },
         [&] { return library.Message(); },
         QStringLiteral("Spa wet: Not applied: no hub is connected. Plug the hub in and apply again.")},
    };
    hub.ClearReceived();
    // The same three actions run first with no document and then over one, since a document on the
    // screens must not pass for a hub to act on.
    for (const bool document : {false, true}) {
        if (document) {
            ASSERT_TRUE(OpenFile(folder.path().toStdString() + "/spa-wet.json"));
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (document ? " over a document" : ""));
            c.act();
            // The message line breaks a long message to its width.
            EXPECT_EQ(c.said().replace(QLatin1Char('\n'), QLatin1Char(' ')), c.want);
            EXPECT_FALSE(section.Loading());
        }
    }
    EXPECT_TRUE(hub.Received().empty());
    EXPECT_TRUE(window->edits.Pending().Empty());
}

// Closing the studio over an unsaved document: staying at either question leaves the
// document shown, the screens' target and marked unsaved, and what waits for the hub waiting.
TEST_F(LibraryDocumentTest, StayingWhenTheStudioClosesLeavesTheDocumentAsItWas)
{
    Unplug();
    // Made before the document is opened, so this edit belongs to the hub and waits for it; the
    // brightness below belongs to the document.
    window->edits.SetKeypadMode(flash.haltech.hmode == 0 ? 1 : 0);
    ASSERT_FALSE(window->edits.Pending().Empty());
    OpenEntry();
    window->edits.SetBrightness(Brightness::button_leds, 60);
    ASSERT_TRUE(Marked());
    struct Case {
        const char* name;
        VANTOR_STUDIO::UnsavedAnswer document;
        bool waiting_asked;
    };
    // The document's question comes first. Staying there ends the close, so the waiting edits are
    // not asked about; discard goes on to the second question, where Cancel ends it.
    for (const Case& c : {Case{"at the document's question", VANTOR_STUDIO::UnsavedAnswer::stay, false},
                          Case{"at the waiting edits' question", VANTOR_STUDIO::UnsavedAnswer::discard, true}}) {
        SCOPED_TRACE(c.name);
        answer = c.document;
        bool waiting_asked = false;
        // Set before close() because the waiting edits' box is modal and keeps close() from
        // returning. The timer fires inside the box's own event loop and presses Cancel.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // In the first case no box opens, so the timer fires in processEvents() below and
            // finds nothing. It has to fire within this pass, as it refers to the pass's local
            // flag.
            if (!box)
                return;
            waiting_asked = true;
            box->button(QMessageBox::Cancel)->click();
        });
        window->close();
        QApplication::processEvents();
        EXPECT_EQ(waiting_asked, c.waiting_asked);
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(window->EditingDocument());
        EXPECT_EQ(flash.button_brightness, 60);
        EXPECT_EQ(flash.rpm_interval[4], held + 200);
        EXPECT_TRUE(Marked());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Spa wet - not on a hub"));
        EXPECT_TRUE(window->panel_home.l[9]->isHidden()) << "no connecting screen over the document";
        EXPECT_EQ(window->edits.Pending().List().size(), 1u);
    }
    // The document's question was put once in each case, so discarding in the second did not
    // depend on the answer given in the first.
    EXPECT_EQ(asked.size(), 2);
}

TEST_F(LibraryDocumentTest, TheBarsButtonsTakeTheFocusInTheirOrderAndSayWhatTheyAre)
{
    InstallAccessFactory();
    OpenEntry();
    const CDocumentBar& bar = Bar();
    const std::vector<QWidget*> order = window->Keys()->TabOrder();
    const auto save = std::find(order.begin(), order.end(), bar.save.back);
    ASSERT_NE(save, order.end()) << "the bar's Save takes the focus";
    // Three entries from Save onward must exist before save[1] and save[2] are read, or the
    // indexing would run past the end of the list.
    ASSERT_GE(order.end() - save, 3);
    EXPECT_EQ(save[1], bar.switch_to.back);
    EXPECT_EQ(save[2], bar.close.back);
    // With a hub connected the gear leads to the library and no file opens as a document.
    EXPECT_EQ(std::count(order.begin(), order.end(), bar.library.back), 0);
    EXPECT_EQ(std::count(order.begin(), order.end(), bar.open_file.back), 0);

    for (const CDocumentBar::Button* button : {&bar.save, &bar.switch_to, &bar.close}) {
        QAccessibleInterface* said = QAccessible::queryAccessibleInterface(button->back);
        ASSERT_NE(said, nullptr);
        EXPECT_EQ(said->role(), QAccessible::Button);
        EXPECT_EQ(said->text(QAccessible::Name), button->text->text());
    }
    // The same interface is queried before and after the edit, so the unsaved state has to be part
    // of the name each time it is read, not fixed when the interface was made.
    QAccessibleInterface* name = QAccessible::queryAccessibleInterface(bar.name);
    ASSERT_NE(name, nullptr);
    EXPECT_FALSE(name->text(QAccessible::Name).contains(QStringLiteral("unsaved edits")));
    window->edits.SetKey(kRoundButton3, 0, 7);
    ASSERT_TRUE(Marked());
    EXPECT_TRUE(name->text(QAccessible::Name).startsWith(QStringLiteral("Spa wet, unsaved edits")))
        << name->text(QAccessible::Name).toStdString();
}

}  // namespace
