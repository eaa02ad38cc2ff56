// The main window, its link worker and the real firmware dialog against the simulated
// hub: an update that fails half-way, and what the user can do about it from there.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "tests/core/firmware/firmware_fixture.h"
#include "tests/ui/support/qt_test_app.h"
#include "ui/app/vantor_studio.h"
#include "ui/controls/my_label.h"
#include "ui/firmware/firmware_form.h"

namespace {

using Nfirmware_form::Cfirmware_form;
using Shown = Cfirmware_form::Shown;

const QColor kOrange(255, 184, 0);

class FirmwareGateTest : public FirmwareTest {
protected:
    static void SetUpTestSuite() { StartQtTests(); }

    void TearDown() override
    {
        user.stop();
        window.reset();
        FirmwareTest::TearDown();
    }

    // A hub of an older release that drops off the bus as block 80 of the application
    // reaches it, and stays away until plugged in again. It sends only replies: on the
    // manual clock the paused worker's loop makes time fly, and streamed input would
    // bury them.
    void StartFailingHub()
    {
        StartHub(0x0401, Faults(&SimFirmwareFaults::unplug, SimFirmwareStage::application, 80));
        hub.Change([](SimConfig& config) {
            config.restart_ms = std::numeric_limits<std::uint32_t>::max();
            config.live_period_ms = 0;
        });
        vantor.Reset();
        hub.ClearReceived();
    }

    // The studio as it starts, with the update dialog reading this test's files. `act`
    // plays the user: it is called every millisecond with whatever modal window is open.
    void Open(const std::function<void(QWidget* modal)>& act)
    {
        window = std::make_unique<VANTOR_STUDIO>();
        window->firmware_dialog = [this](QWidget* parent, CHubSetUp& set_up) {
            Cfirmware_form dialog(vantor, folder, set_up, parent);
            dialog.exec();
        };
        QObject::connect(window.get(), &VANTOR_STUDIO::ScreensRefreshed, [this] { ++refreshes; });
        QObject::connect(&user, &QTimer::timeout, [act] { act(QApplication::activeModalWidget()); });
        user.start(1);
        window->show();
    }

    static void Press(MyLabel* label)
    {
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(2, 2), label->mapToGlobal(QPointF(2, 2)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(label, &event);
    }

    static void ClickClose(MyLabel* label)
    {
        Press(label);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), label->mapToGlobal(QPointF(2, 2)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(label, &release);
    }

    long Count(std::uint8_t command, std::uint8_t subcommand) const
    {
        const auto received = hub.Received();
        return std::count_if(received.begin(), received.end(), [&](const SimReceived& r) {
            return r.report.command == command && r.report.subcommand == subcommand;
        });
    }

    std::unique_ptr<VANTOR_STUDIO> window;
    QTimer user;
    int refreshes = 0;
};

TEST_F(FirmwareGateTest, ReplugAndRetryCompletesAndSetsTheHubUp)
{
    StartFailingHub();
    bool failed_seen = false;
    Open([&](QWidget* modal) {
        auto* form = qobject_cast<Cfirmware_form*>(modal);
        if (!form)
            return;
        switch (form->State()) {
        case Shown::offer:
            Press(form->l[5]);
            break;
        case Shown::failed:
            failed_seen = true;
            if (!hub.Plugged()) {
                // Back, and after the update it restarts as a hub does.
                hub.Change([](SimConfig& config) { config.restart_ms = kSimRestartMs; });
                hub.Replug();
            } else if (form->l[5]->BackColor() == kOrange)
                Press(form->l[5]);
            break;
        case Shown::complete:
            Press(form->l[5]);
            break;
        case Shown::updating:
        case Shown::setting_up:
        case Shown::waiting_for_hub:
        case Shown::set_up_failed:
            break;
        }
    });
    ASSERT_TRUE(SpinEventsUntil([&] { return refreshes == 1; }));
    EXPECT_TRUE(failed_seen);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Held(SimFirmwareStage::application, application.size()), application);
    // The gate's post-update sequence, as after an update that never failed.
    EXPECT_EQ(Count(kWrite, 21), 26) << "the Haltech reset gives every button and rotary position its key";
    EXPECT_GE(Count(kRead, 21), 1);
    EXPECT_FALSE(vantor.updating);
}

// The updated hub restarts and stays away: Continue finds nothing to set up, the dialog
// waits for the hub, and the studio gets the set-up's read once it is back.
TEST_F(FirmwareGateTest, HubAwayAtUpdateCompleteIsSetUpOnceBack)
{
    // Ready for the application: its one restart is the one after the update.
    StartHub(2);
    hub.Change([](SimConfig& config) {
        config.restart_ms = std::numeric_limits<std::uint32_t>::max();
        config.live_period_ms = 0;
    });
    vantor.Reset();
    hub.ClearReceived();
    bool waiting_seen = false;
    Open([&](QWidget* modal) {
        auto* form = qobject_cast<Cfirmware_form*>(modal);
        if (!form)
            return;
        switch (form->State()) {
        case Shown::offer:
        case Shown::complete:
            Press(form->l[5]);
            break;
        case Shown::waiting_for_hub:
            if (!waiting_seen) {
                waiting_seen = true;
                EXPECT_EQ(Count(kWrite, 21), 0) << "no hub to reset yet";
                hub.Change([](SimConfig& config) { config.restart_ms = kSimRestartMs; });
                hub.Replug();
            }
            break;
        case Shown::updating:
        case Shown::failed:
        case Shown::setting_up:
        case Shown::set_up_failed:
            break;
        }
    });
    ASSERT_TRUE(SpinEventsUntil([&] { return refreshes == 1; }));
    EXPECT_TRUE(waiting_seen);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Count(kWrite, 21), 26) << "the Haltech reset reached the hub once it was back";
    EXPECT_FALSE(vantor.updating);
}

TEST_F(FirmwareGateTest, CloseAfterAFailureEndsTheStudio)
{
    StartFailingHub();
    bool closing = false;
    Open([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == QStringLiteral("Close the studio"))
                    button->click();
            }
            return;
        }
        auto* form = qobject_cast<Cfirmware_form*>(modal);
        if (!form)
            return;
        if (form->State() == Shown::offer)
            Press(form->l[5]);
        else if (form->State() == Shown::failed && !closing)
            // The confirmation runs a loop of its own, where this timer would not fire.
            QTimer::singleShot(0, [form, &closing] {
                closing = true;
                ClickClose(form->l[2]);
            });
    });
    ASSERT_TRUE(SpinEventsUntil([&] { return !window->isVisible(); }));
    // An update that did not complete: the program ends, and the hub hears nothing more.
    EXPECT_FALSE(vantor.replied);
    EXPECT_TRUE(vantor.updating);
    const auto heard = hub.Received().size();
    hub.Replug();
    const std::uint64_t later = clock.NowMs() + 2000;
    ASSERT_TRUE(SpinEventsUntil([&] { return clock.NowMs() > later; }));
    EXPECT_EQ(hub.Received().size(), heard);
    EXPECT_EQ(Count(kRead, 21), 0);
}

}  // namespace
