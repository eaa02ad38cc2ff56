// The main window against a hub that leaves some settings unanswered: the connection's
// read still ends, and every screen that shows one of them says it is not the hub's.
#include "core/device/command_items.h"
#include "tests/core/app/worker_fixture.h"
#include "tests/ui/support/qt_test_app.h"
#include "ui/app/vantor_studio.h"
#include "ui/controls/my_label.h"

namespace {

class UnreadSettingsTest : public LinkTest {
protected:
    static void SetUpTestSuite() { StartQtTests(); }

    void TearDown() override
    {
        window.reset();
        LinkTest::TearDown();
    }

    void Open()
    {
        window = std::make_unique<VANTOR_STUDIO>();
        QObject::connect(window.get(), &VANTOR_STUDIO::ScreensRefreshed, [this] { ++refreshes; });
        window->show();
        ASSERT_TRUE(SpinEventsUntil([&] { return refreshes == 1; }));
    }

    std::unique_ptr<VANTOR_STUDIO> window;
    int refreshes = 0;
};

TEST_F(UnreadSettingsTest, ScreensSayWhatTheHubDidNotAnswerFor)
{
    hub.Change([](SimConfig& config) {
        for (const std::uint8_t item : {item::kRpmMap, item::kLedColourA, item::kKeilReset})
            config.silent.insert(SimCode(kRead, item));
    });
    Open();
    EXPECT_TRUE(window->panel_home.l[9]->isHidden()) << "the read ends, answered or not";
    EXPECT_EQ(window->setting_panel.led_brightness.value_label->text(), "not read");
    EXPECT_EQ(window->setting_panel.button_brightness.value_label->text(), "not read");
    EXPECT_FALSE(window->lock_panel.UnreadLine()->isHidden());
    EXPECT_EQ(window->rpm_panel.UnreadLine()->text(), "Not read from the hub: the RPM map");
    EXPECT_FALSE(window->rpm_panel.UnreadLine()->isHidden());
    EXPECT_TRUE(window->setting_panel.l[46]->toolTip().contains("Not read from the hub: the RPM map"));

    // A brightness the user sets is the one shown from then on.
    window->setting_panel.led_brightness.OnMinus(nullptr, nullptr);
    EXPECT_NE(window->setting_panel.led_brightness.value_label->text(), "not read");
}

TEST_F(UnreadSettingsTest, AHubThatAnswersEverythingShowsNoNote)
{
    Open();
    EXPECT_NE(window->setting_panel.led_brightness.value_label->text(), "not read");
    EXPECT_TRUE(window->lock_panel.UnreadLine()->isHidden());
    EXPECT_TRUE(window->rpm_panel.UnreadLine()->isHidden());
}

}  // namespace
