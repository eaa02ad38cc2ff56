/*
 * Turns a setup file's key path into the kind and number of the hub part it names, trying each
 * list's name in turn and returning `none` when no list matches.
 */
#include "core/setup/setup_path.h"

#include <charconv>
#include <optional>

#include "core/image/counts.h"

namespace {
// The number in "name[N]" at the start of `path`, when it starts so and N is below
// `count`.
std::optional<int> EntryOf(std::string_view path, std::string_view name, int count)
{
    if (!path.starts_with(name) || path.size() <= name.size() || path[name.size()] != '[')
        return std::nullopt;
    int number = 0;
    const char* first = path.data() + name.size() + 1;
    const auto [end, error] = std::from_chars(first, path.data() + path.size(), number);
    // At least one digit and a closing bracket are needed: "buttons[]" and "buttons[3" give
    // nothing, while whatever follows the bracket is ignored.
    if (error != std::errc{} || end == first || end == path.data() + path.size() || *end != ']')
        return std::nullopt;
    if (number < 0 || number >= count)
        return std::nullopt;
    return number;
}
}  // namespace

SetupPathPlace PlaceOfPath(std::string_view path)
{
    using Kind = SetupPathPlace::Kind;
    if (const auto k = EntryOf(path, "buttons", kButtons))
        return {Kind::button, *k};
    if (const auto p = EntryOf(path, "rotary.left", kRotaryPositions))
        return {Kind::rotary_position, *p};
    if (const auto p = EntryOf(path, "rotary.right", kRotaryPositions))
        return {Kind::rotary_position, kRotaryPositions + *p};
    // The right switch follows the left in one numbering: "rotary.right[2]" becomes 8 + 2 = 10.
    if (const auto e = EntryOf(path, "extra_leds", kExtraLeds))
        return {Kind::extra_led, *e};
    for (const std::string_view rows : {"rpm.map", "rpm.thresholds"})
        if (const auto r = EntryOf(path, rows, kRpmRows))
            return {Kind::rpm_row, *r};
    return {};
}
