#include "core/screens/hub_elements.h"

#include <cstddef>

#include "core/image/element.h"

std::optional<ElementBox> HubElementBox(int number)
{
    const auto at = [number](int first) { return static_cast<std::size_t>(number - first); };
    switch (KindOf(number)) {
    case ElementKind::round_button:
        return kRoundButtonBoxes[at(kFirstButton)];
    case ElementKind::small_button:
        return kSmallButtonBoxes[at(kFirstSmallButton)];
    case ElementKind::side_key:
        return kSideKeyBoxes[at(kFirstSideKey)];
    case ElementKind::rotary_switch:
        return kRotarySwitchBoxes[at(kLeftRotarySwitch)];
    case ElementKind::rpm_strip:
        return kRpmStripBox;
    case ElementKind::extra_led:
    case ElementKind::none:
        break;
    }
    // The switches' rings and the extra LEDs' indicators are pictures with numbers of
    // their own, below the extra LEDs' hot areas.
    if (number == 25 || number == 26)
        return kRotarySwitchBoxes[at(25)];
    if (number >= 27 && number <= 30)
        return kExtraLedBoxes[at(27)];
    return std::nullopt;
}
