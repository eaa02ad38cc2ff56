/*
 * Turns the settings of a hub image into JSON text and back. SetupText builds the whole tree and
 * prints it; ReadSetup parses a text and has ReadAll walk the tree and fill an image. The small
 * readers either return a checked value or throw a Refusal carrying the value's path, which
 * ReadSetup catches and hands back as data, so nothing in between passes errors along. The keys
 * are spelled out separately in the writer and the reader and must stay the same in both.
 */
#include "core/setup/setup_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <nlohmann/json.hpp>
#include <utility>

#include "core/edit/owner_name.h"
#include "core/edit/setup_items.h"
#include "core/image/brightness.h"
#include "core/image/counts.h"
#include "core/image/key_code.h"
#include "core/image/limits.h"

// Keys keep the order they are written in, so the file reads top-down like the studio.
using json = nlohmann::ordered_json;

namespace {

constexpr const char* kModes[2] = {"A", "B"};
// power_up_lock names keil_reset 0 and 1.
constexpr const char* kLockChoices[2] = {"keep", "reset"};

// strnlen stops at the field's width, so a name that fills its field with no zero at the end is
// not read past it.
std::string Text(const char* field, std::size_t width)
{
    return std::string(field, strnlen(field, width));
}

json Colour(const SLedData& colour)
{
    // A copy: the packed hue may sit at an odd address, where no reference may point.
    const std::uint16_t hue = colour.hue;
    return {{"hue", hue}, {"sat", colour.sat}, {"val", colour.val}};
}

// A named choice, or the byte itself when it names none (a hub may hold anything), so
// that the file says what the hub held and a Load refuses it by name.
json Choice(std::uint8_t value, const char* const (&names)[2])
{
    // With kModes, 1 gives the text "B" and 7 gives the number 7, which equals neither name when
    // Named compares it.
    return value < 2 ? json(names[value]) : json(value);
}

using Kind = SetupProblem::Kind;

// What the reader refuses a file with; caught where the reading starts.
struct Refusal {
    SetupProblem problem;
};

// Never returning is what lets the readers use a value straight after their check, and lets Named
// end without a return.
[[noreturn]] void Refuse(SetupProblem problem)
{
    throw Refusal{std::move(problem)};
}

[[noreturn]] void Refuse(Kind kind, const std::string& path)
{
    Refuse({.kind = kind, .path = path});
}

// At the top of the file the path is empty and the key stands alone, without a leading dot: "" and
// "format" give "format", "buttons[3].led" and "green" give "buttons[3].led.green".
std::string Member(const std::string& path, const char* key)
{
    return path.empty() ? key : path + "." + key;
}
std::string Entry(const std::string& path, std::size_t at)
{
    return path + "[" + std::to_string(at) + "]";
}

// The parser's own message quotes its grammar and whatever bytes it last read; a racer
// needs only to know whether the file was cut short or where it is damaged. `byte` is
// the 1-based place the parser stopped at, past the end when the text ran out.
SetupProblem ParseProblem(std::string_view text, std::size_t byte)
{
    const std::size_t stop = byte == 0 ? 0 : std::min(byte - 1, text.size());
    const std::string_view before = text.substr(0, stop);
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    if (byte > text.size())
        return {.kind = Kind::cut_short, .line = line};
    const std::size_t line_start = before.rfind('\n');
    // On the first line the offset only needs 1 added. On later lines the distance from the
    // newline already counts from 1.
    const std::size_t column = line_start == before.npos ? stop + 1 : stop - line_start;
    return {.kind = Kind::damaged, .line = line, .column = column};
}

const json& Field(const json& object, const std::string& path, const char* key)
{
    // The reference returned points into the parsed tree, so it is good only while the tree in
    // ReadSetup lives. Object and Array pass on the same kind of reference.
    const auto found = object.find(key);
    if (found == object.end())
        Refuse(Kind::missing, Member(path, key));
    return *found;
}

const json& Object(const json& object, const std::string& path, const char* key)
{
    const json& value = Field(object, path, key);
    if (!value.is_object())
        Refuse(Kind::not_object, Member(path, key));
    return value;
}

const json& Array(const json& object, const std::string& path, const char* key, std::size_t size)
{
    // The size must match exactly, which is why the callers may index every entry up to `size`
    // without a check of their own.
    const json& value = Field(object, path, key);
    if (!value.is_array())
        Refuse({.kind = Kind::not_list, .path = Member(path, key), .count = size});
    if (value.size() != size)
        Refuse({.kind = Kind::wrong_count, .path = Member(path, key), .count = size, .found = value.size()});
    return value;
}

std::int64_t Number(const json& value, const std::string& path, std::int64_t low, std::int64_t high)
{
    // Signed and unsigned whole numbers both pass here. 5000.0 does not: the parser keeps it as a
    // floating-point number, and it is refused even though its value is whole.
    if (!value.is_number_integer())
        Refuse({.kind = Kind::not_whole_number, .path = path, .low = low, .high = high});
    // A number past the signed range arrives unsigned and must not wrap into range.
    const bool inside = value.is_number_unsigned()
        ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(high) && value.get<std::int64_t>() >= low
        : value.get<std::int64_t>() >= low && value.get<std::int64_t>() <= high;
    // 18446744073709551615 would be -1 as a signed number; compared unsigned with `high` first, it
    // lands here. That comparison casts `high`, so a caller must not pass a negative one.
    if (!inside)
        Refuse({.kind = Kind::outside, .path = path, .value = value.dump(), .low = low, .high = high});
    return value.get<std::int64_t>();
}

std::int64_t Number(const json& object, const std::string& path, const char* key, std::int64_t low,
                    std::int64_t high)
{
    return Number(Field(object, path, key), Member(path, key), low, high);
}

// 15 names no key of the keypad, yet the hub's own Haltech reset gives it to the last
// rotary position, so every hub holds it after an update; like 16 it selects no key.
std::uint8_t KeyCode(const json& value, const std::string& path)
{
    // The parser reads every number that is not negative as unsigned.
    if (!value.is_number_unsigned() || value.get<std::uint64_t>() > kNoKey)
        Refuse({.kind = Kind::not_key_code, .path = path, .value = value.dump()});
    // The limit above makes the narrowing to a byte lossless. -1 arrives signed and 3.0 as
    // floating point, so neither gets this far.
    return value.get<std::uint8_t>();
}

std::uint8_t Named(const json& object, const std::string& path, const char* key, const char* const (&names)[2])
{
    const json& value = Field(object, path, key);
    // The position of the matching name is the byte the hub stores. The match is exact: "a" is not
    // "A", and a number or true equals neither name.
    for (std::uint8_t at = 0; at < 2; ++at) {
        if (value == names[at])
            return at;
    }
    Refuse({.kind = Kind::not_choice,
            .path = Member(path, key),
            .value = value.dump(),
            .choices = {names[0], names[1]}});
}

SLedData ReadColour(const json& value, const std::string& path)
{
    if (!value.is_object())
        Refuse(Kind::not_colour, path);
    // The values stand in the order of SLedData's members. A braced list is evaluated left to
    // right, so when several are wrong the hue is the one reported. The ranges fit the narrower
    // types, so the casts lose nothing; a hue of 360 is refused, not wrapped to 0.
    return {static_cast<std::uint16_t>(Number(value, path, "hue", 0, 359)),
            static_cast<std::uint8_t>(Number(value, path, "sat", 0, 100)),
            static_cast<std::uint8_t>(Number(value, path, "val", 0, 100))};
}

// `k` decides what the entry must hold: every button a key, those below kRoundButtons also
// "blink", those below kLedButtons also "led". Members beyond these are not looked at, so a
// "blink" on a side key is ignored and not refused.
void ReadButton(const json& value, const std::string& path, int k, SHButtonData& button)
{
    if (!value.is_object())
        Refuse(Kind::not_object, path);
    button.key = KeyCode(Field(value, path, "key"), Member(path, "key"));
    if (k < kRoundButtons) {
        const json& blink = Object(value, path, "blink");
        const std::string blink_path = Member(path, "blink");
        // Mode 0 has no blink setting, so effect is indexed one lower than the mode: mode 1 is
        // effect[0].
        for (int m = 1; m < kLedModes; ++m) {
            const json& effect = Field(blink, blink_path, kLedModeNames[m]);
            if (!effect.is_boolean())
                Refuse(Kind::not_true_false, Member(blink_path, kLedModeNames[m]));
            button.effect[m - 1] = effect.get<bool>() ? 1 : 0;
        }
    }
    if (k < kLedButtons) {
        const json& led = Object(value, path, "led");
        const std::string led_path = Member(path, "led");
        for (int m = 0; m < kLedModes; ++m)
            button.led[m] = ReadColour(Field(led, led_path, kLedModeNames[m]), Member(led_path, kLedModeNames[m]));
    }
}

// Writes into `image` as it goes, so after a Refusal the image may be half filled and the caller
// has to drop it. Format and version are checked before any setting, so that some other JSON file
// is refused for its format and not for a setting it lacks. "saved" and "firmware" are not read at
// all.
void ReadAll(const json& file, SVantor_Flash& image)
{
    if (!file.is_object())
        Refuse({.kind = Kind::no_object});
    const json& format = Field(file, "", "format");
    if (format != kSetupFormat)
        Refuse({.kind = Kind::wrong_format, .path = "format", .value = format.dump()});
    const json& version = Field(file, "", "version");
    if (version != kSetupVersion)
        Refuse({.kind = Kind::wrong_version, .path = "version", .value = version.dump()});

    // Files from before the owner was a setting carry whatever bytes the hub held, so an
    // owner the hub could not take keeps the one of `base` instead of losing the setup.
    if (const auto owner = file.find("owner"); owner != file.end() && owner->is_string()) {
        // A missing owner, or one that is not text, skips this block too, and the name from `base`
        // stays.
        const OwnerNameField field = OwnerNameFrom(owner->get_ref<const std::string&>());
        if (field.problem == OwnerNameProblem::none)
            std::memcpy(image.factory.user_name, field.bytes.data(), field.bytes.size());
    }

    S_Haltech& haltech = image.haltech;
    haltech.hmode = Named(file, "", "keypad_mode", kModes);
    const json& brightness = Object(file, "", "brightness");
    image.led_brightness =
        static_cast<std::uint8_t>(Number(brightness, "brightness", "rpm_leds", kBrightnessMin, kBrightnessMax));
    image.button_brightness =
        static_cast<std::uint8_t>(Number(brightness, "brightness", "button_leds", kBrightnessMin, kBrightnessMax));
    image.keil_reset = Named(file, "", "power_up_lock", kLockChoices);

    // Array has made sure of kButtons entries. The path handed down, such as "buttons[3]", is what
    // a refusal deep inside the entry starts with.
    const json& buttons = Array(file, "", "buttons", kButtons);
    for (int k = 0; k < kButtons; ++k)
        ReadButton(buttons[k], Entry("buttons", k), k, haltech.button[k]);

    const json& rotary = Object(file, "", "rotary");
    const char* switches[kRotarySwitches] = {"left", "right"};
    for (int side = 0; side < kRotarySwitches; ++side) {
        const json& positions = Array(rotary, "rotary", switches[side], kRotaryPositions);
        for (int p = 0; p < kRotaryPositions; ++p) {
            // Both switches share one flat array, left first. With 8 positions, position 3 of the
            // right switch goes to 8 * 1 + 3 = 11; SetupText reads them back by the same rule.
            haltech.key_extra[kRotaryPositions * side + p] =
                KeyCode(positions[p], Entry(Member("rotary", switches[side]), p));
        }
    }

    const json& extra = Array(file, "", "extra_leds", kExtraLeds);
    for (int e = 0; e < kExtraLeds; ++e)
        haltech.extra_led[e] = ReadColour(extra[e], Entry("extra_leds", e));

    const json& rpm = Object(file, "", "rpm");
    const json& thresholds = Array(rpm, "rpm", "thresholds", kRpmRows);
    for (int r = 0; r < kRpmRows; ++r) {
        const auto threshold =
            static_cast<std::uint16_t>(Number(thresholds[r], Entry("rpm.thresholds", r), 0, 65535));
        // Row r's threshold starts 2 * r bytes into rpm_interval, so row 3 is at byte 6. Copying
        // bytes works whatever the field's alignment.
        std::memcpy(ImageBytes(image) + offsetof(SVantor_Flash, rpm_interval) + 2 * r, &threshold, 2);
    }
    image.rpm_interval_extra = static_cast<std::uint8_t>(Number(rpm, "rpm", "flash", 0, kFlashMax));
    const json& map = Array(rpm, "rpm", "map", kRpmRows);
    for (int r = 0; r < kRpmRows; ++r) {
        const std::string row_path = Entry("rpm.map", r);
        // The row is checked before it is indexed, and both failures share one kind: a row that is
        // no list and a list of the wrong length.
        if (!map[r].is_array() || map[r].size() != kRpmColumns)
            Refuse({.kind = Kind::not_colour_list, .path = row_path, .count = kRpmColumns});
        for (int c = 0; c < kRpmColumns; ++c)
            image.rpm_map[kRpmColumns * r + c] = ReadColour(map[r][c], Entry(row_path, c));
    }
}

}  // namespace

// Writes what the image holds without checking it against the reader's ranges, so a hub with an
// odd value still gets a file, though ReadSetup may refuse it.
std::string SetupText(const SVantor_Flash& image, std::int32_t release, const std::string& saved)
{
    const S_Haltech& haltech = image.haltech;
    char firmware[16];
    // The mask keeps the low 16 bits, so the text is always "0x" and four digits: 0x0400 prints as
    // "0x0400" and -1 as "0xFFFF".
    std::snprintf(firmware, sizeof firmware, "0x%04X", static_cast<unsigned>(release) & 0xFFFFu);

    json buttons = json::array();
    for (int k = 0; k < kButtons; ++k) {
        const SHButtonData& button = haltech.button[k];
        json entry = {{"key", button.key}};
        if (k < kRoundButtons) {
            json blink = json::object();
            // Any byte other than 0 is written as true, and a read turns true into 1, so a hub
            // byte of 5 comes back as 1.
            for (int m = 1; m < kLedModes; ++m)
                blink[kLedModeNames[m]] = button.effect[m - 1] != 0;
            entry["blink"] = blink;
        }
        if (k < kLedButtons) {
            json led = json::object();
            for (int m = 0; m < kLedModes; ++m)
                led[kLedModeNames[m]] = Colour(button.led[m]);
            entry["led"] = led;
        }
        buttons.push_back(entry);
    }
    json left = json::array();
    json right = json::array();
    for (int p = 0; p < kRotaryPositions; ++p) {
        left.push_back(haltech.key_extra[p]);
        right.push_back(haltech.key_extra[kRotaryPositions + p]);
    }
    json extra = json::array();
    for (const SLedData& colour : haltech.extra_led)
        extra.push_back(Colour(colour));
    json thresholds = json::array();
    for (int r = 0; r < kRpmRows; ++r) {
        // Copied out byte by byte for the same reason ReadAll copies it in.
        std::uint16_t threshold = 0;
        std::memcpy(&threshold, ImageBytes(image) + offsetof(SVantor_Flash, rpm_interval) + 2 * r, 2);
        thresholds.push_back(threshold);
    }
    json map = json::array();
    for (int r = 0; r < kRpmRows; ++r) {
        json row = json::array();
        for (int c = 0; c < kRpmColumns; ++c)
            row.push_back(Colour(image.rpm_map[kRpmColumns * r + c]));
        map.push_back(row);
    }

    // A list of name and value pairs becomes a JSON object here. ReadAll refuses a file that lacks
    // a setting, so a key renamed only here would make newly written files unreadable.
    const json file = {
        {"format", kSetupFormat},
        {"version", kSetupVersion},
        {"saved", saved},
        {"owner", Text(image.factory.user_name, sizeof image.factory.user_name)},
        {"firmware", firmware},
        {"keypad_mode", Choice(haltech.hmode, kModes)},
        {"brightness", {{"rpm_leds", image.led_brightness}, {"button_leds", image.button_brightness}}},
        {"power_up_lock", Choice(image.keil_reset, kLockChoices)},
        {"buttons", buttons},
        {"rotary", {{"left", left}, {"right", right}}},
        {"extra_leds", extra},
        {"rpm", {{"thresholds", thresholds}, {"flash", image.rpm_interval_extra}, {"map", map}}},
    };
    // The owner is whatever bytes the hub holds; what is not UTF-8 becomes U+FFFD.
    return file.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

SetupRead ReadSetup(std::string_view text, const SVantor_Flash& base)
{
    // Asked before parsing, so that a file of nothing but blanks is reported as empty and not as
    // cut short.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return {std::nullopt, {.kind = Kind::empty}};
    json file;
    try {
        // parse_error derives from json::exception, so it has to be caught first to keep its byte
        // position.
        file = json::parse(text);
    } catch (const json::parse_error& error) {
        return {std::nullopt, ParseProblem(text, error.byte)};
    } catch (const json::exception&) {
        // The only other failure of parsing: a number past every type, such as 4e444.
        return {std::nullopt, {.kind = Kind::number_too_large}};
    }
    // The settings go into a copy, so a refusal halfway returns no image at all. Bytes the file
    // has no key for keep their value from `base`.
    SVantor_Flash image = base;
    try {
        ReadAll(file, image);
    } catch (const Refusal& refusal) {
        return {std::nullopt, refusal.problem};
    } catch (const json::exception& error) {
        // Anything the library itself still throws while values are read becomes a refusal too,
        // instead of leaving ReadSetup as an exception.
        return {std::nullopt, {.kind = Kind::parser, .system = error.what()}};
    }
    return {image, {}};
}

std::ostream& operator<<(std::ostream& out, const SetupProblem& problem)
{
    // In the order of SetupProblem::Kind.
    static constexpr const char* kKinds[] = {
        "none",       "unreadable",       "too_large",        "not_read_whole", "empty",         "cut_short",
        "damaged",    "number_too_large", "parser",           "no_object",      "missing",       "not_object",
        "not_list",   "wrong_count",      "not_whole_number", "outside",        "not_key_code",  "not_choice",
        "not_colour", "not_true_false",   "not_colour_list",  "wrong_format",   "wrong_version",
    };
    // Checks only the number of names: a kind added in the middle needs its name at the same place
    // in the list.
    static_assert(std::size(kKinds) == static_cast<std::size_t>(Kind::wrong_version) + 1);
    out << kKinds[static_cast<std::size_t>(problem.kind)];
    if (!problem.path.empty())
        out << " " << problem.path;
    if (!problem.value.empty())
        out << " value=" << problem.value;
    if (!problem.system.empty())
        out << " system=" << problem.system;
    // Printed even when 0, because 0 is a real bound for these two kinds, as in "low=0 high=359".
    if (problem.kind == Kind::outside || problem.kind == Kind::not_whole_number)
        out << " low=" << problem.low << " high=" << problem.high;
    for (const auto& [name, number] : {std::pair{"count", problem.count}, std::pair{"found", problem.found},
                                       std::pair{"line", problem.line}, std::pair{"column", problem.column}}) {
        // For these four, 0 means the kind of problem did not set them.
        if (number != 0)
            out << " " << name << "=" << number;
    }
    if (!problem.choices[0].empty())
        out << " choices=" << problem.choices[0] << "|" << problem.choices[1];
    return out;
}
