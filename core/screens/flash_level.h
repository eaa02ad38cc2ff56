#pragma once
// The RPM editor's flash slider: the shift-warning flash setting 0 (off) or 1..10, and
// where its knob stands. The knob runs 0..360 pixels down the slider, 40 pixels a level,
// level 10 at the top.
#include "core/image/limits.h"

inline constexpr int kFlashLevelPitch = 40;
inline constexpr int kFlashKnobTravel = (kFlashMax - 1) * kFlashLevelPitch;
// A press shorter than this is a click: it switches the flash off, or on again.
inline constexpr int kFlashClickMs = 200;

// The level 1..10 for the knob released at `knob_y` (limited to 0..360): a knob up to 16
// pixels below a level's place counts for that level, further down for the next one.
int FlashLevelAt(int knob_y);

// The knob's top for level 1..10 (the bar is 3 longer).
int FlashKnobTop(int level);

// The setting after a release at `knob_y` that was held `held_ms`: a short click switches
// a lit flash off; otherwise (or when it was off) the knob's position decides.
int FlashLevelOnRelease(int level, int knob_y, int held_ms);
