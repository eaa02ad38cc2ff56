#pragma once
// The brightness slider's arithmetic: the knob runs along a 277-pixel track, and its left
// edge travels 277 - 14 = 263 pixels between the slider's `min` and `max`.
#include <optional>

inline constexpr int kSliderTrackWidth = 277;
inline constexpr int kSliderKnobWidth = 14;
inline constexpr int kSliderTravel = kSliderTrackWidth - kSliderKnobWidth;

// The value for the knob dragged to `pointer_x` (in the track) when it was grabbed at
// `grab_x` (in the knob): the knob's left edge is held on the track.
int SliderValueAt(int pointer_x, int grab_x, int min, int max);

// The knob's left edge in the track for `value` (truncated toward zero); the filled part
// of the track is this plus half the knob wide.
int SliderKnobOffset(int value, int min, int max);

// What the plus and minus buttons move a brightness by: about 5 % of its 0..255, so that
// a few clicks make a change the eye sees; with Shift held, one step.
inline constexpr int kBrightnessClickStep = 13;

// The value after the plus (positive `step`) or minus (negative) button, held inside
// min..max, or none when it would not change: then nothing is written or sent.
std::optional<int> SteppedSliderValue(int value, int step, int min, int max);

// A brightness 0..255 as the percentage of full brightness shown beside its slider,
// rounded to the nearest.
int BrightnessPercent(int value);
