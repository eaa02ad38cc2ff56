#include "ui/screens/selection.h"

#include "core/colour/colour_model.h"

namespace {
QColor Rgb(std::int32_t h, std::int32_t s, std::int32_t v)
{
    std::uint8_t r = 0, g = 0, b = 0;
    HSVtoRGB(r, g, b, h, s, v);
    return QColor(r, g, b);
}
}  // namespace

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
    color = Rgb(static_cast<std::int32_t>(h), static_cast<std::int32_t>(s), static_cast<std::int32_t>(v));
}

QColor ScreenColour(const SLedData& led)
{
    return Rgb(led.hue, led.sat, led.val);
}
