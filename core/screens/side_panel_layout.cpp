#include "core/screens/side_panel_layout.h"

namespace {
PanelPoint InGrid(PanelPoint first, PanelPoint step, int columns, int n)
{
    // Key 7 is column 2, row 1: (68, 37).
    return {first.x + step.x * (n % columns), first.y + step.y * (n / columns)};
}
}  // namespace

PanelPoint KeyPlace(int code)
{
    return InGrid({8, 8}, {30, 29}, 5, code);
}

PanelPoint PaletteSlotPlace(int slot)
{
    return InGrid({5, 270}, {51, 42}, 7, slot);
}

// Switch s = n / 8, position p = n % 8 in row p / 2 and column p % 2.
PanelPoint RotarySelectorPlace(int n)
{
    const int s = n / 8;
    const int p = n % 8;
    // Position 13 is s 1, p 5: (952, 334).
    return {43 + 564 * s + 345 * (p % 2), 78 + 128 * (p / 2)};
}

PanelPoint RotaryNumberPlace(int n)
{
    const int s = n / 8;
    const int p = n % 8;
    // Each number stands on the outer side of its own selector, so none sits between the
    // two columns of a switch, where it would read as the neighbour's.
    return {23 + 564 * s + 537 * (p % 2), 115 + 128 * (p / 2)};
}

std::array<int, 4> EffectSelectorLefts(int constant_caption_width)
{
    // The last width is 0 because nothing follows it; a caption 60 wide gives 188, 205, 275, 296.
    return RowLefts<4>(kEffectDotLeft, {kEffectDotUnselected, constant_caption_width, kEffectDotSelected, 0},
                       {5, 10, 5});
}
