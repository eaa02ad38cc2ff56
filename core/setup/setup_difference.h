#pragma once
// What differs between two setups, field by field over the settings a setup carries,
// grouped by the element they belong to, as data for the studio and vantorctl to word:
// "Round button 3: key 7 -> key 2", "Threshold 5: 5000 -> 5200".
#include <vector>

#include "core/image/flash.h"

// What an element of the difference is.
enum class DifferencePlace {
    // A button, a side key or an extra LED: `index` its element number (13..22, 31..34).
    element,
    // `position` (0..7) of the rotary switch `index` (23, 24).
    rotary_position,
    // Row `index` (0..9) of the RPM light map.
    rpm_row,
    // RPM threshold `index` (0..9).
    threshold,
    // The settings of the hub as a whole: keypad mode, brightnesses, power-up lock, the
    // shift warning's flash level, the owner's name.
    hub,
};

enum class DifferenceField {
    key,    // key codes
    blink,  // 0 or 1, in LED mode `mode` (1..3)
    hue,    // of the colour in LED mode `mode` (0 for an extra LED)
    saturation,
    value,
    rpm_colours,  // LEDs `first`..`last` (0-based columns) of the row, no values
    threshold,
    keypad_mode,  // 0 A, 1 B
    brightness,   // of Brightness `mode`
    power_up_lock,
    flash_level,
    owner_name,  // no values
};

struct FieldDifference {
    DifferenceField field;
    int mode = 0;
    int first = 0;
    int last = 0;
    int before = 0;
    int after = 0;

    bool operator==(const FieldDifference&) const = default;
};

struct ElementDifference {
    DifferencePlace place;
    int index = 0;
    int position = 0;
    std::vector<FieldDifference> fields;

    bool operator==(const ElementDifference&) const = default;
};

// From `before` to `after`: the hub-wide settings first, then the buttons and side keys,
// the rotary positions, the extra LEDs, the thresholds and the RPM map's rows, each
// element's fields in the order the setup file writes them. Empty for equal setups.
std::vector<ElementDifference> SetupDifference(const SVantor_Flash& before, const SVantor_Flash& after);
