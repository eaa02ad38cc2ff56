#pragma once
// Where the like elements of the side panels lie: the keys of a key selector, the palette
// slots of a colour panel, the 16 key selectors of the rotary switch panel with their
// position numbers, and the rows of tabs and captions that start where the previous one
// ends. Positions are top-left corners in the parent's pixels.
#include <array>

struct PanelPoint {
    int x;
    int y;
    bool operator==(const PanelPoint&) const = default;
};

// Key `code` (0..14) in its selector's 162 x 102 frame: 3 rows of 5 keys of 26 x 25.
PanelPoint KeyPlace(int code);

// Palette slot `slot` (0..13) in its colour panel: two rows of seven 36 x 36 slots.
PanelPoint PaletteSlotPlace(int slot);

// Rotary position n (0..7 left switch, 8..15 right switch): its key selector and its
// position number in the rotary switch panel. Each switch shows its positions in 4 rows
// of 2, each number on the outer side of its own selector.
PanelPoint RotarySelectorPlace(int n);
PanelPoint RotaryNumberPlace(int n);

// The lefts of a row of controls of the given widths, each starting where the previous
// one ends, the first at `first_left`, with `gaps[i]` pixels before control i + 1.
template <std::size_t N>
constexpr std::array<int, N> RowLefts(int first_left, const std::array<int, N>& widths,
                                      const std::array<int, N - 1>& gaps = {})
{
    std::array<int, N> lefts{};
    lefts[0] = first_left;
    for (std::size_t i = 1; i < N; ++i)
        lefts[i] = lefts[i - 1] + widths[i - 1] + gaps[i - 1];
    return lefts;
}

// The LED colour panel's effect selector: the "Constant" dot at (188, 14), its caption 5
// pixels after it, the "Blinking" dot 10 after that and its caption 5 after the dot. The
// dots are placed at the size they have when the panel is built (the panel starts
// showing "Blinking": the first dot 12 wide, the second 16) and keep their left edges
// when they change size later.
inline constexpr int kEffectDotLeft = 188;
inline constexpr int kEffectDotSelected = 16;
inline constexpr int kEffectDotUnselected = 12;
// Lefts of: dot "Constant", caption "Constant", dot "Blinking", caption "Blinking".
std::array<int, 4> EffectSelectorLefts(int constant_caption_width);
