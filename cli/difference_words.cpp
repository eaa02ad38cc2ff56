/*
 * Puts the differences between two setups into words, as lines for a reader and as JSON for a
 * script. Both forms walk the elements and then the fields of each, and take names from the same
 * helpers, so an element is called the same in both. A line is a prefix, saying where the change
 * is, and the values, saying what changed; consecutive fields with the same prefix are joined on
 * one line, while the JSON keeps one object a field. Nothing is kept between calls.
 */
#include "cli/difference_words.h"

#include "core/edit/setup_items.h"
#include "core/image/brightness.h"
#include "core/image/counts.h"
#include "core/image/element.h"
#include "core/image/key_code.h"

namespace {

using json = nlohmann::ordered_json;

// Indexed by a field's mode, so the order must follow the LED mode numbers. An entry left out
// would be a null pointer, which Prefix would turn into a std::string.
constexpr const char* kModeWords[kLedModes] = {"Light", "Green", "Orange", "Red"};

std::string Number(int n)
{
    return std::to_string(n);
}

// Buttons, LEDs, rows and thresholds are numbered from one for the reader: the element at
// kFirstButton + 2 is "Round button 3". Both callers name hub-wide fields with HubFieldWords
// instead.
std::string ElementWords(const ElementDifference& element)
{
    switch (element.place) {
    case DifferencePlace::element: {
        const int index = element.index;
        switch (KindOf(index)) {
        case ElementKind::round_button:
            return "Round button " + Number(index - kFirstButton + 1);
        case ElementKind::small_button:
            return index == kFirstSmallButton ? "Small button left" : "Small button right";
        case ElementKind::side_key:
            return index == kFirstSideKey ? "Side key left" : "Side key right";
        case ElementKind::extra_led:
            return "Extra LED " + Number(index - kFirstExtraLed + 1);
        case ElementKind::rotary_switch:
        case ElementKind::rpm_strip:
        case ElementKind::none:
            break;
        }
        // Kinds without a name of their own show the index as it is, counted from zero.
        return "Element " + Number(index);
    }
    case DifferencePlace::rotary_position:
        return std::string(element.index == kLeftRotarySwitch ? "Left" : "Right") + " rotary position " +
            Number(element.position + 1);
    case DifferencePlace::rpm_row:
        return "RPM row " + Number(element.index + 1);
    case DifferencePlace::threshold:
        return "Threshold " + Number(element.index + 1);
    case DifferencePlace::hub:
        break;
    }
    return "Hub";
}

// The name of a hub-wide field, which stands for its element.
std::string HubFieldWords(const FieldDifference& field)
{
    switch (field.field) {
    case DifferenceField::keypad_mode:
        return "Keypad mode";
    case DifferenceField::brightness:
        // For a brightness field, mode says which brightness changed and is no LED mode.
        return field.mode == static_cast<int>(Brightness::rpm_leds) ? "RPM LED brightness"
                                                                    : "Button LED brightness";
    case DifferenceField::power_up_lock:
        return "Power-up lock";
    case DifferenceField::flash_level:
        return "Shift warning flash";
    case DifferenceField::owner_name:
        return "Owner name";
    default:
        return "Setting";
    }
}

std::string KeyWords(int code)
{
    // Codes count from zero and keys from one: code 6 is "key 7". A code without a key position
    // reads "no key".
    return KeyPositionOf(code) ? "key " + Number(code + 1) : "no key";
}

// The field's name and values as a line says them: "hue 120 -> 0"; empty for one that has
// no values to say.
std::string ValueWords(const FieldDifference& field)
{
    // An empty name leaves out its space too, for fields the prefix has named already: "5000 ->
    // 5200" after "Threshold 5: ".
    const auto change = [&](const std::string& name, const std::string& before, const std::string& after) {
        return (name.empty() ? "" : name + " ") + before + " -> " + after;
    };
    const std::string before = Number(field.before);
    const std::string after = Number(field.after);
    switch (field.field) {
    case DifferenceField::key:
        return KeyWords(field.before) + " -> " + KeyWords(field.after);
    case DifferenceField::blink:
        return change("blink", field.before != 0 ? "on" : "off", field.after != 0 ? "on" : "off");
    case DifferenceField::hue:
        return change("hue", before, after);
    case DifferenceField::saturation:
        return change("sat", before, after);
    case DifferenceField::value:
        return change("val", before, after);
    case DifferenceField::rpm_colours:
        // A run of LEDs has no single pair of values, so the line says just that the colour
        // changed.
        return "colour";
    case DifferenceField::keypad_mode:
        return change("", field.before == 0 ? "A" : "B", field.after == 0 ? "A" : "B");
    case DifferenceField::power_up_lock:
        return change("", field.before == 0 ? "keep" : "reset", field.after == 0 ? "keep" : "reset");
    case DifferenceField::threshold:
    case DifferenceField::brightness:
    case DifferenceField::flash_level:
        return change("", before, after);
    case DifferenceField::owner_name:
        break;
    }
    // Empty tells DifferenceLines to write the prefix alone.
    return {};
}

bool HasMode(const ElementDifference& element, const FieldDifference& field)
{
    // Guards the lookups in the mode name tables: mode is read as an LED mode just for these four
    // fields.
    const bool led_field = field.field == DifferenceField::blink || field.field == DifferenceField::hue ||
        field.field == DifferenceField::saturation || field.field == DifferenceField::value;
    // An extra LED has one colour, so no mode is named for it.
    return led_field &&
        !(element.place == DifferencePlace::element && KindOf(element.index) == ElementKind::extra_led);
}

// What a line starts with: the element, and the LED mode or the LEDs of a row.
std::string Prefix(const ElementDifference& element, const FieldDifference& field)
{
    if (element.place == DifferencePlace::hub)
        return HubFieldWords(field);
    std::string prefix = ElementWords(element);
    if (HasMode(element, field))
        prefix += ", " + std::string(kModeWords[field.mode]);
    // The run includes both ends: first 1 and last 2 give "LEDs 2-3", and 2 with 2 gives "LED 3".
    if (field.field == DifferenceField::rpm_colours) {
        prefix += field.first == field.last ? ", LED " + Number(field.first + 1)
                                            : ", LEDs " + Number(field.first + 1) + "-" + Number(field.last + 1);
    }
    return prefix;
}

// The names scripts match on in the JSON, so changing one breaks them even where the wording of
// the lines stays the same.
const char* FieldName(DifferenceField field)
{
    switch (field) {
    case DifferenceField::key:
        return "key";
    case DifferenceField::blink:
        return "blink";
    case DifferenceField::hue:
        return "hue";
    case DifferenceField::saturation:
        return "sat";
    case DifferenceField::value:
        return "val";
    case DifferenceField::rpm_colours:
        return "colour";
    case DifferenceField::threshold:
        return "threshold";
    case DifferenceField::keypad_mode:
        return "keypad_mode";
    case DifferenceField::brightness:
        return "brightness";
    case DifferenceField::power_up_lock:
        return "power_up_lock";
    case DifferenceField::flash_level:
        return "flash";
    case DifferenceField::owner_name:
        return "owner";
    }
    return "";
}

}  // namespace

// Joins a field to the line before it when both have the same prefix: hue 120 to 0 and value 90 to
// 40 in green give "Round button 3, Green: hue 120 -> 0, val 90 -> 40". Only neighbours are
// joined, so the fields of one mode have to come together in the input.
std::vector<std::string> DifferenceLines(const std::vector<ElementDifference>& differences)
{
    std::vector<std::string> lines;
    for (const ElementDifference& element : differences) {
        // Starts empty for each element, and no prefix is empty, so an element's first field opens
        // a new line.
        std::string prefix;
        for (const FieldDifference& field : element.fields) {
            const std::string starts = Prefix(element, field);
            const std::string values = ValueWords(field);
            // Fields of one element and mode share a line; the hub's each have their own.
            if (!lines.empty() && starts == prefix && element.place != DifferencePlace::hub &&
                field.field != DifferenceField::rpm_colours) {
                lines.back() += ", " + values;
                continue;
            }
            prefix = starts;
            lines.push_back(values.empty() || field.field == DifferenceField::owner_name ? starts
                                                                                         : starts + ": " + values);
        }
    }
    return lines;
}

json DifferenceJson(const std::vector<ElementDifference>& differences)
{
    // An explicit array, so that two equal setups give [] and not null.
    json fields = json::array();
    for (const ElementDifference& element : differences) {
        for (const FieldDifference& field : element.fields) {
            // The ordered JSON type keeps keys as they are added, so the order of these steps is
            // the order a script's user sees.
            json entry = {
                {"element", element.place == DifferencePlace::hub ? HubFieldWords(field) : ElementWords(element)}};
            if (HasMode(element, field))
                entry["mode"] = kLedModeNames[field.mode];
            if (field.field == DifferenceField::rpm_colours) {
                entry["first_led"] = field.first + 1;
                entry["last_led"] = field.last + 1;
            }
            entry["field"] = FieldName(field.field);
            if (field.field != DifferenceField::rpm_colours && field.field != DifferenceField::owner_name) {
                // The stored numbers, not the words of the lines: "key 7 -> key 2" is before 6 and
                // after 1 here, although elements and LEDs are counted from one.
                entry["before"] = field.before;
                entry["after"] = field.after;
            }
            fields.push_back(std::move(entry));
        }
    }
    return fields;
}
