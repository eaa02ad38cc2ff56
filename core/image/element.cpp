/*
 * Sorts an element number into a kind once, in KindOf, and lets the other functions switch on that
 * kind. The pointers come from the address functions, which check the LED mode or rotary position
 * themselves, so a known kind can still yield nullptr.
 */
#include "core/image/element.h"

#include "core/image/address.h"

ElementKind KindOf(int index)
{
    if (index >= 13 && index <= 18)
        return ElementKind::round_button;
    if (index == 19 || index == 20)
        return ElementKind::small_button;
    if (index == 21 || index == 22)
        return ElementKind::side_key;
    if (index == 23 || index == 24)
        return ElementKind::rotary_switch;
    if (index >= 31 && index <= 34)
        return ElementKind::extra_led;
    if (index == 46)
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
        // One offset serves both runs: 13..20 become 0..7 and 31..34 become 18..21, the numbers
        // HledColour takes back.
        return index - 13;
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
    case ElementKind::rotary_switch:
        // keyboard_id alone picks the entry: index 23 with keyboard_id 9 still reaches a position
        // of the right switch.
        return RotaryKey(image, keyboard_id);
    default:
        return nullptr;
    }
}
