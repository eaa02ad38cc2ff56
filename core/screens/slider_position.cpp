/*
 * Converts between brightness values and knob pixels in whole numbers, multiplying before
 * dividing.
 */
#include "core/screens/slider_position.h"

#include <algorithm>

int SliderValueAt(int pointer_x, int grab_x, int min, int max)
{
    const int x = std::clamp(pointer_x - grab_x, 0, kSliderTravel);
    return (max - min) * x / kSliderTravel + min;
}

int SliderKnobOffset(int value, int min, int max)
{
    // `max` must differ from `min`. Over 0..255, value 127 gives 130, which SliderValueAt reads
    // back as 126.
    return (value - min) * kSliderTravel / (max - min);
}

std::optional<int> SteppedSliderValue(int value, int step, int min, int max)
{
    const int stepped = std::clamp(value + step, min, max);
    if (stepped == value)
        return std::nullopt;
    return stepped;
}

int BrightnessPercent(int value)
{
    return (value * 100 + 127) / 255;
}
