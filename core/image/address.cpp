/*
 * Turns a selection into a pointer straight into the caller's image. Each function tests its
 * numbers with InRun, then subtracts the run's first number to get a zero-based array index. A
 * write through the pointer edits the image itself, and the pointer lasts no longer than the image
 * does.
 */
#include "core/image/address.h"

#include "core/image/counts.h"
#include "core/image/element.h"

namespace {
// Whether `value` is one of the `count` numbers from `first` on.
bool InRun(int value, int first, int count)
{
    // The end is excluded: with first 13 and count 10, 22 passes and 23 fails.
    return value >= first && value < first + count;
}

// The LED numbers of the extra LEDs follow the buttons' as their element numbers do.
constexpr int kFirstExtraLedNumber = kFirstExtraLed - kFirstButton;
}  // namespace

std::uint8_t* ButtonKey(SVantor_Flash& image, int index)
{
    return InRun(index, kFirstButton, kButtons) ? &image.haltech.button[index - kFirstButton].key : nullptr;
}

std::uint8_t* ButtonEffect(SVantor_Flash& image, int index, int led_mode)
{
    // Effect modes start at 1, so mode 3 is effect[2], and mode 0 is turned away here instead of
    // becoming effect[-1].
    if (!InRun(index, kFirstButton, kRoundButtons) || !InRun(led_mode, 1, kEffectModes))
        return nullptr;
    return &image.haltech.button[index - kFirstButton].effect[led_mode - 1];
}

SLedData* ButtonLed(SVantor_Flash& image, int index, int led_mode)
{
    if (!InRun(index, kFirstButton, kLedButtons) || !InRun(led_mode, 0, kLedModes))
        return nullptr;
    return &image.haltech.button[index - kFirstButton].led[led_mode];
}

SLedData* ExtraLed(SVantor_Flash& image, int index)
{
    return InRun(index, kFirstExtraLed, kExtraLeds) ? &image.haltech.extra_led[index - kFirstExtraLed] : nullptr;
}

std::uint8_t* RotaryKey(SVantor_Flash& image, int keyboard_id)
{
    return InRun(keyboard_id, 0, kRotarySwitches * kRotaryPositions) ? &image.haltech.key_extra[keyboard_id]
                                                                     : nullptr;
}

SLedData* RpmCell(SVantor_Flash& image, int row, int column)
{
    // Both numbers need their own test: row 0, column 9 would otherwise land on entry 9, the first
    // cell of row 1.
    if (!InRun(row, 0, kRpmRows) || !InRun(column, 0, kRpmColumns))
        return nullptr;
    return &image.rpm_map[row * kRpmColumns + column];
}

SLedData* HledColour(SVantor_Flash& image, int led_number, int led_mode)
{
    if (InRun(led_number, 0, kLedButtons))
        return ButtonLed(image, led_number + kFirstButton, led_mode);
    // The first extra LED number is 31 - 13 = 18, so LED number 20 is extra_led[2].
    if (InRun(led_number, kFirstExtraLedNumber, kExtraLeds))
        return &image.haltech.extra_led[led_number - kFirstExtraLedNumber];
    return nullptr;
}
