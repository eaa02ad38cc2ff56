#pragma once
// Key codes: the 15 keys of the hub's Haltech keypad, 0..14, and 16 for no function. The
// key selectors lay the keys out in 3 rows of 5, code k in row k / 5 and column k % 5,
// as the keypad monitor shows them.
#include <cstdint>
#include <optional>

#include "core/image/counts.h"

inline constexpr std::uint8_t kNoKey = 16;
inline constexpr int kKeypadRows = 3;
inline constexpr int kKeypadColumns = 5;
static_assert(kKeypadRows * kKeypadColumns == kKeypadKeys);

struct KeyPosition {
    int row;
    int column;
    bool operator==(const KeyPosition&) const = default;
};

// Where code `code` sits in a key selector; a code that names no key (16, or anything
// outside 0..14) marks no key.
std::optional<KeyPosition> KeyPositionOf(int code);

// The code of the key in `row`, `column`; none outside the 3 x 5 block.
std::optional<std::uint8_t> KeyCodeAt(KeyPosition position);

// What an entry holding `stored` holds after key `clicked` (0..14) is clicked: that key,
// or no function when it was the key already assigned.
std::uint8_t ToggledKey(std::uint8_t stored, std::uint8_t clicked);
