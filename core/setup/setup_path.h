#pragma once
// Which of the hub's parts a key path of a setup file is in, so a message can name it
// as the studio does: "buttons[3].led.green.hue" is in button 3 (Round button 4).
#include <string_view>

struct SetupPathPlace {
    enum class Kind { none, button, rotary_position, extra_led, rpm_row };
    Kind kind = Kind::none;
    // Button 0..9, rotary position 0..15 (the left switch's 0..7, then the right's),
    // extra LED 0..3, RPM row 0..9: the file's own numbers.
    int number = 0;
    bool operator==(const SetupPathPlace&) const = default;
};

// The part `path` is in; none for a path outside every list of parts, or whose entry
// number names none.
SetupPathPlace PlaceOfPath(std::string_view path);
