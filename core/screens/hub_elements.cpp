/*
 * Finds an element's box by testing its number against each group's range, then subtracting the
 * group's first number to index that group's table, so 15 reads round button box 2; a number in no
 * range gives none.
 */
#include "core/screens/hub_elements.h"

#include <cstddef>

std::optional<ElementBox> HubElementBox(int number)
{
    const auto at = [number](int first) { return static_cast<std::size_t>(number - first); };
    if (number >= 13 && number <= 18)
        return kRoundButtonBoxes[at(13)];
    if (number == 19 || number == 20)
        return kSmallButtonBoxes[at(19)];
    if (number == 21 || number == 22)
        return kSideKeyBoxes[at(21)];
    if (number == 23 || number == 24)
        return kRotarySwitchBoxes[at(23)];
    if (number == 25 || number == 26)
        return kRotarySwitchBoxes[at(25)];
    if (number >= 27 && number <= 30)
        return kExtraLedBoxes[at(27)];
    if (number == 46)
        return kRpmStripBox;
    return std::nullopt;
}
