#pragma once
// Where the settings panel's hub elements lie on the 762 x 399 hub picture, in the
// picture's pixels. The picture is drawn to match these boxes, so every hot area, disc
// and ring lands on the control it stands for.
#include <array>
#include <optional>

#include "core/image/counts.h"

struct ElementBox {
    int x;
    int y;
    int width;
    int height;
    bool operator==(const ElementBox&) const = default;
};

inline constexpr int kHubPictureWidth = 762;
inline constexpr int kHubPictureHeight = 399;
// The hub picture's place in the main window's background area.
inline constexpr int kHubPictureX = 30;
inline constexpr int kHubPictureY = 194;

// Round buttons 0..5 (elements 13..18).
inline constexpr std::array<ElementBox, kRoundButtons> kRoundButtonBoxes{{
    {138, 19, 36, 36},
    {173, 255, 36, 36},
    {153, 326, 36, 36},
    {571, 326, 36, 36},
    {552, 255, 36, 36},
    {588, 19, 36, 36},
}};
// Small buttons 6, 7 (elements 19, 20).
inline constexpr std::array<ElementBox, kSmallButtons> kSmallButtonBoxes{{{214, 26, 24, 24}, {524, 26, 24, 24}}};
// Left and right side keys (elements 21, 22): invisible hot areas over the grips.
inline constexpr std::array<ElementBox, kSideKeys> kSideKeyBoxes{{{2, 0, 86, 318}, {671, 3, 86, 318}}};
// Left and right rotary switches (elements 23, 24); their selection rings share the boxes.
inline constexpr std::array<ElementBox, kRotarySwitches> kRotarySwitchBoxes{
    {{221, 312, 60, 60}, {487, 312, 60, 60}}};
// The colour indicators of extra LEDs 0..3; each holds its LED's hot area at its corner.
inline constexpr std::array<ElementBox, kExtraLeds> kExtraLedBoxes{{
    {251, 35, 28, 14},
    {259, 21, 28, 14},
    {473, 21, 28, 14},
    {479, 35, 28, 14},
}};
// The RPM strip (element 46), in front of the other elements.
inline constexpr ElementBox kRpmStripBox{287, 7, 186, 42};
// The strip's nine shift lights, in the strip's own pixels: lenses of radius 7.5 centred
// 20 apart on its middle line, the fifth on the wheel's axis.
inline constexpr double kShiftLightRadius = 7.5;
inline constexpr int kShiftLightY = kRpmStripBox.height / 2;
constexpr int ShiftLightX(int led)
{
    return kRpmStripBox.width / 2 + (led - 4) * 20;
}

// The box of the hub picture's label `number`: the elements 13..24, the rotary switches'
// rings 25, 26, the extra LED indicators 27..30 and the RPM strip 46. The extra LEDs' hot
// areas 31..34 lie inside their indicators, not on the picture: none for them.
std::optional<ElementBox> HubElementBox(int number);
