// The events a screen reader follows the settings panel by, with Qt's accessibility
// bridge on, as it is while a reader listens: a slider step tells its new value, a live
// key its new state.
#include <QAccessibleValueChangeEvent>
#include <QTest>
#include <algorithm>
#include <vector>

#include "core/screens/slider_position.h"
#include "tests/ui/access/setting_panel_access_fixture.h"

namespace {

struct Told {
    QAccessible::Event type;
    QObject* object;
    QVariant value;
};
// What Qt hands on, caught before it reaches the bus.
std::vector<Told> told;
void Catch(QAccessibleEvent* event)
{
    QVariant value;
    if (event->type() == QAccessible::ValueChanged && event->accessibleInterface()->valueInterface())
        value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
    told.push_back({event->type(), event->object(), value});
}

class AccessEventsTest : public SettingPanelAccessFixture {
protected:
    void SetUp() override
    {
        SettingPanelAccessFixture::SetUp();
        // The bridge turns on once it has reached the accessibility bus.
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000));
        QAccessible::installUpdateHandler(Catch);
        told.clear();
    }
    void TearDown() override
    {
        QAccessible::installUpdateHandler(nullptr);
        SettingPanelAccessFixture::TearDown();
    }

    static bool WasTold(QAccessible::Event type, QObject* object)
    {
        return std::any_of(told.begin(), told.end(),
                           [&](const Told& t) { return t.type == type && t.object == object; });
    }
};

TEST_F(AccessEventsTest, ASliderStepTellsTheNewValue)
{
    Ctrackbar& slider = panel->led_brightness;
    const int before = slider.value;
    Of(slider.add)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(slider.value, before + slider.click_step);
    const auto change = std::find_if(told.begin(), told.end(), [&](const Told& t) {
        return t.type == QAccessible::ValueChanged && t.object == slider.base;
    });
    ASSERT_NE(change, told.end());
    EXPECT_EQ(change->value.toInt(), BrightnessPercent(slider.value));
    // The other slider did not move.
    EXPECT_FALSE(WasTold(QAccessible::ValueChanged, panel->button_brightness.base));
}

TEST_F(AccessEventsTest, ALiveKeyTellsItsChangeAndOnlyIt)
{
    KeypadState shown{};
    shown.key_data[3] = 1;
    panel->keypad = shown;
    panel->haltech_panel.Update(shown.key_data, shown.led_data);
    EXPECT_TRUE(WasTold(QAccessible::NameChanged, panel->haltech_panel.key[3]));
    EXPECT_TRUE(WasTold(QAccessible::StateChanged, panel->haltech_panel.key[3]));
    EXPECT_FALSE(WasTold(QAccessible::NameChanged, panel->haltech_panel.key[4]));

    // A lamp alone changes the key's words too.
    told.clear();
    shown.led_data[3 * 7 + 2] = 1;
    panel->keypad = shown;
    panel->haltech_panel.Update(shown.key_data, shown.led_data);
    EXPECT_TRUE(WasTold(QAccessible::NameChanged, panel->haltech_panel.key[7]));
    EXPECT_FALSE(WasTold(QAccessible::NameChanged, panel->haltech_panel.key[3]));
}

}  // namespace
