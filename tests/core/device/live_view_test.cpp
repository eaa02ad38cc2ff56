/*
 * Checks how DecodeLiveInput splits the flat live input into pressed keys, lamp values and engine
 * speed. A table sets a few entries in an otherwise zero input and compares the whole decoded
 * keypad, so a stray key or lamp fails too. The second test compares two decoded keypads to show
 * which entries count as a change.
 */
#include "core/device/live_view.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(LiveView, SplitsTheInputIntoKeysLampsAndSpeed)
{
    struct Case {
        std::string name;
        std::vector<std::pair<std::size_t, std::int32_t>> entries;
        std::vector<std::size_t> want_pressed;
        std::vector<std::size_t> want_lit;
        int want_speed;
    };
    // Speed is entry 48 plus 256 times entry 49: 0x10 + 2 * 256 = 528. Keys are bits, eight in
    // entry 45 and seven in 46, so bit 1 of entry 46 is key 9. Lamps take three entries per key in
    // the order green, orange, red: orange of key 1 is 3 + 1 = 4 and red of key 14 is 42 + 2 = 44.
    const Case cases[] = {
        {"nothing", {}, {}, {}, 0},
        {"engine speed", {{48, 0x10}, {49, 0x02}}, {}, {}, 528},
        {"highest speed", {{48, 0xFF}, {49, 0xFF}}, {}, {}, 65535},
        {"keys 0, 2 and 9", {{45, 0x05}, {46, 0x02}}, {0, 2, 9}, {}, 0},
        {"bit 7 of the second key byte is no key", {{46, 0x81}}, {8}, {}, 0},
        {"every key", {{45, 0xFF}, {46, 0xFF}}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, {}, 0},
        {"green of key 0, orange of key 1, red of key 14", {{0, 1}, {4, 255}, {44, 7}}, {}, {0, 4, 44}, 0},
        {"entries the studio does not use", {{47, 0xFF}, {50, 0xFF}, {82, 0xFF}}, {}, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveInput input{};
        for (const auto& [entry, value] : c.entries)
            input[entry] = value;
        const LiveView view = DecodeLiveInput(input);
        KeypadState want{};
        for (std::size_t key : c.want_pressed)
            want.key_data[key] = 1;
        // A lamp keeps its raw value, such as 255 or 7, whereas a pressed key is always 1.
        for (std::size_t lamp : c.want_lit)
            want.led_data[lamp] = input[lamp];
        EXPECT_EQ(view.keypad.key_data, want.key_data);
        EXPECT_EQ(view.keypad.led_data, want.led_data);
        EXPECT_EQ(view.engine_speed, c.want_speed);
    }
}

// The monitor is redrawn only when the keypad changed: entry 47 and the speed are not part of it.
TEST(LiveView, OnlyKeysAndLampsChangeTheKeypad)
{
    LiveInput before{};
    before[45] = 0x01;
    LiveInput after = before;
    after[47] = 0x33;
    after[48] = 0x10;
    EXPECT_EQ(DecodeLiveInput(before).keypad, DecodeLiveInput(after).keypad);
    // 0x08 is bit 3 of the second key byte, so key 8 + 3 = 11.
    after[46] = 0x08;
    EXPECT_NE(DecodeLiveInput(before).keypad, DecodeLiveInput(after).keypad) << "key 11";
    // Starts again from `before`, so the lamp alone makes the difference.
    after = before;
    after[44] = 1;
    EXPECT_NE(DecodeLiveInput(before).keypad, DecodeLiveInput(after).keypad) << "red lamp of key 14";
}

}  // namespace
