#pragma once
// Which of the hub's inputs send a keypad key: the ten buttons (round buttons 0..5, small
// buttons 6, 7, side keys 8, 9) and the sixteen rotary positions (0..7 the left switch,
// 8..15 the right). Two inputs may send the same key; the key selectors show it.
#include <array>
#include <cstdint>
#include <vector>

#include "core/image/counts.h"
#include "core/image/flash.h"
#include "core/image/key_code.h"

struct KeyInput {
    enum class Kind { button, rotary_position };
    Kind kind;
    // Button 0..9, or rotary position 0..15.
    int number;
    bool operator==(const KeyInput&) const = default;
};

// For each key 0..14, the inputs other than `editing` that send it: buttons first, then
// rotary positions, each in order. A code that names no key (15, 16) is sent by none.
using KeySenders = std::array<std::vector<KeyInput>, kKeypadKeys>;
KeySenders OtherSenders(const SVantor_Flash& image, KeyInput editing);

// The key number a racer reads on the keypad, 1..15, for key code 0..14.
constexpr int KeyNumber(int code)
{
    return code + 1;
}
