/*
 * Checks the parts of the last read that an element depends on and lists the settings that did not
 * arrive. The element's kind decides which answers matter, so a missing reply is reported only
 * where the element has that setting.
 */
#include "core/screens/element_reads.h"

#include "core/device/command_items.h"
#include "core/edit/setup_items.h"
#include "core/image/counts.h"
#include "core/image/element.h"

std::vector<HubSetting> UnreadOf(int index, const ConfigurationAnswers& answers)
{
    const ElementKind kind = KindOf(index);
    std::vector<HubSetting> unread;
    if (kind == ElementKind::none || kind == ElementKind::rpm_strip)
        return unread;
    if (kind != ElementKind::extra_led && !answers.keys)
        unread.push_back(HubSetting::keys);
    const int button = index - kFirstButton;
    // Stays true for side keys and rotary switches, which have no LED colours to miss.
    bool leds_read = true;
    if (kind == ElementKind::extra_led) {
        // The extra LEDs' colours depend on the last part of the LED reply alone.
        leds_read = answers.leds[kHledParts - 1];
    } else if (kind == ElementKind::round_button || kind == ElementKind::small_button) {
        // One missing mode is enough to report the button's LEDs as unread.
        for (int mode = 0; mode < kLedModes; ++mode)
            leds_read = leds_read && HledColourArrived(answers.leds, button, mode);
    }
    if (!leds_read)
        unread.push_back(HubSetting::leds);
    if (kind == ElementKind::round_button && button < kReadEffectButtons && !answers.effects)
        unread.push_back(HubSetting::effects);
    return unread;
}

std::vector<HubSetting> UnreadOfMap(const ConfigurationAnswers& answers)
{
    std::vector<HubSetting> unread;
    for (const HubSetting setting : {HubSetting::rpm_thresholds, HubSetting::rpm_map}) {
        if (!Answered(setting, answers))
            unread.push_back(setting);
    }
    return unread;
}
