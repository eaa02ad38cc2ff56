/*
 * Drives the firmware dialog with synthesized mouse and key events against a simulated hub, and
 * checks its labels, its geometry and the flags in vantor. A test starts the hub, opens the dialog
 * and presses the button, which starts the transfer on another thread. RunTransfer then waits for
 * running to fall, and the test calls FirmwareDoWork itself to bring the dialog up to date. That
 * order matters, because FirmwareDoWork completes the dialog only once the transfer has ended.
 */
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <thread>

#include <gtest/gtest.h>

#include "controls/my_label.h"
#include "controls/picture.h"
#include "firmware/firmware_form.h"
#include "firmware_fixture.h"

namespace {

using Nfirmware_form::Cfirmware_form;

// Orange marks a button that can be pressed, in the offer and after completion; grey marks it
// while the update runs.
const QColor kOrange(255, 184, 0);
const QColor kGrey(82, 82, 82);

class FirmwareFormTest : public FirmwareTest {
protected:
    static void SetUpTestSuite()
    {
        // QApplication keeps referring to argc and argv for its whole life, so they must be static
        // rather than locals of this function.
        static int argc = 1;
        static char name[] = "test_firmware_form";
        static char* argv[] = {name, nullptr};
        // Never destroyed: Qt tears down its own parts at exit first.
        if (!qApp)
            new QApplication(argc, argv);
        SetPictureFolder(QStringLiteral(VANTOR_IMAGES_DIR));
    }

    void SetUp() override
    {
        FirmwareTest::SetUp();
        vantor.replied = false;  // as the gate leaves it
    }

    void TearDown() override
    {
        // The dialog was built on vantor and folder, so it goes before the base fixture takes its
        // own state down.
        dialog.reset();
        FirmwareTest::TearDown();
    }

    // The reference stays valid until the next Open or TearDown, which destroy the dialog.
    Cfirmware_form& Open()
    {
        dialog = std::make_unique<Cfirmware_form>(vantor, folder);
        dialog->show();
        return *dialog;
    }

    // sendEvent delivers before it returns, so a test can check the effect on the next line. For a
    // release the set of held buttons is empty, as Qt reports it.
    static void Press(MyLabel* label, QEvent::Type type = QEvent::MouseButtonPress, QPoint at = {2, 2})
    {
        QMouseEvent event(type, at, label->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(label, &event);
    }

    // Lets the transfer thread run to its end (or to its first wait on a silent hub).
    void RunTransfer()
    {
        // With a silent hub running stays true, and only the clock limit ends the loop. The limit
        // is an absolute reading of the fixture's clock, not a span counted from this call.
        while (dialog->running && clock.NowMs() < 120'000) {
            QCoreApplication::processEvents();
            std::this_thread::yield();
        }
    }

    void ExpectOffer(const Cfirmware_form& form) const
    {
        // isHidden reads the label's own hide state, so the result does not depend on whether the
        // dialog itself is on screen.
        EXPECT_FALSE(form.l[3]->isHidden());
        EXPECT_TRUE(form.l[7]->isHidden());
        EXPECT_EQ(form.l[6]->text(), "Update now");
        EXPECT_EQ(form.l[5]->BackColor(), kOrange);
    }

    std::unique_ptr<Cfirmware_form> dialog;
};

TEST_F(FirmwareFormTest, OfferLayout)
{
    StartHub(0x0300);
    const auto& form = Open();
    EXPECT_EQ(form.size(), QSize(330, 210));
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);

    struct Case {
        int label;
        QRect geometry;
    };
    // Label 8 starts one pixel wide on top of the track in label 7 and has grown to the track's
    // 305 pixels when the update completes.
    const Case cases[] = {
        {0, {0, 0, 330, 210}}, {2, {275, 10, 45, 28}}, {3, {116, 25, 98, 85}},
        {5, {15, 165, 300, 32}}, {7, {15, 125, 305, 10}}, {8, {0, 0, 1, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(form.l[c.label]->geometry(), c.geometry);
    }
    EXPECT_EQ(form.l[1]->pos(), QPoint(15, 10));
    EXPECT_EQ(form.l[1]->text(), "Button hub firmware Update required");
    EXPECT_EQ(form.l[4]->text(), "We need to update your button hub firmware");
    EXPECT_EQ(form.l[4]->y(), 125);
    // Centred in the dialog: 165 is half of its 330 pixels.
    EXPECT_EQ(form.l[4]->x(), 165 - form.l[4]->width() / 2);
    EXPECT_EQ(form.l[6]->parentWidget(), form.l[5]);
    // These coordinates are relative to label 5, the 300 x 32 button, whose middle is (150, 16).
    EXPECT_EQ(form.l[6]->x(), 150 - form.l[6]->width() / 2);
    EXPECT_EQ(form.l[6]->y(), 16 - form.l[6]->height() / 2);
    EXPECT_EQ(form.l[6]->ForeColor(), QColor(Qt::black));
    EXPECT_EQ(form.l[7]->BackColor(), QColor(53, 53, 53));
    EXPECT_EQ(form.l[8]->BackColor(), kOrange);
    ExpectOffer(form);
}

TEST_F(FirmwareFormTest, UpdateThroughToComplete)
{
    StartHub(0x0300);
    auto& form = Open();
    // Taken before the press, because "Complete" must stand where "Update now" stood although the
    // text has another width.
    const QPoint text_at = form.l[6]->pos();
    Press(form.l[6]);

    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.l[3]->isHidden());
    EXPECT_FALSE(form.l[7]->isHidden());
    EXPECT_EQ(form.l[4]->text(), "Updating");
    EXPECT_EQ(form.l[4]->y(), 100);
    EXPECT_EQ(form.l[4]->x(), 165 - form.l[4]->width() / 2);
    EXPECT_EQ(form.l[6]->text(), "Complete");
    EXPECT_EQ(form.l[6]->pos(), text_at);
    EXPECT_EQ(form.l[6]->ForeColor(), QColor(Qt::white));
    EXPECT_EQ(form.l[5]->BackColor(), kGrey);
    EXPECT_TRUE(form.firmware_worker.isActive());

    RunTransfer();
    // Must hold first: with the transfer still running, FirmwareDoWork would leave the dialog in
    // its Updating state.
    ASSERT_FALSE(form.running);
    form.FirmwareDoWork();
    EXPECT_FALSE(form.firmware_worker.isActive());
    EXPECT_EQ(form.l[8]->width(), 305);
    EXPECT_EQ(form.l[5]->BackColor(), kOrange);
    EXPECT_EQ(form.l[6]->ForeColor(), QColor(Qt::black));
    EXPECT_TRUE(vantor.replied);
    EXPECT_FALSE(vantor.updating);
    // The hub must end up holding the application file byte for byte.
    EXPECT_EQ(Held(SimFirmwareStage::application, application.size()), application);

    // The button that started the update now accepts the dialog.
    Press(form.l[5]);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

TEST_F(FirmwareFormTest, CloseButtonWorksOnlyOnceTheUpdateCompleted)
{
    StartHub(2);
    auto& form = Open();
    const auto click_close = [&] {
        Press(form.l[2]);
        Press(form.l[2], QEvent::MouseButtonRelease);
    };
    click_close();
    EXPECT_TRUE(form.isVisible()) << "in the offer";
    Press(form.l[5]);
    click_close();
    // Neither a second press of the button nor Escape, which closes a QDialog by default, may end
    // a running update.
    Press(form.l[5]);
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible()) << "while updating";

    RunTransfer();
    form.FirmwareDoWork();
    click_close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(vantor.replied);
}

TEST_F(FirmwareFormTest, BadFileKeepsTheOfferWithAMessage)
{
    struct Case {
        const char* name;
        const char* file;
        std::size_t size;  // 0: removed; 1: a folder in its place
        QString want;
    };
    const Case cases[] = {
        {"missing", kApplicationFile, 0, "Firmware file files/can_2.bin\nis missing."},
        {"a folder", kApplicationFile, 1, "Firmware file files/can_2.bin\ncannot be read."},
        {"too large", kBootLoaderFile, 70000,
         "Firmware file files/can_boot_2.bin\nis too large (70000 bytes, 61387 at most)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh fixture, but gtest calls SetUp and TearDown only once around the
        // whole test. Both therefore run twice in a row at the ends of the loop and must bear
        // that.
        SetUp();
        // The file goes first in every case, since a folder cannot be created while a file holds
        // its name.
        std::filesystem::remove(folder / c.file);
        if (c.size == 1)
            std::filesystem::create_directory(folder / c.file);
        else if (c.size > 1)
            WriteBytes(folder / c.file, FirmwareBytes(c.size, 5));
        StartHub(0x0300);
        auto& form = Open();
        Press(form.l[5]);

        EXPECT_TRUE(form.isVisible());
        ExpectOffer(form);
        EXPECT_EQ(form.l[4]->text(), c.want);
        EXPECT_EQ(form.l[4]->x(), 165 - form.l[4]->width() / 2);
        EXPECT_LE(form.l[4]->width(), 330);
        // The files are checked before anything is sent, so a bad one leaves the hub untouched and
        // the update still pending.
        EXPECT_TRUE(hub.Received().empty());
        EXPECT_TRUE(vantor.updating);
        EXPECT_FALSE(vantor.replied);
        TearDown();
    }
}

TEST_F(FirmwareFormTest, SilentHubLeavesTheDialogUpdatingUntilTheWindowSystemClosesIt)
{
    // Without live input the hub sends nothing of its own accord, so the transfer thread gets no
    // report at all.
    hub.Change([](SimConfig& config) { config.live_period_ms = 0; });
    StartHub(2, SilentStart(SimFirmwareStage::application));
    auto& form = Open();
    Press(form.l[5]);
    RunTransfer();

    // The hub never answers; the dialog goes on handling events in its Updating state.
    EXPECT_TRUE(form.running);
    form.FirmwareDoWork();
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.l[5]->BackColor(), kGrey);
    EXPECT_EQ(form.l[4]->text(), "Updating");

    // Closing this way is not a completed update: replied stays false and updating stays true.
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(vantor.replied);
    EXPECT_TRUE(vantor.updating);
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
    EXPECT_TRUE(form.mouse_down);
    // The local position is (0, 0), so the expected result can only come from the global one.
    QMouseEvent move(QEvent::MouseMove, QPointF(0, 0), QPointF(500, 400), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(form.l[0], &move);
    // The dialog goes to the global cursor position less the grab point less one pixel: (479,
    // 369), wherever it stood before.
    EXPECT_EQ(form.pos(), QPoint(500 - 20 - 1, 400 - 30 - 1));
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(0, 0), QPointF(500, 400), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(form.l[0], &up);
    EXPECT_FALSE(form.mouse_down);
    // After the release a move must leave the dialog where it was dropped.
    QMouseEvent later(QEvent::MouseMove, QPointF(0, 0), QPointF(700, 600), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(form.l[0], &later);
    EXPECT_EQ(form.pos(), QPoint(479, 369));
}

}  // namespace
