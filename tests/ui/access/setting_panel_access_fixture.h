#pragma once
// The settings panel on the normal simulated hub with the studio's accessible interfaces,
// read in-process as a screen reader reads them.
#include <QAccessible>
#include <memory>

#include "tests/ui/screens/screen_fixture.h"
#include "ui/access/access_factory.h"
#include "ui/screens/setting_panel.h"

class SettingPanelAccessFixture : public ScreenTest {
protected:
    static void SetUpTestSuite()
    {
        ScreenTest::SetUpTestSuite();
        InstallAccessFactory();
    }

    void SetUp() override
    {
        ScreenTest::SetUp();
        panel = std::make_unique<setting_panel::Csetting_panel>(flash, edits, selection);
        panel->hub_picture = home.HubPicture();
        panel->parent = base.get();
        panel->Set();
        panel->UpdateSettings();
        Show();
    }

    void TearDown() override
    {
        panel.reset();
        ScreenTest::TearDown();
    }

    static QAccessibleInterface* Of(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); }

    std::unique_ptr<setting_panel::Csetting_panel> panel;
};
