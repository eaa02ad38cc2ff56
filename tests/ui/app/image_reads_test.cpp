// The screens read the image while the link worker fills it: after each new connection
// they keep showing it again during the full read, and once the read is in they show
// what the hub now holds. Under ThreadSanitizer a screen that reads the image without
// its lock while the worker writes it is reported.
#include "core/device/vantor.h"
#include "core/image/address.h"
#include "core/screens/key_senders.h"
#include "core/setup/setup_store.h"
#include "sim/sim_hub.h"
#include "tests/support/no_real_hid.h"
#include "tests/ui/support/qt_test_app.h"
#include "ui/app/vantor_studio.h"
#include "ui/controls/my_label.h"
#include "ui/controls/my_text_box_a.h"

#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// On the real clock: the hub answers at the pace of its USB frames, as a real one does, so
// the screens show the image many times while a read goes on.
class ImageReadsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { StartQtTests(); }

    void SetUp() override
    {
        vantor.UseTransport(hub);
        vantor.Reset();
        ResetFlash();
        ASSERT_TRUE(folder.isValid());
        window = std::make_unique<VANTOR_STUDIO>();
        QObject::connect(window.get(), &VANTOR_STUDIO::ScreensRefreshed, [this] { ++refreshes; });
        window->lock_panel.setup.ask_save_path = [this](const QString&) { return SavedFile(); };
        window->show();
        ASSERT_TRUE(SpinEventsUntil([&] { return refreshes == 1; }));
        // Round button 1 selected: its side panel shows its key and colours.
        MyLabel* button = window->setting_panel.l[13];
        emit button->MouseUp(button, nullptr);
    }

    void TearDown() override
    {
        window.reset();
        vantor.Reset();
        ResetFlash();
        vantor.UseTransport(NoRealHid());
    }

    QString SavedFile() const { return folder.filePath(QStringLiteral("saved.json")); }

    // Every screen shows the image again, as after a read, an undo or the pointer coming
    // over round button 1, and the lock panel saves it as a setup file.
    void ShowScreens()
    {
        setting_panel::Csetting_panel& settings = window->setting_panel;
        emit settings.l[13]->MouseEnter(settings.l[13], nullptr);
        settings.UpdateSettings();
        settings.ShowEdited();
        window->encoder_panel.UpdateSettings();
        window->rpm_panel.ShowEdited(true);
        window->lock_panel.setup.OnSave(nullptr, nullptr);
    }

    SimHub hub;
    std::unique_ptr<VANTOR_STUDIO> window;
    QTemporaryDir folder;
    int refreshes = 0;
};

TEST_F(ImageReadsTest, ScreensShowingTheImageDuringEachFullReadShowTheHubOnceItIsIn)
{
    for (int connection = 2; connection <= 4; ++connection) {
        SCOPED_TRACE(connection);
        char owner[50];
        std::snprintf(owner, sizeof owner, "Driver %d", connection);
        const std::uint8_t key = static_cast<std::uint8_t>(connection);
        const std::uint16_t threshold = static_cast<std::uint16_t>(4000 + connection * 100);
        hub.Change([&](SimConfig& config) {
            std::memcpy(config.image.factory.user_name, owner, sizeof owner);
            *ButtonKey(config.image, 13) = key;
            config.image.rpm_interval[0] = threshold;
        });
        hub.UnplugAndReplug();
        for (int shown = 0; shown < 2000 && refreshes < connection; ++shown) {
            ShowScreens();
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(refreshes, connection);
        ShowScreens();

        const setting_panel::Csetting_panel& settings = window->setting_panel;
        EXPECT_EQ(settings.l[48]->text(), QString::fromLatin1(owner) + QStringLiteral("'s VANTOR"));
        EXPECT_TRUE(settings.l[13]->toolTip().contains(QStringLiteral(": key %1").arg(KeyNumber(key))))
            << settings.l[13]->toolTip().toStdString();
        EXPECT_EQ(window->rpm_panel.rpm_interval.textbox[0]->text(), QString::number(threshold));
        const SetupRead saved = LoadSetupFile(SavedFile().toStdString(), DefaultFlash());
        ASSERT_TRUE(saved.image) << saved.error;
        SVantor_Flash setup = *saved.image;
        EXPECT_EQ(*ButtonKey(setup, 13), key);
        EXPECT_EQ(setup.rpm_interval[0], threshold);
    }
}

}  // namespace
