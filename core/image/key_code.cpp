/*
 * Converts between key codes and selector positions, each direction rejecting what lies outside
 * the block.
 */
#include "core/image/key_code.h"

std::optional<KeyPosition> KeyPositionOf(int code)
{
    if (code < 0 || code >= kKeypadKeys)
        return std::nullopt;
    // Code 7 gives row 1, column 2; KeyCodeAt returns 1 * 5 + 2 = 7.
    return KeyPosition{code / kKeypadColumns, code % kKeypadColumns};
}

std::optional<std::uint8_t> KeyCodeAt(KeyPosition position)
{
    if (position.row < 0 || position.row >= kKeypadRows || position.column < 0 ||
        position.column >= kKeypadColumns)
        return std::nullopt;
    return static_cast<std::uint8_t>(position.row * kKeypadColumns + position.column);
}

std::uint8_t ToggledKey(std::uint8_t stored, std::uint8_t clicked)
{
    return stored == clicked ? kNoKey : clicked;
}
