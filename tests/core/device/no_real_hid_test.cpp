// A test that hands the link no hub fails on the spot, naming the fix, rather than
// reaching for the machine's real HID devices.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "core/device/vantor.h"
#include "tests/support/no_real_hid.h"

namespace {

TEST(NoRealHidTest, TheGlobalLinkWithoutAHubFailsTheTestLoudly)
{
    EXPECT_NONFATAL_FAILURE(vantor.ReadInput(), "hand the link the simulated hub first");
    EXPECT_FALSE(vantor.opened);
    EXPECT_NONFATAL_FAILURE(NoRealHid().Open("/dev/hidraw0"), "opened /dev/hidraw0");
    vantor.Reset();
}

}  // namespace
