#pragma once
// The owner's name as the hub keeps it: a field of 50 bytes that SetUserName sends
// whole, holding UTF-8 text and at least one zero byte after it.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/image/flash.h"

inline constexpr std::size_t kOwnerNameField = sizeof(S_Factory_Data::user_name);
// The text's room: the field less its closing zero byte.
inline constexpr std::size_t kOwnerNameBytes = kOwnerNameField - 1;

enum class OwnerNameProblem {
    none,
    // A character below U+0020, U+007F, or U+0080..U+009F: the settings panel cannot show it.
    control_character,
    // Bytes that are no UTF-8 text.
    not_utf8,
};

struct OwnerNameField {
    // The text, cut to kOwnerNameBytes at a character boundary, then zeros.
    std::array<char, kOwnerNameField> bytes{};
    OwnerNameProblem problem = OwnerNameProblem::none;
    // Characters past the room were left out.
    bool cut = false;
};

// The field for `name`; its bytes are all zero when the name is refused.
OwnerNameField OwnerNameFrom(std::string_view name);

// The text the image's field holds, up to its first zero byte.
std::string OwnerNameOf(const SVantor_Flash& image);
