/*
 * Turns the image's table of keys by input into lists of inputs by key.
 */
#include "core/screens/key_senders.h"

namespace {
void Add(KeySenders& senders, std::uint8_t code, KeyInput input, KeyInput editing)
{
    // The code is used as an index, so the range check must come first: 15 and 16 have no list.
    if (code < kKeypadKeys && input != editing)
        senders[code].push_back(input);
}
}  // namespace

KeySenders OtherSenders(const SVantor_Flash& image, KeyInput editing)
{
    KeySenders senders;
    for (int b = 0; b < kButtons; ++b)
        Add(senders, image.haltech.button[b].key, {KeyInput::Kind::button, b}, editing);
    for (int p = 0; p < kRotarySwitches * kRotaryPositions; ++p)
        Add(senders, image.haltech.key_extra[p], {KeyInput::Kind::rotary_position, p}, editing);
    return senders;
}
