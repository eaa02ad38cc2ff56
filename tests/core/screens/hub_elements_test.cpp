/*
 * Checks which element numbers have a box on the hub picture and where that box lies.
 */
#include "core/screens/hub_elements.h"

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(HubElements, EveryLabelOnThePictureHasItsBox)
{
    struct Case {
        int number;
        std::optional<ElementBox> want;
    };
    // 12 and 47 lie just outside the numbered range and must give no box. 23 and 25 share one box,
    // as do 24 and 26, so a box alone does not tell the number.
    const Case cases[] = {
        {12, std::nullopt},
        {13, ElementBox{138, 19, 36, 36}},
        {18, ElementBox{588, 19, 36, 36}},
        {19, ElementBox{214, 26, 24, 24}},
        {20, ElementBox{524, 26, 24, 24}},
        {21, ElementBox{2, 0, 86, 318}},
        {22, ElementBox{671, 3, 86, 318}},
        {23, ElementBox{221, 312, 60, 60}},
        {24, ElementBox{487, 312, 60, 60}},
        {25, ElementBox{221, 312, 60, 60}},
        {26, ElementBox{487, 312, 60, 60}},
        {27, ElementBox{251, 35, 28, 14}},
        {30, ElementBox{479, 35, 28, 14}},
        {31, std::nullopt},
        {46, ElementBox{287, 7, 186, 42}},
        {47, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(HubElementBox(c.number), c.want);
    }
    // Numbers without a box are skipped; the others must lie wholly inside the picture, where
    // touching the right or bottom edge is allowed.
    for (int number = 13; number <= 46; ++number) {
        const std::optional<ElementBox> box = HubElementBox(number);
        if (!box)
            continue;
        SCOPED_TRACE(number);
        EXPECT_GE(box->x, 0);
        EXPECT_GE(box->y, 0);
        EXPECT_LE(box->x + box->width, kHubPictureWidth);
        EXPECT_LE(box->y + box->height, kHubPictureHeight);
    }
}

}  // namespace
