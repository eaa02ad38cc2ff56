#include "core/rpm/threshold_correction.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <limits>

std::optional<std::uint16_t> ParseThreshold(std::string_view text)
{
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    std::uint16_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::uint16_t CorrectedThreshold(std::span<const std::string, kThresholdBoxes> texts, int box)
{
    const auto value_of = [&texts](int i) { return ParseThreshold(texts[static_cast<std::size_t>(i)]); };
    int own = value_of(box).value_or(0);
    const std::optional<std::uint16_t> above = box > 0 ? value_of(box - 1) : std::nullopt;
    const std::optional<std::uint16_t> below = box < kThresholdBoxes - 1 ? value_of(box + 1) : std::nullopt;
    const int upper = above ? *above : kThresholdCeiling;
    const int lower = below ? *below : 0;
    if (own >= upper)
        own = upper - 1;
    if (own <= lower)
        own = lower + 1;
    // Above a box holding 65535 there is no higher value: the box keeps the highest one.
    return static_cast<std::uint16_t>(std::min<int>(own, std::numeric_limits<std::uint16_t>::max()));
}

bool StoreThresholds(SVantor_Flash& image, std::span<const std::string, kThresholdBoxes> texts)
{
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::optional<std::uint16_t> value = ParseThreshold(texts[i]);
        if (!value)
            return false;
        image.rpm_interval[i] = *value;
    }
    return true;
}
