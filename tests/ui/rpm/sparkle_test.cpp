// The flash slider on the normal simulated hub, with the test's clock: drags snap to a
// level, short clicks switch the flash off and on, and nothing is sent.
#include "ui/rpm/sparkle.h"

#include "tests/ui/screens/screen_fixture.h"
#include "ui/controls/my_label.h"
#include "ui/controls/picture.h"

namespace {

class SparkleTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        sparkle.parent = base.get();
        sparkle.location = QPoint(571, 108);
        sparkle.Set();
        Show();
    }

    void ShowSetting(int level)
    {
        flash.rpm_interval_extra = static_cast<std::uint8_t>(level);
        sparkle.Update();
        ClearWrites();
    }

    MyLabel* Knob() const { return sparkle.l[3]; }
    // A point of the slider, as the knob (which holds the pointer while pressed) sees it.
    QPoint OnSlider(int y) const { return Knob()->mapFrom(sparkle.base, QPoint(10, y)); }

    // Grabs the knob 10 pixels below its top, holds it `held_ms`, and lets it go with its
    // top at `top`, passing through `top` on the way.
    void Drag(int top, int held_ms)
    {
        Press(Knob(), QPoint(10, 10));
        clock.SleepMs(static_cast<std::uint32_t>(held_ms));
        Move(Knob(), OnSlider(top + 10));
        Release(Knob(), OnSlider(top + 10));
    }

    bool Lit() const
    {
        return !sparkle.l[1]->isHidden() && !sparkle.l[2]->isHidden() &&
            Knob()->Image().cacheKey() != LoadPicture("sparkle_off.png").cacheKey();
    }

    Csparkle sparkle{flash, edits};
};

TEST_F(SparkleTest, ShowsTheSettingAndKeepsItWithinTen)
{
    EXPECT_EQ(sparkle.base->geometry(), QRect(571, 108, 20, 380));
    EXPECT_TRUE(sparkle.l[0]->isHidden());
    struct Case {
        int level;
        int want_level;
        int want_top;
    };
    for (const Case& c : {Case{1, 1, 360}, Case{4, 4, 240}, Case{10, 10, 0}, Case{200, 10, 0}}) {
        SCOPED_TRACE(c.level);
        ShowSetting(c.level);
        EXPECT_EQ(flash.rpm_interval_extra, c.want_level);
        EXPECT_EQ(Knob()->y(), c.want_top);
        EXPECT_EQ(sparkle.l[2]->height(), c.want_top + 3);
        EXPECT_TRUE(Lit());
    }
}

TEST_F(SparkleTest, ReleasedKnobSnapsToItsLevel)
{
    struct Case {
        std::string name;
        int from;
        int top;
        int want;
    };
    const Case cases[] = {
        {"to 17", 4, 17, 9},        {"to 16", 4, 16, 10},     {"to 337", 4, 337, 1},       {"to 336", 4, 336, 2},
        {"far above", 4, -500, 10}, {"far below", 4, 900, 1}, {"off, dragged", 0, 100, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShowSetting(c.from);
        Press(Knob(), QPoint(10, 10));
        clock.SleepMs(450);
        Move(Knob(), OnSlider(c.top + 10));
        // Dragging moves the knob; the setting waits for the release.
        EXPECT_EQ(Knob()->y(), std::clamp(c.top, 0, 360));
        EXPECT_EQ(flash.rpm_interval_extra, c.from);
        Release(Knob(), OnSlider(c.top + 10));
        EXPECT_EQ(flash.rpm_interval_extra, c.want);
        EXPECT_EQ(Knob()->y(), (10 - c.want) * 40);
        EXPECT_TRUE(Lit());
    }
    EXPECT_TRUE(Writes().empty());
}

TEST_F(SparkleTest, AShortClickSwitchesOffAndOnAtTheKnobsLevel)
{
    ShowSetting(4);
    EXPECT_EQ(sparkle.value_label->text(), "Level 4");
    Drag(240, 120);
    EXPECT_EQ(flash.rpm_interval_extra, 0);
    EXPECT_FALSE(Lit());
    EXPECT_EQ(Knob()->y(), 240);
    EXPECT_EQ(sparkle.value_label->text(), "Off");

    Drag(240, 199);
    EXPECT_EQ(flash.rpm_interval_extra, 4);
    EXPECT_TRUE(Lit());
    EXPECT_EQ(sparkle.value_label->text(), "Level 4");

    // 200 ms is a press, not a click.
    Drag(40, 200);
    EXPECT_EQ(flash.rpm_interval_extra, 9);
    EXPECT_EQ(sparkle.value_label->text(), "Level 9");
    // Centred under the slider.
    const QRect value = sparkle.value_label->geometry();
    EXPECT_GT(value.top(), sparkle.base->geometry().bottom());
    EXPECT_NEAR(value.center().x(), sparkle.base->geometry().center().x(), 1);
    EXPECT_TRUE(sparkle.base->hasFocus() || Knob()->hasFocus());
}

TEST_F(SparkleTest, AMoveWithNoButtonDownEndsADragWhoseReleaseWasLost)
{
    ShowSetting(4);
    Press(Knob(), QPoint(10, 10));
    Move(Knob(), OnSlider(100));
    // The release went to a dialog that opened meanwhile; the pointer then hovers.
    Move(Knob(), OnSlider(300), Qt::NoButton);
    EXPECT_FALSE(sparkle.mouse_down);
    EXPECT_EQ(Knob()->y(), 240) << "back at the level held";
    EXPECT_EQ(flash.rpm_interval_extra, 4);
    Move(Knob(), OnSlider(20), Qt::NoButton);
    EXPECT_EQ(Knob()->y(), 240);
}

}  // namespace
