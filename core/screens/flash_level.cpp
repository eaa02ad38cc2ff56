/*
 * Converts between knob pixels and flash levels.
 */
#include "core/screens/flash_level.h"

#include <algorithm>

int FlashLevelAt(int knob_y)
{
    const int y = std::clamp(knob_y, 0, kFlashKnobTravel);
    // Counted in tenths of a level: y 16 gives 86, raised to 91 for level 10; y 17 gives 85, level
    // 9.
    int r = (kFlashKnobTravel - y) * 10 / kFlashLevelPitch;
    if (r % 10 > 5)
        r += 5;
    return r / 10 + 1;
}

int FlashKnobTop(int level)
{
    return (kFlashMax - level) * kFlashLevelPitch;
}

int FlashLevelOnRelease(int level, int knob_y, int held_ms)
{
    if (held_ms < kFlashClickMs && level != 0)
        return 0;
    return FlashLevelAt(knob_y);
}
