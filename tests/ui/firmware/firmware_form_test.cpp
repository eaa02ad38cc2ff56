/*
 * Runs the firmware dialog against a simulated hub and checks what it shows, what it sends and
 * what it leaves behind. A test prepares the firmware files and the hub's faults, starts the hub,
 * opens the dialog, then sends mouse and key events straight to its labels. The transfer runs
 * beside the test, so the tests pump Qt events until the dialog reaches a state, while a manual
 * clock stands in for real waiting time. Labels are reached by their index in `l`, and their text,
 * place and visibility are compared. The flags `vantor.replied` and `vantor.updating` carry the
 * outcome past the dialog's end: replied and no longer updating after a completed update, the
 * reverse after an abandoned one.
 */
#include <QApplication>
#include <QEnterEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <limits>
#include <thread>

#include <gtest/gtest.h>

#include "core/device/read_sequences.h"
#include "tests/core/firmware/firmware_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/eventually.h"
#include "tests/ui/support/qt_test_app.h"
#include "ui/controls/my_label.h"
#include "ui/controls/picture.h"
#include "ui/firmware/firmware_form.h"

namespace {

using Nfirmware_form::Cfirmware_form;
using Stage = SimFirmwareStage;

// Expected both as the back of the action button, l[5], and as the fill of the progress bar, l[8].
const QColor kOrange(255, 184, 0);

// Adds the dialog and the set-up it hands over to on top of the simulated hub, files and clock of
// FirmwareTest. Tests call StartHub before Open, after any change to the files the dialog is to
// find.
class FirmwareFormTest : public FirmwareTest {
protected:
    static void SetUpTestSuite() { StartQtTests(); }

    void SetUp() override
    {
        // The base goes first, so that the flag set next is not overwritten by it.
        FirmwareTest::SetUp();
        // Starting from false makes a true at the end of a test proof that the update set it.
        vantor.replied = false;  // as the gate leaves it
    }

    void TearDown() override
    {
        // The dialog was built on vantor and the folder, so it goes before the base takes those
        // down.
        dialog.reset();
        FirmwareTest::TearDown();
    }

    // Shows the dialog without running a modal loop, so the call returns at once and the test
    // drives the events itself. The reference holds until TearDown or another Open.
    Cfirmware_form& Open()
    {
        dialog = std::make_unique<Cfirmware_form>(vantor, folder, set_up);
        dialog->show();
        return *dialog;
    }

    // The next confirmation that opens is answered with the button reading `choice`.
    static void Answer(const QString& choice)
    {
        // The box runs its own event loop inside the click that opens it, so the answer has to be
        // queued before that click. The zero timer then fires within the box's loop.
        QTimer::singleShot(0, [choice] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A failure here leaves just this callback; the test itself goes on.
            ASSERT_NE(box, nullptr);
            // In the studio's dark look, not the desktop's light one.
            EXPECT_EQ(box->palette().color(QPalette::Window), QColor(28, 28, 28));
            EXPECT_EQ(box->palette().color(QPalette::WindowText), QColor(Qt::white));
            // The whole text has to match `choice`; otherwise no button is clicked and the box
            // stays open.
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == choice)
                    button->click();
            }
        });
    }

    // Sends both halves of a click to the close button, where the action button's tests send the
    // press alone. From the offer or a failure this opens a confirmation, so call Answer first.
    void ClickClose(Cfirmware_form& form)
    {
        Press(form.l[2]);
        Press(form.l[2], QEvent::MouseButtonRelease);
    }

    bool Requested(std::uint8_t command, std::uint8_t subcommand) const
    {
        // A copy, so that begin and end belong to one list that stays unchanged during the search.
        const auto received = hub.Received();
        return std::any_of(received.begin(), received.end(), [&](const SimReceived& r) {
            return r.report.command == command && r.report.subcommand == subcommand;
        });
    }

    // Delivers the event directly and returns once it is handled. There is no hit test, so a
    // hidden label receives it too, which lets a test press a button the user could not see.
    static void Press(MyLabel* label, QEvent::Type type = QEvent::MouseButtonPress, QPoint at = {2, 2})
    {
        // Qt's `buttons` tells what is held after the event: the left button on a press, nothing
        // on its release.
        QMouseEvent event(type, at, label->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(label, &event);
    }

    // Lets the transfer thread run to its end (or to its first wait on a silent hub).
    void RunTransfer()
    {
        // Handling events inside the condition keeps the dialog's timer running meanwhile. With a
        // silent hub the transfer goes on, and the wait ends when the manual clock reaches 120,000
        // ms, so a return does not mean that the transfer ended.
        EXPECT_TRUE(Eventually([&] {
            QCoreApplication::processEvents();
            return !dialog->Flow().Transfer().running || clock.NowMs() >= 120'000;
        })) << "the transfer neither ended nor waited";
    }

    // The files listed (or the sums of a refused one) in place of the alert picture.
    void ExpectOffer(const Cfirmware_form& form, bool listed = true) const
    {
        // The alert picture and the file list exclude each other: with `listed` true the picture
        // is hidden and the list is not, with false the other way round. isHidden tells what was
        // set on the label itself, whatever its parents do.
        EXPECT_EQ(form.l[3]->isHidden(), listed);
        EXPECT_EQ(form.FilesShown()->isHidden(), !listed);
        EXPECT_TRUE(form.l[7]->isHidden());
        EXPECT_EQ(form.l[6]->text(), "Update now");
        EXPECT_EQ(form.l[5]->BackColor(), kOrange);
    }

    // Declared before the dialog that is given it, so it is destroyed after the dialog.
    CHubSetUp set_up{vantor, [](const CHubSetUp::Step& step) { PostUpdate(vantor, flash, step); }};
    std::unique_ptr<Cfirmware_form> dialog;
};

// Pins the offer's layout to the pixel; the fixed places here are what the later tests' centring
// and width checks build on.
TEST_F(FirmwareFormTest, OfferLayout)
{
    // 0x0300 is the version that the offer's text gives as V3.
    StartHub(0x0300);
    const auto& form = Open();
    EXPECT_EQ(form.size(), QSize(330, 210));
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);

    struct Case {
        int label;
        QRect geometry;
    };
    // Labels 1, 4 and 6 are missing because their size follows their text; they are checked by
    // position below. The fill, label 8, starts 1 pixel wide and reaches 305 when the update
    // completes.
    const Case cases[] = {
        {0, {0, 0, 330, 210}},   {2, {275, 10, 45, 28}},  {3, {116, 25, 98, 85}},
        {5, {15, 165, 300, 32}}, {7, {15, 125, 305, 10}}, {8, {0, 0, 1, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(form.l[c.label]->geometry(), c.geometry);
    }
    EXPECT_EQ(form.l[1]->pos(), QPoint(15, 10));
    EXPECT_EQ(form.l[1]->text(), "Button hub firmware update required");
    // From which release to which, how long, what to do meanwhile and what it resets.
    EXPECT_EQ(form.l[4]->text(),
              "Firmware V3 to V4 takes up to a minute:\nkeep the hub plugged in until it is done.\n"
              "Keys and colours return to the defaults;\na backup of your setup is kept to restore.");
    // QRect::bottom is the last row inside, so the text ends at row 158 and leaves six free rows,
    // 159 to 164, above the button at 165.
    EXPECT_EQ(form.l[4]->geometry().bottom(), 158);
    EXPECT_GT(form.l[4]->y(), form.FilesShown()->geometry().bottom());
    EXPECT_LE(form.l[4]->width(), 330);
    // Centred on the dialog's width of 330. The halving drops the remainder: a text 201 wide would
    // start at 165 - 100 = 65.
    EXPECT_EQ(form.l[4]->x(), 165 - form.l[4]->width() / 2);
    EXPECT_EQ(form.l[6]->parentWidget(), form.l[5]);
    // As a child of the button the text is placed relative to it, so 150 and 16 are half of its
    // 300 by 32.
    EXPECT_EQ(form.l[6]->x(), 150 - form.l[6]->width() / 2);
    EXPECT_EQ(form.l[6]->y(), 16 - form.l[6]->height() / 2);
    EXPECT_EQ(form.l[6]->ForeColor(), QColor(Qt::black));
    EXPECT_EQ(form.l[7]->BackColor(), QColor(53, 53, 53));
    EXPECT_EQ(form.l[8]->BackColor(), kOrange);
    ExpectOffer(form);
}

// Follows a whole update from the first press to the set-up that closes the dialog, checking the
// labels at each stage.
TEST_F(FirmwareFormTest, UpdateThroughToComplete)
{
    StartHub(0x0300);
    auto& form = Open();
    // Kept to show that a new text keeps its row; its column is worked out again from the new
    // width.
    const QPoint text_at = form.l[6]->pos();
    // Presses the text and not the button around it: a click on the words has to start the update
    // too.
    Press(form.l[6]);

    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.l[3]->isHidden());
    EXPECT_FALSE(form.l[7]->isHidden());
    // The stage it is in, and no button while nothing can be pressed.
    EXPECT_EQ(form.l[4]->text(), "Step 1 of 2: boot loader");
    // The stage text sits at row 100, above the bar that begins at row 125.
    EXPECT_EQ(form.l[4]->y(), 100);
    EXPECT_EQ(form.l[4]->x(), 165 - form.l[4]->width() / 2);
    EXPECT_TRUE(form.l[5]->isHidden());
    EXPECT_EQ(form.l[1]->text(), "Button hub firmware update required");
    EXPECT_TRUE(form.firmware_worker.isActive());
    // The stage's percentage beneath the bar, centred in the room of the hidden button.
    form.FirmwareDoWork();
    EXPECT_TRUE(form.PercentShown()->isVisible());
    EXPECT_TRUE(form.PercentShown()->text().endsWith(QStringLiteral(" %")));
    EXPECT_GT(form.PercentShown()->y(), form.l[7]->geometry().bottom());
    EXPECT_EQ(form.PercentShown()->x(), 165 - form.PercentShown()->width() / 2);

    RunTransfer();
    ASSERT_FALSE(form.Flow().Transfer().running);
    // The tick that finds the transfer ended turns the dialog to complete. Calling it by hand
    // makes sure one has run since the end.
    form.FirmwareDoWork();
    EXPECT_FALSE(form.firmware_worker.isActive());
    // 305 is the full width of the bar behind it, l[7].
    EXPECT_EQ(form.l[8]->width(), 305);
    EXPECT_TRUE(form.PercentShown()->isHidden());
    EXPECT_EQ(form.l[4]->text(), "Update complete");
    EXPECT_EQ(form.l[1]->text(), "Button hub firmware updated");
    EXPECT_FALSE(form.l[5]->isHidden());
    EXPECT_EQ(form.l[6]->text(), "Continue");
    EXPECT_EQ(form.l[6]->y(), text_at.y());
    EXPECT_EQ(form.l[6]->x(), 150 - form.l[6]->width() / 2);
    EXPECT_EQ(form.l[5]->BackColor(), kOrange);
    EXPECT_EQ(form.l[6]->ForeColor(), QColor(Qt::black));
    // Both flags have turned before Continue is pressed, so the update counts as done even if the
    // user closes the dialog here.
    EXPECT_TRUE(vantor.replied);
    EXPECT_FALSE(vantor.updating);
    EXPECT_EQ(Held(SimFirmwareStage::application, application.size()), application);

    // Continue sets the restarted hub up, then closes.
    hub.ClearReceived();
    // The list of received reports was emptied just before, so the read looked for at the end
    // arrived after the update was over.
    Press(form.l[5]);
    EXPECT_EQ(form.l[4]->text(), "Setting up the hub...");
    EXPECT_TRUE(form.l[5]->isHidden());
    ASSERT_TRUE(SpinEventsUntil([&] { return !form.isVisible(); }));
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_TRUE(Requested(kRead, 21));
}

// The dialog has two Tab stops while it offers the update, the action button and the close button,
// and Tab goes round between them.
TEST_F(FirmwareFormTest, TabReachesTheOfferedActionAndSpaceStartsTheUpdate)
{
    StartHub(0x0300);
    auto& form = Open();
    form.activateWindow();
    // Keyboard focus belongs to the active window, so the key presses wait until this one is
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const auto focused = [] { return QApplication::focusWidget(); };
    // Focus may start nowhere or on the close button, so up to two Tabs are allowed before the
    // action button has to have it. With no focused widget the key goes to the form.
    for (int n = 0; n < 2 && focused() != form.l[5]; ++n)
        QTest::keyClick(focused() ? focused() : &form, Qt::Key_Tab);
    ASSERT_EQ(focused(), form.l[5]);
    EXPECT_TRUE(form.l[5]->ShowsFocusMark());
    QTest::keyClick(form.l[5], Qt::Key_Tab);
    EXPECT_EQ(focused(), form.l[2]);
    QTest::keyClick(form.l[2], Qt::Key_Tab);
    ASSERT_EQ(focused(), form.l[5]);
    QTest::keyClick(form.l[5], Qt::Key_Space);
    EXPECT_EQ(form.l[4]->text(), "Step 1 of 2: boot loader");
    // Lets the transfer that was started end before the fixture takes the dialog down.
    RunTransfer();
}

// Tries the close button before, during and after an update: it asks first, then does nothing,
// then closes without asking.
TEST_F(FirmwareFormTest, CloseButtonWorksOnlyOnceTheUpdateCompleted)
{
    StartHub(2);
    auto& form = Open();
    const auto click_close = [&] {
        Press(form.l[2]);
        Press(form.l[2], QEvent::MouseButtonRelease);
    };
    Answer(QStringLiteral("Stay"));
    click_close();
    EXPECT_TRUE(form.isVisible()) << "in the offer, when the user stays";
    Press(form.l[5]);
    // No answer is queued from here on, so a confirmation opening now would be left waiting. The
    // press on the hidden action button that follows has to do nothing as well.
    click_close();
    Press(form.l[5]);
    // QDialog rejects itself on Escape by default, which would close it in the middle of the
    // update.
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible()) << "while updating";
    // Shown unavailable meanwhile: dimmed, and the pointer does not light it up.
    EXPECT_FALSE(form.l[2]->isEnabled());
    EXPECT_NE(form.l[2]->graphicsEffect(), nullptr);
    const QPointF inside(5, 5);
    QEnterEvent enter(inside, form.l[2]->mapToGlobal(inside), form.l[2]->mapToGlobal(inside));
    QApplication::sendEvent(form.l[2], &enter);
    // The plain picture is still there after the pointer entered, so the label did not swap it.
    EXPECT_EQ(form.l[2]->Image().toImage(), LoadPicture(QStringLiteral("close_normal.png")).toImage());

    RunTransfer();
    form.FirmwareDoWork();
    EXPECT_TRUE(form.l[2]->isEnabled());
    EXPECT_EQ(form.l[2]->graphicsEffect(), nullptr);
    click_close();
    ASSERT_TRUE(SpinEventsUntil([&] { return !form.isVisible(); }));
    EXPECT_TRUE(vantor.replied);
}

// One way to spoil a firmware file and the message it has to bring. `size` is a selector up to 4
// and a real byte count above that.
struct BadFileCase {
    const char* name;
    const char* file;
    std::size_t size;  // 0: removed; 1: a folder in its place; 2: empty; 3: the other file's bytes; 4: a
                       // .sha256 of other bytes beside it
    QString want;
    QString small = {};  // the sums, where they differ
};
const BadFileCase kBadFileCases[] = {
    {"missing", kApplicationFile, 0, "Firmware file files/can_2.bin\nis missing."},
    {"a folder", kApplicationFile, 1, "Firmware file files/can_2.bin\ncannot be read."},
    {"too large", kBootLoaderFile, 70000,
     "Firmware file files/can_boot_2.bin\nis too large (70000 bytes, 61387 at most)."},
    {"empty", kBootLoaderFile, 2, "Firmware file files/can_boot_2.bin\nis empty."},
    {"the boot loader twice", kApplicationFile, 3,
     "Firmware file files/can_2.bin\nholds the same bytes as files/can_boot_2.bin."},
    {"sum of other bytes", kApplicationFile, 4, "Firmware file files/can_2.bin\ndoes not match its .sha256 file.",
     QStringLiteral("the .sha256 file says:\n%1\nthe file's bytes give:\n").arg(QString(64, u'a'))},
};

class FirmwareFormBadFileTest : public FirmwareFormTest, public ::testing::WithParamInterface<BadFileCase> {};

// A refused file has to be noticed before anything is sent, leaving the offer open so that the
// user can mend the file and press again.
TEST_P(FirmwareFormBadFileTest, BadFileKeepsTheOfferWithAMessage)
{
    const BadFileCase& c = GetParam();
    // Case 4 keeps the good file and adds a wrong sum beside it. For the others the file goes
    // first, and case 0 leaves it at that. "too large", with 70000, falls through to the last
    // branch and gets that many bytes.
    if (c.size != 4)
        std::filesystem::remove(folder / c.file);
    if (c.size == 1)
        std::filesystem::create_directory(folder / c.file);
    else if (c.size == 2)
        WriteBytes(folder / c.file, {});
    else if (c.size == 3)
        WriteBytes(folder / c.file, boot_loader);
    else if (c.size == 4)
        std::ofstream(folder / (std::string(c.file) + ".sha256"))
            << std::string(64, 'a') << "  " << c.file << "\n";
    else if (c.size > 4)
        WriteBytes(folder / c.file, FirmwareBytes(c.size, 5));
    StartHub(0x0300);
    auto& form = Open();
    Press(form.l[5]);

    EXPECT_TRUE(form.isVisible());
    // The sums that differ show where the files were listed.
    ExpectOffer(form, !c.small.isEmpty());
    EXPECT_EQ(form.l[4]->text(), c.want);
    if (!c.small.isEmpty()) {
        // Just the beginning is compared, as `small` stops before the sum worked out from the
        // file's own bytes.
        EXPECT_TRUE(form.FilesShown()->text().startsWith(c.small));
        EXPECT_LE(form.FilesShown()->width(), 330);
    }
    EXPECT_EQ(form.l[4]->x(), 165 - form.l[4]->width() / 2);
    EXPECT_LE(form.l[4]->width(), 330);
    // The hub has received no report at all, so its old firmware is untouched.
    EXPECT_TRUE(hub.Received().empty());
    EXPECT_TRUE(vantor.updating);
    EXPECT_FALSE(vantor.replied);
}

// Files put right after a refusal are listed by the next press, and sent only by the one
// after it.
TEST_F(FirmwareFormTest, FilesPutRightAreListedBeforeTheyAreSent)
{
    // Empty before the dialog opens, so it starts with the alert picture in place of the list.
    WriteBytes(folder / kApplicationFile, {});
    StartHub(2);
    auto& form = Open();
    ExpectOffer(form, false);
    // Mended while the dialog is open, so the next press has to read the folder again.
    WriteBytes(folder / kApplicationFile, application);
    Press(form.l[5]);
    ExpectOffer(form);
    EXPECT_TRUE(form.FilesShown()->text().startsWith("can_2.bin, 4223 bytes, SHA-256:\n"));
    EXPECT_TRUE(hub.Received().empty());
    Press(form.l[5]);
    EXPECT_EQ(form.State(), Cfirmware_form::Shown::updating);
    EXPECT_TRUE(form.Flow().UnderWay());
}

// Runs the test once for each row of the table; CaseName supplies the name gtest adds for the row.
INSTANTIATE_TEST_SUITE_P(Files, FirmwareFormBadFileTest, ::testing::ValuesIn(kBadFileCases),
                         CaseName<BadFileCase>);

// With no reports at all from the hub the transfer goes on waiting instead of failing, and the
// dialog has to stay responsive.
TEST_F(FirmwareFormTest, SilentHubLeavesTheDialogUpdatingUntilTheWindowSystemClosesIt)
{
    // Turning off the live reports makes the difference: with the same silent start but live
    // reports left on, CloseAfterAFailureAsksAndLeavesTheUpdateUnfinished ends in the failed
    // state.
    hub.Change([](SimConfig& config) { config.live_period_ms = 0; });
    StartHub(2, SilentStart(SimFirmwareStage::application));
    auto& form = Open();
    Press(form.l[5]);
    // Returns through the clock limit here, as the check of `running` below confirms.
    RunTransfer();

    // The hub never answers; the dialog goes on handling events in its Updating state.
    EXPECT_TRUE(form.Flow().Transfer().running);
    form.FirmwareDoWork();
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.l[5]->isHidden());
    EXPECT_EQ(form.l[4]->text(), "Step 2 of 2: application");

    // Asks the window itself to close and not the label l[2], so it works in mid-update and no
    // confirmation needs an answer.
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(vantor.replied);
    EXPECT_TRUE(vantor.updating);
}

// Loses the hub at block 80 of 160, then checks that Retry comes back with the hub, starts the
// update over, and that the set-up afterwards waits for the hub too.
TEST_F(FirmwareFormTest, UnpluggedUpdateSaysWhereWaitsForTheHubAndRetries)
{
    StartHub(2, Faults(&SimFirmwareFaults::unplug, Stage::application, 80));
    // Gone until plugged in again: the manual clock would bring it back at once.
    hub.Change([](SimConfig& config) { config.restart_ms = std::numeric_limits<std::uint32_t>::max(); });
    auto& form = Open();
    Press(form.l[5]);
    ASSERT_TRUE(SpinEventsUntil([&] { return form.State() == Cfirmware_form::Shown::failed; }));
    hub.Unplug();

    EXPECT_EQ(form.l[4]->text(),
              "Update failed in step 2 of 2 (application)\nat block 80 of 160: the hub was unplugged.\n"
              "Plug the hub in again, then press Retry.");
    // The three lines have to fit between the title above and the bar below, as both stay in view.
    EXPECT_LT(form.l[4]->y() + form.l[4]->height(), form.l[7]->y());
    EXPECT_GT(form.l[4]->y(), form.l[1]->y() + form.l[1]->height());
    EXPECT_LE(form.l[4]->width(), 330);
    EXPECT_EQ(form.l[4]->x(), 165 - form.l[4]->width() / 2);
    // Retry can do nothing until the hub is back: no button.
    EXPECT_TRUE(form.l[5]->isHidden());
    EXPECT_FALSE(form.l[7]->isHidden());
    // The bar stays where the attempt stopped, at 80 of 160 blocks.
    EXPECT_EQ(form.l[8]->width(), static_cast<int>(ProgressFillWidth(80, 160)));
    EXPECT_FALSE(vantor.replied);
    EXPECT_TRUE(vantor.updating);

    // Enter does nothing either while the hub is away.
    hub.ClearReceived();
    QTest::keyClick(&form, Qt::Key_Return);
    EXPECT_EQ(form.State(), Cfirmware_form::Shown::failed);
    hub.Replug();
    // The button returns by itself: the dialog notices the hub without a press.
    ASSERT_TRUE(SpinEventsUntil([&] { return !form.l[5]->isHidden(); }));
    EXPECT_EQ(form.l[4]->text(),
              "Update failed in step 2 of 2 (application)\nat block 80 of 160: the hub was unplugged.\n"
              "Press Retry to start over.");
    EXPECT_EQ(form.l[6]->text(), "Retry");
    EXPECT_EQ(form.l[5]->BackColor(), kOrange);
    EXPECT_EQ(form.l[6]->ForeColor(), QColor(Qt::black));
    EXPECT_EQ(form.l[6]->x(), 150 - form.l[6]->width() / 2);
    // The list was emptied before Enter was pressed, so neither that key nor plugging the hub in
    // has restarted the update.
    EXPECT_TRUE(FirmwareReports().empty());

    // Enter takes Retry, the dialog's one action.
    QTest::keyClick(&form, Qt::Key_Return);
    EXPECT_EQ(form.State(), Cfirmware_form::Shown::updating);
    EXPECT_TRUE(form.l[4]->text().startsWith("Step "));
    EXPECT_TRUE(form.l[5]->isHidden());
    ASSERT_TRUE(SpinEventsUntil([&] { return form.State() == Cfirmware_form::Shown::complete; }));
    EXPECT_EQ(Held(Stage::application, application.size()), application);
    Press(form.l[5]);
    // The updated hub restarts, and this one stays away: the set-up waits for it, saying so.
    ASSERT_TRUE(SpinEventsUntil([&] { return form.State() == Cfirmware_form::Shown::waiting_for_hub; }));
    EXPECT_EQ(form.l[4]->text(), "The hub was unplugged.\nPlug it in again to finish setting it up.");
    EXPECT_LE(form.l[4]->width(), 330);
    EXPECT_TRUE(form.l[5]->isHidden());
    EXPECT_TRUE(form.isVisible());
    hub.ClearReceived();
    hub.Replug();
    // Time stands on the manual clock, so it has to be moved on by hand before the dialog looks
    // again.
    clock.SleepMs(CUpdateFlow::kLookForHubMs);  // the next look at the bus comes due
    ASSERT_TRUE(SpinEventsUntil([&] { return !form.isVisible(); }));
    EXPECT_TRUE(Requested(kRead, 21)) << "the set-up read the hub once it was back";
    EXPECT_TRUE(vantor.replied);
    EXPECT_FALSE(vantor.updating);
}

// Closing from the offer has to be confirmed; Stay changes nothing, and the other button ends the
// dialog as rejected.
TEST_F(FirmwareFormTest, CloseOnTheOfferAsksAndEndsWithoutAnUpdate)
{
    StartHub(2);
    auto& form = Open();
    Answer(QStringLiteral("Stay"));
    ClickClose(form);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.State(), Cfirmware_form::Shown::offer);
    Answer(QStringLiteral("Close the studio"));
    ClickClose(form);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Rejected);
    // Nothing was sent, and the gate reads an update that did not complete: the studio ends.
    EXPECT_TRUE(FirmwareReports().empty());
    EXPECT_FALSE(vantor.replied);
    EXPECT_TRUE(vantor.updating);
}

// The same confirmation guards the failed state, and leaving from there keeps the update marked as
// unfinished.
TEST_F(FirmwareFormTest, CloseAfterAFailureAsksAndLeavesTheUpdateUnfinished)
{
    StartHub(2, SilentStart(Stage::application));
    auto& form = Open();
    Press(form.l[5]);
    ASSERT_TRUE(SpinEventsUntil([&] { return form.State() == Cfirmware_form::Shown::failed; }));
    // The hub is there but never answered: Retry at once.
    EXPECT_EQ(form.l[4]->text(),
              "Update failed in step 2 of 2 (application):\nthe hub stopped answering.\n"
              "Press Retry; if it fails again, replug the hub.");
    EXPECT_EQ(form.l[5]->BackColor(), kOrange);

    Answer(QStringLiteral("Stay"));
    ClickClose(form);
    EXPECT_TRUE(form.isVisible());
    Answer(QStringLiteral("Close the studio"));
    ClickClose(form);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Rejected);
    // What the gate reads as an update that did not complete: the studio ends.
    EXPECT_FALSE(vantor.replied);
    EXPECT_TRUE(vantor.updating);
}

// Open, restarted with its new firmware, and sending nothing: the dialog keeps handling
// events, says so after the silence, and sets the hub up on Retry once it answers.
TEST_F(FirmwareFormTest, SilentHubAfterTheUpdateEndsInAMessageAndRetry)
{
    StartHub(2);
    auto& form = Open();
    Press(form.l[5]);
    ASSERT_TRUE(SpinEventsUntil([&] { return form.State() == Cfirmware_form::Shown::complete; }));
    // Changed once the update is complete, so the transfer itself goes through and just the set-up
    // meets the silence.
    hub.Change([](SimConfig& config) {
        config.live_period_ms = 0;
        // Silences read subcommands 0 to 63, among them the 21 that the set-up asks for.
        for (int subcommand = 0; subcommand < 64; ++subcommand)
            config.silent.insert(SimCode(kRead, static_cast<std::uint8_t>(subcommand)));
    });
    Press(form.l[5]);
    EXPECT_EQ(form.l[4]->text(), "Setting up the hub...");
    // Counts the ticks of a 1 ms timer; they can add up only if the event loop runs during the
    // wait.
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(1);
    ASSERT_TRUE(SpinEventsUntil([&] { return form.State() == Cfirmware_form::Shown::set_up_failed; }));
    EXPECT_GT(ticks, 0) << "the window went on handling events";
    EXPECT_EQ(form.l[4]->text(), "The updated hub did not answer\nfor 10 seconds. Replug it, then press Retry.");
    EXPECT_EQ(form.l[6]->text(), "Retry");
    EXPECT_EQ(form.l[5]->BackColor(), kOrange);
    EXPECT_TRUE(form.isVisible());

    // Live reports stay off: answers to the reads are enough for the set-up to finish.
    hub.Change([](SimConfig& config) { config.silent.clear(); });
    hub.ClearReceived();
    Press(form.l[5]);
    ASSERT_TRUE(SpinEventsUntil([&] { return !form.isVisible(); }));
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_TRUE(Requested(kRead, 21));
}

TEST_F(FirmwareFormTest, DraggingTheBackground)
{
    StartHub(0x0300);
    auto& form = Open();
    form.move(200, 150);
    const QPoint grab(20, 30);
    QMouseEvent down(QEvent::MouseButtonPress, grab, form.l[0]->mapToGlobal(grab), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(form.l[0], &down);
    EXPECT_TRUE(form.drag.Dragging());
    // The local position is a dummy (0, 0); the expected place follows from the global one, (500,
    // 400).
    QMouseEvent move(QEvent::MouseMove, QPointF(0, 0), QPointF(500, 400), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(form.l[0], &move);
    // The window goes to the pointer less the grabbed point less 1: 500 - 20 - 1 = 479 and 400 -
    // 30 - 1 = 369.
    EXPECT_EQ(form.pos(), QPoint(500 - 20 - 1, 400 - 30 - 1));
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(0, 0), QPointF(500, 400), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(form.l[0], &up);
    EXPECT_FALSE(form.drag.Dragging());
    // A move after the release has to leave the window alone; were it still dragging, it would go
    // to (679, 569).
    QMouseEvent later(QEvent::MouseMove, QPointF(0, 0), QPointF(700, 600), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(form.l[0], &later);
    EXPECT_EQ(form.pos(), QPoint(479, 369));
}

}  // namespace
