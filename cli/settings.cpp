/*
 * Looks up and changes one setting by its name, with the setup file's JSON as the common form. The
 * image is written out as that JSON and the name becomes a pointer into it; reading stops at the
 * value found there. A change puts the new value into the JSON, has ReadSetup turn the whole back
 * into an image, and sends the items the name covers through CEdits. RPM items wait for the others
 * and go together. The owner's name leaves this path early, as plain text.
 */
#include "cli/settings.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "cli/setup_words.h"
#include "core/device/vantor.h"
#include "core/edit/edits.h"
#include "core/edit/setup_items.h"
#include "core/image/element.h"
#include "core/setup/setup_file.h"

using json = nlohmann::ordered_json;

namespace {

// The fields of the file that are settings; the others are written for information.
constexpr std::array<const char*, 7> kSettingGroups = {
    "keypad_mode", "brightness", "power_up_lock", "buttons", "rotary", "extra_leds", "rpm"};

constexpr std::size_t kHaltech = offsetof(SVantor_Flash, haltech);
constexpr std::size_t kButtonsAt = kHaltech + offsetof(S_Haltech, button);
constexpr std::size_t kRotaryAt = kHaltech + offsetof(S_Haltech, key_extra);
constexpr std::size_t kExtraLedsAt = kHaltech + offsetof(S_Haltech, extra_led);
constexpr std::size_t kButtonEffectAt = offsetof(SHButtonData, effect);
constexpr std::size_t kButtonLedAt = offsetof(SHButtonData, led);

// "rpm.map[2][4]" as the JSON pointer /rpm/map/2/4; none for anything but dotted words
// and bracketed numbers.
std::optional<json::json_pointer> PointerOf(const std::string& name)
{
    std::string pointer;
    std::size_t at = 0;
    // True at the start and after a dot, so an empty name, a leading bracket and a trailing dot
    // are refused.
    bool word_expected = true;
    while (at < name.size()) {
        const char c = name[at];
        if (word_expected) {
            const std::size_t end = name.find_first_not_of("abcdefghijklmnopqrstuvwxyz_", at);
            const std::size_t stop = end == std::string::npos ? name.size() : end;
            if (stop == at)
                return std::nullopt;
            pointer.append("/").append(name, at, stop - at);
            at = stop;
            word_expected = false;
        } else if (c == '.') {
            word_expected = true;
            ++at;
        } else if (c == '[') {
            const std::size_t close = name.find(']', at);
            // One to three digits fit between the brackets, which keeps std::stoi below in range:
            // [999] passes, [1000] does not.
            if (close == std::string::npos || close == at + 1 || close > at + 4)
                return std::nullopt;
            const std::string digits = name.substr(at + 1, close - at - 1);
            if (digits.find_first_not_of("0123456789") != std::string::npos)
                return std::nullopt;
            pointer.append("/").append(std::to_string(std::stoi(digits)));
            at = close + 1;
        } else {
            return std::nullopt;
        }
    }
    if (word_expected)
        return std::nullopt;
    return json::json_pointer(pointer);
}

std::string PlainText(const json& value)
{
    return value.is_string() ? value.get<std::string>() : value.dump();
}

struct Located {
    json file;
    json::json_pointer pointer;
};

std::variant<Located, SettingRefusal> Locate(const SVantor_Flash& image, std::int32_t release,
                                             const std::string& name)
{
    const auto pointer = PointerOf(name);
    json file = json::parse(SetupText(image, release, ""));
    // An index past the end of its list is refused here, by contains; PointerOf checks only the
    // form.
    if (!pointer || pointer->empty() || !file.contains(*pointer)) {
        return SettingRefusal{true,
                              name +
                                  " is no setting; the names follow the setup file, e.g. keypad_mode, "
                                  "brightness.button_leds, buttons[3].led.green, rpm.thresholds[0]"};
    }
    return Located{std::move(file), *pointer};
}

// Whether item `item` is what `name` names, or lies inside it, or holds it.
bool Covers(const std::string& name, const std::string& item)
{
    // The character after the shared start must open a new part: rpm covers rpm.flash, but button
    // does not cover buttons[3].key.
    const auto inside = [](const std::string& outer, const std::string& inner) {
        return inner.size() > outer.size() && inner.starts_with(outer) &&
            (inner[outer.size()] == '.' || inner[outer.size()] == '[');
    };
    // The second way round lets a name deeper than an item, such as one colour's hue, send the
    // item holding it whole.
    return name == item || inside(name, item) || inside(item, name);
}

// Sends one item of `wanted` through the edit layer; false for the RPM items, which go
// together.
bool SendItem(CEdits& edits, const SetupItem& item, const SVantor_Flash& wanted)
{
    const std::size_t offset = item.offset;
    const std::uint8_t byte = ImageBytes(wanted)[offset];
    const auto colour = [&] {
        SLedData value{};
        std::memcpy(&value, ImageBytes(wanted) + offset, sizeof value);
        return value;
    };
    if (offset == kHaltech + offsetof(S_Haltech, hmode)) {
        edits.SetKeypadMode(byte);
    } else if (offset == offsetof(SVantor_Flash, led_brightness)) {
        edits.SetBrightness(Brightness::rpm_leds, byte);
    } else if (offset == offsetof(SVantor_Flash, button_brightness)) {
        edits.SetBrightness(Brightness::button_leds, byte);
    } else if (offset == offsetof(SVantor_Flash, keil_reset)) {
        edits.SetPowerUpLock(byte);
    } else if (offset >= kButtonsAt && offset < kButtonsAt + sizeof(S_Haltech::button)) {
        // The quotient is the button, the remainder the place inside it: the key lies before the
        // effects, and the colours after them. An offset of kButtonsAt + 3 * sizeof(SHButtonData)
        // + kButtonEffectAt gives button 3 and effect 1, as effects are passed counting from 1.
        const int button = static_cast<int>((offset - kButtonsAt) / sizeof(SHButtonData));
        const std::size_t within = (offset - kButtonsAt) % sizeof(SHButtonData);
        if (within < kButtonEffectAt)
            edits.SetKey(kFirstButton + button, 0, byte);
        else if (within < kButtonLedAt)
            edits.SetEffect(kFirstButton + button, static_cast<int>(within - kButtonEffectAt + 1), byte);
        else
            edits.SetLedColour(kFirstButton + button, static_cast<int>((within - kButtonLedAt) / sizeof(SLedData)),
                               colour());
    } else if (offset >= kRotaryAt && offset < kRotaryAt + sizeof(S_Haltech::key_extra)) {
        // Positions run on across both switches: 0 to 7 go to the left one, those from 8 on to the
        // right one, still with the running number.
        const int position = static_cast<int>(offset - kRotaryAt);
        edits.SetKey(position < 8 ? kLeftRotarySwitch : kRightRotarySwitch, position, byte);
    } else if (offset >= kExtraLedsAt && offset < kExtraLedsAt + sizeof(S_Haltech::extra_led)) {
        edits.SetLedColour(kFirstExtraLed + static_cast<int>((offset - kExtraLedsAt) / sizeof(SLedData)), 0,
                           colour());
    } else {
        return false;
    }
    return true;
}

// The RPM map, its thresholds and flash level, held by the edit layer and sent as the RPM
// editor sends them when it is left.
void SendRpm(CEdits& edits, const SVantor_Flash& wanted)
{
    // Map, thresholds and flash level are all set before the one SendRpm call, so none of them
    // goes out with an old neighbour.
    edits.SetRpmMap(wanted.rpm_map);
    std::array<std::string, kThresholdBoxes> texts;
    for (int box = 0; box < kThresholdBoxes; ++box) {
        std::uint16_t threshold = 0;
        // Each threshold is two bytes in the machine's own order: box 3 is read from bytes 6 and 7
        // of rpm_interval.
        std::memcpy(&threshold, ImageBytes(wanted) + offsetof(SVantor_Flash, rpm_interval) + 2 * box, 2);
        texts[box] = std::to_string(threshold);
    }
    const bool complete = edits.SetThresholds(texts).complete;
    edits.SetFlashLevel(wanted.rpm_interval_extra);
    edits.SendRpm(complete);
    edits.WaitForSends();
}

}  // namespace

std::variant<std::string, SettingRefusal> SettingText(const SVantor_Flash& image, std::int32_t release,
                                                      const std::string& name)
{
    auto located = Locate(image, release, name);
    if (auto* refusal = std::get_if<SettingRefusal>(&located))
        return *refusal;
    const Located& found = std::get<Located>(located);
    return PlainText(found.file.at(found.pointer));
}

std::variant<std::monostate, SettingRefusal> ChangeSetting(CEdits& edits, const std::string& name,
                                                           const std::string& value)
{
    SVantor_Flash current{};
    std::int32_t release = 0;
    {
        // The lock covers just the copying: image and release are read under the same hold, and
        // the JSON work below runs on the copy without it.
        const auto lock = edits.Link().LockImage();
        current = edits.Image();
        release = edits.Link().rev;
    }
    auto located = Locate(current, release, name);
    if (auto* refusal = std::get_if<SettingRefusal>(&located))
        return *refusal;
    Located& found = std::get<Located>(located);
    // The owner's name is text as it is, cut to what the hub keeps.
    if (name == "owner") {
        // Settled before the group check, which would refuse it, and before the JSON parsing, so
        // 123 stays a text.
        switch (edits.SetOwnerName(value).problem) {
        case OwnerNameProblem::none:
            return std::monostate{};
        case OwnerNameProblem::control_character:
            return SettingRefusal{false, "an owner's name cannot hold control characters such as line breaks"};
        case OwnerNameProblem::not_utf8:
            return SettingRefusal{false, "an owner's name must be UTF-8 text"};
        }
    }
    // The first word of the pointer: in /rpm/map/2/4 the next slash is at 4, so three characters,
    // rpm, are taken. Without a second slash, npos - 1 still reaches to the end, giving
    // keypad_mode for /keypad_mode.
    const std::string group = found.pointer.to_string().substr(1, found.pointer.to_string().find('/', 1) - 1);
    if (std::find(kSettingGroups.begin(), kSettingGroups.end(), group) == kSettingGroups.end())
        return SettingRefusal{true, name + " is written in setup files for information and cannot be set"};

    // A word without quotes is taken as the text it is: set keypad_mode B.
    json parsed = json::parse(value, nullptr, false);
    found.file.at(found.pointer) = parsed.is_discarded() ? json(value) : std::move(parsed);
    // The whole file is read again, not just the new value, so the reader checks it in its place.
    // Nothing has been sent up to here, which is what lets SetCommand say so on a refusal.
    const SetupRead read = ReadSetup(found.file.dump(), current);
    if (!read.image)
        return SettingRefusal{false, SetupProblemText(read.error)};

    bool rpm = false;
    // Naming a group sends each item in it. However many RPM items are covered, they only raise
    // the flag, so that block goes out once, after the rest.
    for (const SetupItem& item : SetupItems()) {
        if (Covers(name, item.name) && !SendItem(edits, item, *read.image))
            rpm = true;
    }
    if (rpm)
        SendRpm(edits, *read.image);
    // Reached once the edits are handed over, which does not mean the hub took them: SetCommand
    // waits for the sends and then looks at Pending().
    return std::monostate{};
}
