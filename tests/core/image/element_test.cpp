/*
 * Checks the rules that turn a selected element's number into its kind, its colour, its key and
 * the LED number sent to the hub, and those that turn key codes into places on the selector and
 * back. Tables pair inputs with expected results, and a pointer into the image is compared as a
 * byte offset from the start of that image. One test joins two separate lookups: the colour being
 * edited and the colour being written must be the same object.
 */
#include <cstddef>
#include <string>

#include <gtest/gtest.h>

#include "core/image/address.h"
#include "core/image/element.h"
#include "core/image/key_code.h"

namespace {

// The field has to point into the very image passed in, because the offset is a plain pointer
// difference. A null pointer becomes -1, which lets one comparison cover both found and refused
// selections.
std::ptrdiff_t OffsetIn(SVantor_Flash& image, const void* field)
{
    return field ? static_cast<const std::uint8_t*>(field) - ImageBytes(image) : -1;
}

// The cases stand on both sides of each edge between blocks: 12 and 13, 18 and 19, 20 and 21, and
// so on to 45, 46 and 47. A block that moves by one therefore fails here.
TEST(Element, KindsFollowTheElementNumbers)
{
    struct Case {
        int index;
        ElementKind want;
    };
    const Case cases[] = {
        {0, ElementKind::none},           {12, ElementKind::none},         {13, ElementKind::round_button},
        {18, ElementKind::round_button},  {19, ElementKind::small_button}, {20, ElementKind::small_button},
        {21, ElementKind::side_key},      {22, ElementKind::side_key},     {23, ElementKind::rotary_switch},
        {24, ElementKind::rotary_switch}, {25, ElementKind::none},         {30, ElementKind::none},
        {31, ElementKind::extra_led},     {34, ElementKind::extra_led},    {35, ElementKind::none},
        {45, ElementKind::none},          {46, ElementKind::rpm_strip},    {47, ElementKind::none},
        {-1, ElementKind::none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(KindOf(c.index), c.want);
    }
}

// Buttons are records of 20 bytes, the first (index 13) at 2085, with 4-byte colours starting 4
// bytes in. Index 20 is record 7, so its mode 3 colour lies at 2085 + 7 x 20 + 4 + 3 x 4 = 2241.
TEST(Element, WorkingColourAndAssignedKeyAddressTheirFields)
{
    struct Case {
        std::string name;
        void* (*field)(SVantor_Flash&);
        std::ptrdiff_t want;  // -1: none
    };
    // The last argument of AssignedKey matters for the rotary switches, which share one array of
    // 16 keys from 2069: selector 2 gives 2071, selector 9 gives 2078 from either side's element,
    // and 16 is refused. For a button it has no effect, so index 13 with 5 still gives 2085.
    const Case cases[] = {
        {"round button 0 Light", [](SVantor_Flash& f) -> void* { return WorkingColour(f, 13, 0); }, 2089},
        {"round button 0 Orange", [](SVantor_Flash& f) -> void* { return WorkingColour(f, 13, 2); }, 2097},
        {"small button 7 Red", [](SVantor_Flash& f) -> void* { return WorkingColour(f, 20, 3); }, 2241},
        {"side key: no light", [](SVantor_Flash& f) -> void* { return WorkingColour(f, 21, 0); }, -1},
        {"extra LED 0 in any mode", [](SVantor_Flash& f) -> void* { return WorkingColour(f, 31, 2); }, 2053},
        {"extra LED 3", [](SVantor_Flash& f) -> void* { return WorkingColour(f, 34, 0); }, 2065},
        {"rotary switch", [](SVantor_Flash& f) -> void* { return WorkingColour(f, 23, 0); }, -1},
        {"RPM strip", [](SVantor_Flash& f) -> void* { return WorkingColour(f, 46, 0); }, -1},
        {"nothing selected", [](SVantor_Flash& f) -> void* { return WorkingColour(f, 0, 0); }, -1},
        {"LED mode 4", [](SVantor_Flash& f) -> void* { return WorkingColour(f, 13, 4); }, -1},
        {"key of round button 0", [](SVantor_Flash& f) -> void* { return AssignedKey(f, 13, 5); }, 2085},
        {"key of the right side key", [](SVantor_Flash& f) -> void* { return AssignedKey(f, 22, 0); }, 2265},
        {"left switch position 3", [](SVantor_Flash& f) -> void* { return AssignedKey(f, 23, 2); }, 2071},
        {"right switch's selector from the left switch",
         [](SVantor_Flash& f) -> void* { return AssignedKey(f, 23, 9); }, 2078},
        {"selector 16", [](SVantor_Flash& f) -> void* { return AssignedKey(f, 24, 16); }, -1},
        {"extra LED has no key", [](SVantor_Flash& f) -> void* { return AssignedKey(f, 31, 0); }, -1},
        {"RPM strip has no key", [](SVantor_Flash& f) -> void* { return AssignedKey(f, 46, 0); }, -1},
    };
    SVantor_Flash image{};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OffsetIn(image, c.field(image)), c.want);
    }
}

// The colour a screen edits must be the colour the LED write command then sends: any
// slip in the numbering would send a neighbour's bytes.
TEST(Element, TheLedWriteSendsTheWorkingColour)
{
    // Both lookups must work on this one object, since the pointers themselves are compared and
    // not the colours they point to.
    SVantor_Flash image{};
    int with_led = 0;
    for (int index = -1; index <= 60; ++index) {
        for (int led_mode = 0; led_mode <= 3; ++led_mode) {
            SCOPED_TRACE("index " + std::to_string(index) + " mode " + std::to_string(led_mode));
            SLedData* colour = WorkingColour(image, index, led_mode);
            const std::optional<int> led = LedNumber(index);
            // An element has a working colour exactly when it has an LED number, so neither side
            // may accept an index that the other refuses.
            ASSERT_EQ(colour != nullptr, led.has_value());
            if (led) {
                // An extra LED has a single colour, so LedModeSent gives 0 for it whatever mode is
                // selected, while a button's mode has to survive the trip.
                EXPECT_EQ(HledColour(image, *led, LedModeSent(index, led_mode)), colour);
            }
        }
        // Counted once for each index, outside the mode loop. Without the total, the test would
        // also pass if both lookups refused everything.
        with_led += LedNumber(index).has_value();
    }
    EXPECT_EQ(with_led, 12) << "8 buttons and 4 extra LEDs";
    EXPECT_EQ(LedNumber(31), 18);
    EXPECT_EQ(LedModeSent(33, 3), 0);
}

// A code is row x 5 + column over 3 rows of 5, so 7 is row 1, column 2, and 14 is the last code
// that names a key.
TEST(KeyCode, SelectorPositions)
{
    struct Case {
        int code;
        std::optional<KeyPosition> want;
    };
    const Case cases[] = {
        {0, KeyPosition{0, 0}},  {4, KeyPosition{0, 4}},  {5, KeyPosition{1, 0}}, {7, KeyPosition{1, 2}},
        {10, KeyPosition{2, 0}}, {14, KeyPosition{2, 4}}, {15, std::nullopt},     {kNoKey, std::nullopt},
        {255, std::nullopt},     {-1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(KeyPositionOf(c.code), c.want);
        if (c.want) {
            EXPECT_EQ(KeyCodeAt(*c.want), c.code);
        }
    }
    // The bounds have to be checked on row and column separately: {0, 5} would otherwise compute
    // to 5, the code of {1, 0}, and {1, -1} to 4, the code of {0, 4}.
    const KeyPosition outside_the_block[] = {{3, 0}, {0, 5}, {-1, 2}, {1, -1}};
    for (const KeyPosition outside : outside_the_block)
        EXPECT_EQ(KeyCodeAt(outside), std::nullopt) << outside.row << "," << outside.column;
}

// Code 0 is a real key, so an image full of zeros already has key 0 assigned, and clicking that
// key clears it instead of setting it.
TEST(KeyCode, TheSameKeyAgainClearsTheFunction)
{
    struct Case {
        std::string name;
        std::uint8_t stored;
        std::uint8_t clicked;
        std::uint8_t want;
    };
    const Case cases[] = {
        {"the assigned key", 4, 4, kNoKey},
        {"again after clearing", kNoKey, 4, 4},
        {"another key", 4, 10, 10},
        {"key 0 on a fresh image", 0, 0, kNoKey},
        {"a stored code that names no key", 200, 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ToggledKey(c.stored, c.clicked), c.want);
    }
}

}  // namespace
