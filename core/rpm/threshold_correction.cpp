/*
 * Turns the texts of the threshold boxes into numbers, corrects one box against its neighbours and
 * stores all of them into the image. ReadThreshold does the parsing for both, and also tells
 * digits that are too large from text that is no number, which only the correction needs.
 * CorrectThreshold changes neither the texts nor the image, so its caller has to put the value
 * back into the box. StoreThresholds checks no order between the boxes.
 */
#include "core/rpm/threshold_correction.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <limits>

namespace {
struct ThresholdText {
    std::optional<std::uint16_t> value;
    bool too_large = false;  // nothing but digits, of a number beyond 65535
};

ThresholdText ReadThreshold(std::string_view text)
{
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
    // std::from_chars accepts no plus sign, so it is removed here; a lone "+" leaves an empty
    // text, which is no number.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    std::uint16_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // This test comes before the range test because from_chars passes over all the digits even
    // when they overflow: "70000" goes on to be too large, while "70000x" is no number.
    if (text.empty() || end != text.data() + text.size())
        return {};
    if (error == std::errc::result_out_of_range)
        return {.value = std::nullopt, .too_large = true};
    if (error != std::errc{})
        return {};
    return {.value = value};
}
}  // namespace

std::optional<std::uint16_t> ParseThreshold(std::string_view text)
{
    return ReadThreshold(text).value;
}

ThresholdCorrection CorrectThreshold(std::span<const std::string, kThresholdBoxes> texts, int box)
{
    using Reason = ThresholdCorrection::Reason;
    const auto value_of = [&texts](int i) { return ParseThreshold(texts[static_cast<std::size_t>(i)]); };
    const ThresholdText text = ReadThreshold(texts[static_cast<std::size_t>(box)]);
    const std::optional<std::uint16_t> typed = text.value;
    // The largest int lies above every possible bound, so the upper check below catches it.
    int own = text.too_large ? std::numeric_limits<int>::max() : typed.value_or(0);
    const std::optional<std::uint16_t> above = box > 0 ? value_of(box - 1) : std::nullopt;
    const std::optional<std::uint16_t> below = box < kThresholdBoxes - 1 ? value_of(box + 1) : std::nullopt;
    const int upper = above ? *above : kThresholdCeiling;
    const int lower = below ? *below : 0;
    Reason reason = typed ? Reason::none : Reason::no_number;
    int bound = 0;
    if (own >= upper) {
        own = upper - 1;
        if (text.too_large)
            reason = above ? Reason::too_large_below_row_above : Reason::too_large_below_ceiling;
        else
            reason = above ? Reason::below_row_above : Reason::below_ceiling;
        bound = upper;
    }
    // Running last lets the lower bound win: 5500 between 5000 above and 6000 below first becomes
    // 4999, then 6001. A box without a number always ends here, as its 0 is never above `lower`.
    if (own <= lower) {
        own = lower + 1;
        reason = typed || text.too_large ? Reason::above_row_below : Reason::no_number;
        bound = lower;
    }
    // Above a box holding 65535 there is no higher value: the box keeps the highest one.
    own = std::min<int>(own, std::numeric_limits<std::uint16_t>::max());
    // The two bounds can lead back to the typed number: 65001 with no number above and 65000 below
    // goes to 59999 and returns to 65001, which is no change.
    if (typed && own == *typed)
        reason = Reason::none;
    return {static_cast<std::uint16_t>(own), reason, reason == Reason::none ? 0 : bound};
}

std::uint16_t CorrectedThreshold(std::span<const std::string, kThresholdBoxes> texts, int box)
{
    return CorrectThreshold(texts, box).value;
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
