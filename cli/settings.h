#pragma once
// Single settings by name, for `vantorctl get` and `set`. A name is the setting's place
// in the setup file written with dots and brackets: keypad_mode, brightness.button_leds,
// power_up_lock, buttons[3].key, buttons[3].blink.red, buttons[3].led.green (or just its
// .hue), rotary.left[2], extra_leds[0], rpm.thresholds[0], rpm.flash, rpm.map[9][8].
// `get` also takes the file's other fields (firmware) and whole groups (rpm). The owner's
// name (owner) is set as the text given, cut to the 49 bytes the hub keeps.
//
// A value is checked by the setup file's own reader, so it meets the same domains and
// the same messages; a change goes to the hub through the edit layer, report by report
// as the studio sends it.
#include <cstdint>
#include <string>
#include <variant>

#include "core/image/flash.h"

class CEdits;

// Why a name or value was refused, and whether the fault is the name (a usage error) or
// the value.
struct SettingRefusal {
    bool unknown_name;
    std::string message;
};

// The value of `name` in `image` as the setup file writes it: a word or a number as it
// is, a colour or a group as JSON text.
std::variant<std::string, SettingRefusal> SettingText(const SVantor_Flash& image, std::int32_t release,
                                                      const std::string& name);

// Sets `name` to `value` (JSON text, or a plain word such as B or keep) in the edit
// layer's image and sends it. Every setting the name covers is sent, changed or not, as
// a click in the studio sends it again; the RPM map, thresholds and flash level go as
// the RPM editor sends them when it is left, and are waited for.
std::variant<std::monostate, SettingRefusal> ChangeSetting(CEdits& edits, const std::string& name,
                                                           const std::string& value);
