#include "core/colour/colour_model.h"

#include <algorithm>
#include <cmath>

namespace {

// The wheel was calibrated with this pi, not the full double value: truncated hues on the
// vertical axis and the diagonals depend on it.
constexpr double kPi = 3.14159265;
constexpr double kCentre = 75.0;
constexpr double kRadius = 75.0;

// Components are truncated toward zero and keep their low 8 bits. They stay far inside
// the 64-bit range for every 32-bit input, so the conversion is always defined.
std::uint8_t LowByte(double component)
{
    return static_cast<std::uint8_t>(static_cast<std::int64_t>(component) & 0xFF);
}

}  // namespace

void HSVtoRGB(std::uint8_t& r, std::uint8_t& g, std::uint8_t& b, std::int32_t h, std::int32_t s, std::int32_t v)
{
    const float value = static_cast<float>(v) * 2.55f;
    // 64-bit so that no saturation can overflow the subtraction.
    const float low =
        static_cast<float>(static_cast<double>(100 - std::int64_t{s}) * static_cast<double>(value) / 100);
    const std::int32_t sixth = h / 60;
    const std::int32_t rest = h - 60 * sixth;
    const float ramp = static_cast<float>(rest * (static_cast<double>(value) - static_cast<double>(low)) / 60);

    const double V = value;
    const double P = low;
    const double F = ramp;
    double red = V, green = P, blue = V - F;
    switch (sixth) {
    case 0:
        red = V, green = P + F, blue = P;
        break;
    case 1:
        red = V - F, green = V, blue = P;
        break;
    case 2:
        red = P, green = V, blue = P + F;
        break;
    case 3:
        red = P, green = V - F, blue = V;
        break;
    case 4:
        red = P + F, green = P, blue = V;
        break;
    default:
        break;
    }
    r = LowByte(red);
    g = LowByte(green);
    b = LowByte(blue);
}

void HSV2Location(std::int32_t H, std::int32_t S, double& x, double& y)
{
    // The cursor's distance from the centre moves in whole pixels.
    const double reach = static_cast<double>(std::int64_t{S} * 75 / 100);
    y = kCentre - std::sin(H * kPi * 2 / 360) * reach;
    const double across = std::sqrt(reach * reach - (y - kCentre) * (y - kCentre));
    x = (H >= 91 && H <= 269) ? kCentre - across : kCentre + across;
}

void Location2HSV(double& x, double& y, double& H, double& S)
{
    const double dx = x - kCentre;
    double dy = y - kCentre;
    double d = std::sqrt(dx * dx + dy * dy);
    if (kRadius / d < 1) {
        x = kCentre + dx * kRadius / d;
        y = kCentre + dy * kRadius / d;
        dy = y - kCentre;
        d = kRadius;
    }
    if (d == 0) {
        H = 0;
        S = 0;
        return;
    }
    // A point pulled onto the rim can land a rounding step beyond it, where asin has no
    // value; every point that is truly on or inside the disc keeps its exact result.
    const double a = std::asin(std::clamp(dy / d, -1.0, 1.0)) * 360 * 0.5 / kPi + 180;
    if (x <= kCentre) {
        H = a;
    } else if (y < kCentre) {
        H = 180 - a;
    } else if (y > kCentre) {
        H = 540 - a;
    } else {
        H = 0;
    }
    S = d * 100 / kRadius;
}
