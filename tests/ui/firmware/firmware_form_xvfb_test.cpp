// What X shows of the firmware dialog, read back from the root window of a bare X server
// in front of a backdrop of known colour. The screenshots are left beside the test.
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <limits>

#include <gtest/gtest.h>

#include "core/device/read_sequences.h"
#include "tests/core/firmware/firmware_fixture.h"
#include "tests/support/eventually.h"
#include "tests/ui/support/qt_test_app.h"
#include "tests/ui/support/screen_backdrop.h"
#include "ui/controls/my_label.h"
#include "ui/firmware/firmware_form.h"

namespace {

const QColor kBackdrop(0, 255, 0);
const QColor kOrange(255, 184, 0);
const QColor kBar(53, 53, 53);
const QColor kPanel(28, 28, 28);

class FirmwareFormOnX : public FirmwareTest {
protected:
    static void SetUpTestSuite() { StartQtTests(); }

    void SetUp() override
    {
        FirmwareTest::SetUp();
        backdrop = ShowScreenBackdrop(kBackdrop);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(backdrop.get()));
    }

    void TearDown() override
    {
        dialog.reset();
        backdrop.reset();
        FirmwareTest::TearDown();
    }

    QImage Shot(const char* file)
    {
        QTest::qWait(200);  // let X finish drawing before the root window is read
        QImage shot =
            QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
        shot.save(QDir::current().filePath(QString::fromLatin1(file)));
        return shot.copy(dialog->geometry());
    }

    struct Case {
        const char* name;
        QPoint at;  // in the dialog
        QColor want;
    };
    template <std::size_t N> static void Check(const QImage& shot, const Case (&cases)[N])
    {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(shot.pixelColor(c.at), c.want);
        }
    }

    void Open()
    {
        dialog = std::make_unique<Nfirmware_form::Cfirmware_form>(vantor, folder, set_up);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    void PressUpdate()
    {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), dialog->l[5]->mapToGlobal(QPointF(2, 2)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(dialog->l[5], &press);
    }

    std::unique_ptr<QWidget> backdrop;
    CHubSetUp set_up{vantor, [](const CHubSetUp::Step& step) { PostUpdate(vantor, flash, step); }};
    std::unique_ptr<Nfirmware_form::Cfirmware_form> dialog;
};

TEST_F(FirmwareFormOnX, OfferAndUpdating)
{
    // The hub sends nothing at all: the update stays in Updating, waiting.
    hub.Change([](SimConfig& config) { config.live_period_ms = 0; });
    StartHub(2, SilentStart(SimFirmwareStage::application));
    Open();
    EXPECT_EQ(dialog->geometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
    const QImage offer = Shot("firmware_form_offer.png");
    const Case offered[] = {
        {"rounded corner, see-through", {0, 209}, kBackdrop},
        {"action button, left of its text", {20, 190}, kOrange},
        {"panel, below the files listed", {60, 100}, kPanel},
        {"where the bar will be", {300, 130}, kPanel},
    };
    Check(offer, offered);

    PressUpdate();
    EXPECT_TRUE(Eventually([&] {
        QCoreApplication::processEvents();
        return !dialog->Flow().Transfer().running || clock.NowMs() >= 60'000;
    })) << "the transfer neither ended nor waited";
    const QImage updating = Shot("firmware_form_updating.png");
    const Case shown[] = {
        {"no action button while nothing can be pressed", {20, 190}, kPanel},
        {"empty progress bar", {300, 130}, kBar},
        {"no alert picture", {165, 60}, kPanel},
    };
    Check(updating, shown);
}

TEST_F(FirmwareFormOnX, Complete)
{
    StartHub(2);
    Open();
    PressUpdate();
    ASSERT_TRUE(Eventually([&] {
        QCoreApplication::processEvents();
        return !dialog->Flow().Transfer().running;
    })) << "the transfer never ended";
    QTest::qWait(50);  // a few progress ticks
    const QImage complete = Shot("firmware_form_complete.png");
    const Case shown[] = {
        {"orange action button", {20, 190}, kOrange},
        {"full progress bar, left", {16, 130}, kOrange},
        {"full progress bar, right", {319, 130}, kOrange},
        {"right of the bar", {321, 130}, kPanel},
    };
    Check(complete, shown);
}

TEST_F(FirmwareFormOnX, FailedWaitingAndRetrying)
{
    using Shown = Nfirmware_form::Cfirmware_form::Shown;
    // An application of 868 blocks, so the bar stops where the read-back stopped.
    ReplaceApplication(868 * 52 - 4097);
    StartHub(2);
    hub.Change([this](SimConfig& config) {
        SimFirmwareFaults faults;
        faults.unplug_reading_back = 569;
        firmware = SimInstallFirmware(config, faults);
        // Gone until plugged in again: the manual clock would bring it back at once.
        config.restart_ms = std::numeric_limits<std::uint32_t>::max();
        // While the screenshots wait in real time the transfer's wait for the hub runs
        // the manual clock on by days, which a live stream would have to fill.
        config.live_period_ms = 0;
    });
    Open();
    PressUpdate();
    ASSERT_TRUE(SpinEventsUntil([&] { return dialog->State() == Shown::failed; }));
    hub.Unplug();
    const QImage away = Shot("firmware_form_failed_unplugged.png");
    const Case waiting[] = {
        {"no Retry while the hub is away", {20, 190}, kPanel},
        {"bar filled to where it stopped", {16, 130}, kOrange},
        {"bar empty past it", {319, 130}, kBar},
        {"title bar left clear", {300, 40}, kPanel},
    };
    Check(away, waiting);

    hub.Replug();
    ASSERT_TRUE(SpinEventsUntil([&] { return !dialog->l[5]->isHidden(); }));
    const QImage back = Shot("firmware_form_failed_retry.png");
    const Case offered[] = {{"orange Retry", {20, 190}, kOrange}};
    Check(back, offered);

    {
        // The retry's first report waits for the report lock, so the retry can be seen.
        const auto report = vantor.LockReport();
        PressUpdate();
        const QImage retrying = Shot("firmware_form_retrying.png");
        const Case again[] = {
            {"no action button", {20, 190}, kPanel},
            {"bar as the failed attempt left it", {16, 130}, kOrange},
        };
        Check(retrying, again);
        EXPECT_EQ(dialog->State(), Shown::updating);
    }
    ASSERT_TRUE(SpinEventsUntil([&] { return dialog->State() == Shown::complete; }));
}

}  // namespace
