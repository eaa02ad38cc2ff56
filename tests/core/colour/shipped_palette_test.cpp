// The palette the build puts beside the studio and the demo: slot 0 black, the others
// empty, 140 bytes.
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

#include "core/colour/palette_store.h"

namespace {

TEST(ShippedPalette, BesideTheStudioAndTheDemoHoldsTheStartupSlots)
{
    const SlotArray want = StartupSlots();
    const auto* want_bytes = reinterpret_cast<const char*>(want.data());
    for (const char* file : {BIN_DIR "/files/color_slots", BIN_DIR "/demo/files/color_slots"}) {
        SCOPED_TRACE(file);
        std::ifstream in(file, std::ios::binary);
        ASSERT_TRUE(in);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
        ASSERT_EQ(bytes.size(), 140u);
        EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), want_bytes));
        EXPECT_EQ(bytes[0], 0);   // slot 0 holds a colour: black
        EXPECT_EQ(bytes[10], 1);  // slot 1 empty
        EXPECT_EQ(bytes[130], 1);
    }
}

}  // namespace
