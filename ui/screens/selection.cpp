#include "ui/screens/selection.h"

void Selection::SetWorkingColour(const SLedData& led)
{
    SetWorkingColour(led.hue, led.sat, led.val);
}

void Selection::SetWorkingColour(double h, double s, double v)
{
    H = h;
    S = s;
    V = v;
    // The hub stores whole numbers, so the screen shows what the hub will show.
    color = HsvColour(static_cast<std::int32_t>(h), static_cast<std::int32_t>(s), static_cast<std::int32_t>(v));
}
