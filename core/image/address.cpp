/*
 * Turns screen selections into pointers into the caller's image, checking each number before it is
 * used as an array index. The pointers stay valid only as long as that image does.
 */
#include "core/image/address.h"

namespace {
bool Within(int value, int first, int last)
{
    return value >= first && value <= last;
}
}  // namespace

std::uint8_t* ButtonKey(SVantor_Flash& image, int index)
{
    return Within(index, 13, 22) ? &image.haltech.button[index - 13].key : nullptr;
}

std::uint8_t* ButtonEffect(SVantor_Flash& image, int index, int led_mode)
{
    if (!Within(index, 13, 18) || !Within(led_mode, 1, 3))
        return nullptr;
    // Light has no effect entry, so the modes shift down by one: index 14 with led_mode 3 gives
    // button[1].effect[2].
    return &image.haltech.button[index - 13].effect[led_mode - 1];
}

SLedData* ButtonLed(SVantor_Flash& image, int index, int led_mode)
{
    if (!Within(index, 13, 20) || !Within(led_mode, 0, 3))
        return nullptr;
    return &image.haltech.button[index - 13].led[led_mode];
}

SLedData* ExtraLed(SVantor_Flash& image, int index)
{
    return Within(index, 31, 34) ? &image.haltech.extra_led[index - 31] : nullptr;
}

std::uint8_t* RotaryKey(SVantor_Flash& image, int keyboard_id)
{
    return Within(keyboard_id, 0, 15) ? &image.haltech.key_extra[keyboard_id] : nullptr;
}

SLedData* RpmCell(SVantor_Flash& image, int row, int column)
{
    if (!Within(row, 0, 9) || !Within(column, 0, 8))
        return nullptr;
    // Row 9, column 8 gives 9 * 9 + 8 = 89, the last of the 90 entries.
    return &image.rpm_map[row * 9 + column];
}

SLedData* HledColour(SVantor_Flash& image, int led_number, int led_mode)
{
    // LED 7 becomes index 20; ButtonLed still refuses a led_mode outside 0..3.
    if (Within(led_number, 0, 7))
        return ButtonLed(image, led_number + 13, led_mode);
    if (Within(led_number, 18, 21))
        return &image.haltech.extra_led[led_number - 18];
    return nullptr;
}
