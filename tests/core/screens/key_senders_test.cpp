// Which other inputs send a key: what the key selectors count and name beside each key.
#include <gtest/gtest.h>

#include "core/screens/key_senders.h"

namespace {

constexpr KeyInput Button(int b)
{
    return {KeyInput::Kind::button, b};
}
constexpr KeyInput Rotary(int p)
{
    return {KeyInput::Kind::rotary_position, p};
}

// Every input on no key, except those a case gives one.
SVantor_Flash NoKeys()
{
    SVantor_Flash image{};
    for (SHButtonData& button : image.haltech.button)
        button.key = kNoKey;
    for (std::uint8_t& key : image.haltech.key_extra)
        key = kNoKey;
    return image;
}

TEST(KeySenders, OtherInputsOnAKeyAreListedButtonsFirstAndTheEditedOneLeftOut)
{
    SVantor_Flash image = NoKeys();
    image.haltech.button[1].key = 6;   // round button 2
    image.haltech.button[9].key = 6;   // right side key
    image.haltech.key_extra[2] = 6;    // left switch, position 3
    image.haltech.key_extra[15] = 14;  // right switch, position 8, on the last key
    image.haltech.button[0].key = 0;   // the first key
    // What the hub holds after its own reset: 15 names no key, like 16.
    image.haltech.key_extra[7] = 15;

    struct Case {
        const char* name;
        KeyInput editing;
        int key;
        std::vector<KeyInput> want;
    };
    const Case cases[] = {
        {"three others on key 7", Button(4), 6, {Button(1), Button(9), Rotary(2)}},
        {"the edited button is not its own other", Button(1), 6, {Button(9), Rotary(2)}},
        {"the edited rotary position is not its own other", Rotary(2), 6, {Button(1), Button(9)}},
        {"a button and a rotary position of the same number differ",
         Button(2),
         6,
         {Button(1), Button(9), Rotary(2)}},
        {"the first key", Rotary(0), 0, {Button(0)}},
        {"the last key", Button(0), 14, {Rotary(15)}},
        {"a key no input sends", Button(0), 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OtherSenders(image, c.editing)[c.key], c.want);
    }
    // Codes 15 and 16 send nothing, so they never count for a key.
    std::size_t counted = 0;
    for (const std::vector<KeyInput>& senders : OtherSenders(image, Button(4)))
        counted += senders.size();
    EXPECT_EQ(counted, 5u);
}

}  // namespace
