#pragma once
// The two LED brightnesses: which one the brightness write names, and the range that the
// sliders offer and a setup file may hold.
#include <cstdint>

// The brightness write's mode argument.
enum class Brightness : int { button_leds = 0, rpm_leds = 1 };

inline constexpr int kBrightnessMin = 50;
inline constexpr int kBrightnessMax = 255;
