#pragma once
// The setup file: every setting the studio edits, as readable JSON text that diffs well,
// with a format name and a version, and the owner's name. The firmware release and the
// time of saving are written for the reader's information and never applied.
//
//     {
//       "format": "vantor-studio-setup",
//       "version": 1,
//       "saved": "2026-12-14T09:30:00Z",
//       "owner": "Team Blue",
//       "firmware": "0x0400",
//       "keypad_mode": "A",
//       "brightness": {"rpm_leds": 255, "button_leds": 200},
//       "power_up_lock": "keep",
//       "buttons": [{"key": 0, "blink": {"green": false, "orange": false, "red": true},
//                    "led": {"light": {"hue": 0, "sat": 0, "val": 100}, "green": ..., ...}}, ...],
//       "rotary": {"left": [0, 1, ...], "right": [8, 9, ...]},
//       "extra_leds": [{"hue": 0, "sat": 0, "val": 100}, ...],
//       "rpm": {"thresholds": [3000, ...], "flash": 4, "map": [[{"hue": 90, ...}, ...], ...]}
//     }
//
// Buttons 0..5 carry "blink", buttons 0..7 "led"; key codes are 0..14 for the keypad's
// keys, or 15 or 16 for none (the hub's reset writes 15, the studio 16).
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "core/image/flash.h"

inline constexpr const char* kSetupFormat = "vantor-studio-setup";
inline constexpr int kSetupVersion = 1;

// The text of a setup file holding image's settings; `release` is the hub's firmware
// release and `saved` the time of saving, both for information.
std::string SetupText(const SVantor_Flash& image, std::int32_t release, const std::string& saved);

// Why a setup file was refused, as data for the studio and vantorctl to word: what is
// wrong, where (the value's path in the file's own keys, "buttons[3].led.green.hue"), and
// what the kind of problem needs to be told.
struct SetupProblem {
    enum class Kind {
        none,
        // The file as a whole.
        unreadable,      // `system`: the system's words
        too_large,       // `found`: its size in bytes, over kSetupFileLimit, when known
        not_read_whole,  // it changed while it was read
        empty,
        cut_short,         // `line`: where the text ends
        damaged,           // `line`, `column`
        number_too_large,  // a number past every type, such as 4e444
        parser,            // `system`: the JSON parser's words
        no_object,         // no {...} at its top
        // The value at `path`.
        missing,
        not_object,
        not_list,          // of `count` entries
        wrong_count,       // `found` entries instead of `count`
        not_whole_number,  // in `low`..`high`
        outside,           // `value` outside `low`..`high`
        not_key_code,      // `value`
        not_choice,        // `value` is neither of `choices`
        not_colour,
        not_true_false,
        not_colour_list,  // of `count` colours
        wrong_format,     // `value` is not kSetupFormat
        wrong_version,    // `value` is not kSetupVersion
    };

    Kind kind = Kind::none;
    std::string path{};
    // The value as the file writes it: 400, "C", true.
    std::string value{};
    std::string system{};
    std::int64_t low = 0;
    std::int64_t high = 0;
    std::uint64_t count = 0;
    std::uint64_t found = 0;
    std::uint64_t line = 0;
    std::uint64_t column = 0;
    std::array<std::string, 2> choices{};

    bool operator==(const SetupProblem&) const = default;
};

// The problem's fields for the log and a failing test: "outside buttons[3].led.green.hue
// value=400 low=0 high=359".
std::ostream& operator<<(std::ostream& out, const SetupProblem& problem);

struct SetupRead {
    // `base` with the file's settings in place of its own; empty when the file was refused.
    std::optional<SVantor_Flash> image;
    // Why it was refused; none when it was not.
    SetupProblem error;
};

// Checks the whole text before it takes anything from it.
SetupRead ReadSetup(std::string_view text, const SVantor_Flash& base);
