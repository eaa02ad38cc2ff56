/*
 * Turns a typed name into the fixed, zero-padded owner field, and the image's field back into
 * text. The name is decoded one UTF-8 character at a time, so a cut falls between characters, and
 * nothing is copied until the whole name has been accepted.
 */
#include "core/edit/owner_name.h"

#include <cstdint>
#include <cstring>
#include <optional>

namespace {

struct Character {
    std::size_t size;
    char32_t code;
};

// The UTF-8 character at the start of `text`, or none for a byte that starts none, a
// sequence cut short, an overlong form, a surrogate or a code past U+10FFFF.
std::optional<Character> NextCharacter(std::string_view text)
{
    const auto lead = static_cast<std::uint8_t>(text[0]);
    if (lead < 0x80)
        return Character{1, lead};
    std::size_t size = 0;
    char32_t code = 0;
    if ((lead & 0xE0) == 0xC0) {
        size = 2;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        size = 3;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        size = 4;
        code = lead & 0x07;
    } else {
        return std::nullopt;
    }
    if (text.size() < size)
        return std::nullopt;
    for (std::size_t n = 1; n < size; ++n) {
        const auto next = static_cast<std::uint8_t>(text[n]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        code = (code << 6) | (next & 0x3F);
    }
    // Indexed by the sequence's length. The bytes C0 80 give size 2 and code 0, below 0x80, so
    // that overlong form is refused.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[size] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    return Character{size, code};
}

bool IsControl(char32_t code)
{
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

}  // namespace

OwnerNameField OwnerNameFrom(std::string_view name)
{
    OwnerNameField field;
    std::size_t kept = 0;
    for (std::size_t at = 0; at < name.size();) {
        const std::optional<Character> character = NextCharacter(name.substr(at));
        if (!character) {
            field.problem = OwnerNameProblem::not_utf8;
            break;
        }
        if (IsControl(character->code)) {
            field.problem = OwnerNameProblem::control_character;
            break;
        }
        // Once one character has not fitted, no later, shorter one is kept. With 48 of 49 bytes
        // filled, a two-byte character would end at 50, so `kept` stays 48. The loop still runs
        // on, because a bad character past the cut refuses the name too.
        if (!field.cut && at + character->size <= kOwnerNameBytes)
            kept = at + character->size;
        else
            field.cut = true;
        at += character->size;
    }
    if (field.problem != OwnerNameProblem::none)
        return {{}, field.problem, false};
    std::memcpy(field.bytes.data(), name.data(), kept);
    return field;
}

std::string OwnerNameOf(const SVantor_Flash& image)
{
    // The length is bounded because a field filled to its last byte has no zero to stop at.
    const char* field = image.factory.user_name;
    return {field, strnlen(field, kOwnerNameField)};
}
