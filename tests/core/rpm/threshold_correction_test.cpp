/*
 * Follows threshold texts from the boxes to the image. ParseThreshold turns one text into a 16-bit
 * number or nothing. CorrectThreshold looks at a box and its two neighbours for a value that keeps
 * the thresholds falling from box 0 to box 9, and returns it with a reason and the bound behind
 * it. StoreThresholds copies the boxes into an image without applying the ceiling that correction
 * uses.
 */
#include "core/rpm/threshold_correction.h"

#include <algorithm>
#include <array>
#include <string>

#include <gtest/gtest.h>

namespace {

TEST(ThresholdCorrection, ParsesWhatABoxCanHold)
{
    struct Case {
        std::string text;
        std::optional<std::uint16_t> want;
    };
    // Spaces around the number, leading zeros and a plus sign are accepted. 65535 is the largest
    // 16-bit value, so 65536 gives nothing, the same as an empty text or a negative number.
    const Case cases[] = {
        {"0", 0},         {"7000", 7000},   {"007", 7},    {" 4500 ", 4500}, {"+12", 12}, {"32767", 32767},
        {"40000", 40000}, {"65535", 65535}, {"65536", {}}, {"", {}},         {"  ", {}},  {"-5", {}},
        {"12a", {}},      {"a12", {}},      {"1 2", {}},   {"+", {}},
    };
    for (const auto& c : cases) {
        // Quotes make empty and blank texts visible in a failure message.
        SCOPED_TRACE("\"" + c.text + "\"");
        EXPECT_EQ(ParseThreshold(c.text), c.want);
    }
}

TEST(ThresholdCorrection, ALeftBoxLiesBetweenItsNeighboursAndSaysWhy)
{
    using enum ThresholdCorrection::Reason;
    struct Case {
        std::string name;
        int box;
        std::string above;  // box - 1, unused for box 0
        std::string own;
        std::string below;  // box + 1, unused for box 9
        ThresholdCorrection want;
    };
    // The allowed span runs from one below the box above to one above the box below: 5000 and 4000
    // leave 4999 down to 4001. An emptied box takes the lower end. Neighbours 5 and 4 leave no
    // room, and the lower bound gives 5. Without a number above, the ceiling of 60000 applies;
    // without one below, the bound is 0 and the least value is 1. Above 65535 there is no next
    // value, so that result stays at 65535.
    const Case cases[] = {
        {"above the box above", 4, "5000", "6000", "4000", {4999, below_row_above, 5000}},
        {"typed far above", 4, "5000", "9000", "4000", {4999, below_row_above, 5000}},
        {"below the box below", 4, "5000", "3000", "4000", {4001, above_row_below, 4000}},
        {"emptied", 4, "5000", "", "4000", {4001, no_number, 4000}},
        {"already between", 4, "5000", "4500", "4000", {4500, none, 0}},
        {"equal to the box above", 4, "5000", "5000", "4000", {4999, below_row_above, 5000}},
        {"equal to the box below", 4, "5000", "4000", "4000", {4001, above_row_below, 4000}},
        {"no room: the lower bound wins", 4, "5", "7", "4", {5, above_row_below, 4}},
        {"box 0 under the ceiling", 0, "", "32000", "7000", {32000, none, 0}},
        {"box 0 over the ceiling", 0, "", "61000", "7000", {59999, below_ceiling, 60000}},
        {"box 0 from the hub above 32767", 0, "", "40000", "7000", {40000, none, 0}},
        {"box 9 emptied", 9, "1000", "", "", {1, no_number, 0}},
        {"box 9 at zero", 9, "1000", "0", "", {1, above_row_below, 0}},
        {"an empty box above is no bound", 4, "", "59000", "4000", {59000, none, 0}},
        {"an empty box above leaves the ceiling", 4, "", "61000", "4000", {59999, below_ceiling, 60000}},
        {"an empty box below is no bound", 4, "5000", "0", "", {1, above_row_below, 0}},
        {"above a box at the highest value", 4, "", "100", "65535", {65535, above_row_below, 65535}},
        {"more than the hub holds, under the box above",
         4,
         "5000",
         "99999",
         "4000",
         {4999, too_large_below_row_above, 5000}},
        {"more than the hub holds in box 0", 0, "", "99999", "7000", {59999, too_large_below_ceiling, 60000}},
        {"one above the hub's highest", 4, "", "65536", "4000", {59999, too_large_below_ceiling, 60000}},
        {"digits beyond any integer",
         4,
         "5000",
         "123456789012345678901234567890",
         "4000",
         {4999, too_large_below_row_above, 5000}},
        {"more than the hub holds, with no room", 4, "5", "99999", "4", {5, above_row_below, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::array<std::string, kThresholdBoxes> texts;
        texts.fill("junk");  // boxes that are not neighbours must not count
        texts[static_cast<std::size_t>(c.box)] = c.own;
        // Box 0 has no box above and box 9 none below; writing there would leave the array.
        if (c.box > 0)
            texts[static_cast<std::size_t>(c.box - 1)] = c.above;
        if (c.box < kThresholdBoxes - 1)
            texts[static_cast<std::size_t>(c.box + 1)] = c.below;
        EXPECT_EQ(CorrectThreshold(texts, c.box), c.want);
        EXPECT_EQ(CorrectedThreshold(texts, c.box), c.want.value);
    }
}

TEST(ThresholdCorrection, StoresBoxesUntilOneHoldsNoNumber)
{
    struct Case {
        std::string name;
        std::array<std::string, kThresholdBoxes> texts;
        bool want_complete;
        std::array<std::uint16_t, kThresholdBoxes> want;
    };
    // What the image held before: every box that is not stored keeps it.
    constexpr std::array<std::uint16_t, kThresholdBoxes> kBefore = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    // Boxes are taken from 0 on, and those before the stop stay stored. With box 3 empty, boxes 0
    // to 2 are written and boxes 3 to 9 keep 6 down to 0, although box 4 holds a valid 6000.
    const Case cases[] = {
        {"every box, hub values above 32767 included",
         {"65535", "40000", "32768", "9000", "8000", "7000", "6000", "5000", "4000", "1"},
         true,
         {65535, 40000, 32768, 9000, 8000, 7000, 6000, 5000, 4000, 1}},
        {"an empty box stops the storing there",
         {"9000", "8000", "7000", "", "6000", "5000", "4000", "3000", "2000", "1000"},
         false,
         {9000, 8000, 7000, 6, 5, 4, 3, 2, 1, 0}},
        {"the first box holding no number stores nothing",
         {"x", "8000", "7000", "6000", "5000", "4000", "3000", "2000", "1000", "500"},
         false,
         kBefore},
        {"the last box holding no number",
         {"9000", "8000", "7000", "6000", "5000", "4000", "3000", "2000", "1000", "65536"},
         false,
         {9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1000, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SVantor_Flash image{};
        std::copy(kBefore.begin(), kBefore.end(), image.rpm_interval);
        // Nonzero, so that a store that cleared or overwrote this field would show.
        image.rpm_interval_extra = 0x5A;
        EXPECT_EQ(StoreThresholds(image, c.texts), c.want_complete);
        EXPECT_TRUE(std::equal(c.want.begin(), c.want.end(), image.rpm_interval));
        EXPECT_EQ(image.rpm_interval_extra, 0x5A);
    }
}

}  // namespace
