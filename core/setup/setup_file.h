#pragma once
// The setup file: every setting the studio edits, as readable JSON text that diffs well,
// with a format name and a version. Owner, firmware release and the time of saving are
// written for the reader's information and never applied.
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
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/image/flash.h"

inline constexpr const char* kSetupFormat = "vantor-studio-setup";
inline constexpr int kSetupVersion = 1;

// The text of a setup file holding image's settings; `release` is the hub's firmware
// release and `saved` the time of saving, both for information.
std::string SetupText(const SVantor_Flash& image, std::int32_t release, const std::string& saved);

struct SetupRead {
    // `base` with the file's settings in place of its own; empty when the file was refused.
    std::optional<SVantor_Flash> image;
    // Why it was refused: the field and the problem, "buttons[3].led.green.hue: 400 is
    // outside 0..359".
    std::string error;
};

// Checks the whole text before it takes anything from it.
SetupRead ReadSetup(std::string_view text, const SVantor_Flash& base);
