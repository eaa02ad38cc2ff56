// The screen fixture itself: it must start from a hub and an image that agree, and see
// every write and every disagreement.
#include "tests/ui/screens/screen_fixture.h"

#include "core/device/command_items.h"

namespace {

TEST_F(ScreenTest, StartsInAgreementAndSeesEveryWriteAndDifference)
{
    EXPECT_TRUE(HubMatchesImage());
    EXPECT_TRUE(Writes().empty());
    ASSERT_NE(home.HubPicture(), nullptr);
    EXPECT_EQ(home.HubPicture()->parentWidget(), base.get());

    // An edit written to the image only is a disagreement...
    flash.led_brightness = 77;
    EXPECT_FALSE(HubMatchesImage());
    // ...until its command reaches the hub, which Writes() reports.
    ASSERT_TRUE(vantor.SetBrightness(1));
    const std::vector<HidData_t> writes = Writes();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].command, kWrite);
    EXPECT_EQ(writes[0].subcommand, item::kBrightness);
    EXPECT_TRUE(HubMatchesImage());
}

TEST_F(ScreenTest, ClicksRunTheLabelsFocusRule)
{
    Show();
    MyLabel* named = home.HubPicture();
    named->setObjectName(QStringLiteral("13"));
    Click(home.VersionLabel());
    EXPECT_TRUE(home.VersionLabel()->hasFocus());
    Click(named);
    EXPECT_TRUE(home.VersionLabel()->hasFocus());
}

}  // namespace
