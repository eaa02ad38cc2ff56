/*
 * Sorts element numbers into kinds and derives from the kind which image field or LED number
 * belongs to them. KindOf holds the run tests, and the other functions branch on its answer.
 * WorkingColour and AssignedKey pass led_mode and keyboard_id on untested, because the address
 * functions check those ranges.
 */
#include "core/image/element.h"

#include "core/image/address.h"

namespace {
bool InRun(int index, int first, int count)
{
    return index >= first && index < first + count;
}
}  // namespace

ElementKind KindOf(int index)
{
    // The runs do not overlap, so the order of these tests does not affect the answer.
    if (InRun(index, kFirstButton, kRoundButtons))
        return ElementKind::round_button;
    if (InRun(index, kFirstSmallButton, kSmallButtons))
        return ElementKind::small_button;
    if (InRun(index, kFirstSideKey, kSideKeys))
        return ElementKind::side_key;
    if (InRun(index, kLeftRotarySwitch, kRotarySwitches))
        return ElementKind::rotary_switch;
    if (InRun(index, kFirstExtraLed, kExtraLeds))
        return ElementKind::extra_led;
    if (index == kRpmStrip)
        return ElementKind::rpm_strip;
    return ElementKind::none;
}

SLedData* WorkingColour(SVantor_Flash& image, int index, int led_mode)
{
    switch (KindOf(index)) {
    case ElementKind::round_button:
    case ElementKind::small_button:
        return ButtonLed(image, index, led_mode);
    case ElementKind::extra_led:
        return ExtraLed(image, index);
    default:
        return nullptr;
    }
}

std::optional<int> LedNumber(int index)
{
    switch (KindOf(index)) {
    case ElementKind::round_button:
    case ElementKind::small_button:
    case ElementKind::extra_led:
        // Element 34 gives 21. HledColour relies on the same offset, so the two must change
        // together.
        return index - kFirstButton;
    default:
        return std::nullopt;
    }
}

int LedModeSent(int index, int led_mode)
{
    return KindOf(index) == ElementKind::extra_led ? 0 : led_mode;
}

std::uint8_t* AssignedKey(SVantor_Flash& image, int index, int keyboard_id)
{
    switch (KindOf(index)) {
    case ElementKind::round_button:
    case ElementKind::small_button:
    case ElementKind::side_key:
        return ButtonKey(image, index);
    // The index only selects the kind here: 23 and 24 reach the same entry for the same
    // keyboard_id.
    case ElementKind::rotary_switch:
        return RotaryKey(image, keyboard_id);
    default:
        return nullptr;
    }
}
