#pragma once
// A screen on the normal simulated hub, synchronously: the hub is connected through the
// real command code and read in full, `flash` then holds exactly what the hub holds, and
// the screen sits on a bare 1200 x 700 base carrying the home panel (whose hub picture
// the settings panel draws on), without the main window and its worker thread. Clicks
// are real mouse events, so the labels' focus rule runs. The strong check for an edit:
// Writes() holds exactly the report(s) it should send, and HubMatchesImage() holds.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "core/device/clock.h"
#include "core/device/read_sequences.h"
#include "core/device/vantor.h"
#include "core/edit/edits.h"
#include "core/image/flash.h"
#include "sim/sim_hub.h"
#include "tests/core/device/link_fixture.h"
#include "tests/support/no_real_hid.h"
#include "tests/ui/support/pointer.h"
#include "tests/ui/support/qt_test_app.h"
#include "ui/app/home_panel.h"
#include "ui/controls/language.h"
#include "ui/controls/my_label.h"
#include "ui/screens/selection.h"

class ScreenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { StartQtTests(); }

    void SetUp() override
    {
        SetClock(clock);
        vantor.UseTransport(hub);
        vantor.Reset();
        ResetFlash();
        vantor.ReadInput();
        ASSERT_TRUE(vantor.opened);
        // The screens show the read as the hub's, as the main window tells them after one.
        edits.Mirror(FullRead(vantor, flash).answers);
        // The full read leaves out what the hub never reports back (the effects of the
        // last buttons, ...): take those too, so that the image and the hub agree byte
        // for byte before the test edits anything.
        flash = hub.Image();
        hub.ClearReceived();

        base = std::make_unique<MyLabel>();
        base->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        base->setGeometry(100, 80, 1200, 700);
        home.parent = base.get();
        home.Set();
    }

    // Shows the base and makes it the active window, so that focus moves as for a user.
    void Show()
    {
        base->show();
        base->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(base.get()));
    }

    void TearDown() override
    {
        edits.WaitForSends();
        base.reset();
        // A test that shows the other language leaves English behind for the next.
        SetLanguage(Language::kEnglish);
        vantor.Reset();
        ResetFlash();
        vantor.UseTransport(NoRealHid());
        ResetClock();
    }

    // The write reports (group 18) the hub received since the connection or the last
    // ClearWrites, in order.
    std::vector<HidData_t> Writes()
    {
        // The RPM editor's Save sends from a thread of its own.
        edits.WaitForSends();
        return WriteReports(hub);
    }
    void ClearWrites()
    {
        edits.WaitForSends();
        hub.ClearReceived();
    }

    // The hub's own configuration equals the image, byte for byte.
    ::testing::AssertionResult HubMatchesImage()
    {
        edits.WaitForSends();
        const SVantor_Flash held = hub.Image();
        const std::uint8_t* a = ImageBytes(held);
        const std::uint8_t* b = ImageBytes(flash);
        for (std::size_t at = 0; at < sizeof(SVantor_Flash); ++at) {
            if (a[at] != b[at]) {
                return ::testing::AssertionFailure() << "first difference at image byte " << at << ": hub "
                                                     << int{a[at]} << ", image " << int{b[at]};
            }
        }
        return ::testing::AssertionSuccess();
    }

    ManualClock clock;
    SimHub hub;
    std::unique_ptr<MyLabel> base;
    Chome_panel home;
    Selection selection;
    CEdits edits{flash, vantor};
};
