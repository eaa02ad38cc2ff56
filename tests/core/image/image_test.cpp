/*
 * Pins the byte layout of the hub's image, its start-up contents and the functions that pick a
 * field from a selection. Fields are compared by their offset from the first byte, so a member
 * added, resized or padded shows up as a wrong number. The layout test comes down to struct
 * members, while the selection test goes through the address functions and expects the same
 * offsets from them. The last test covers the profile, which writes button colours straight into
 * the image.
 */
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "core/image/address.h"
#include "core/image/flash.h"
#include "core/image/haltech_profile.h"

namespace {

// There is no null check here, so callers must have a real field in hand; the selection test looks
// for null before it calls.
std::ptrdiff_t OffsetIn(SVantor_Flash& image, const void* field)
{
    return static_cast<const std::uint8_t*>(field) - ImageBytes(image);
}

TEST(Image, FieldsSitWhereTheHubKeepsThem)
{
    SVantor_Flash image{};
    struct Case {
        std::string name;
        const void* field;
        std::ptrdiff_t want;
    };
    // The numbers can be traced: rpm_map starts at 262 with 4 bytes an entry, so entry 65 is at
    // 262 + 260 = 522. A button takes 20 bytes: button[9] starts at 2085 + 180 = 2265 and its last
    // byte, led[3].val, is 2265 + 4 + 12 + 3 = 2284.
    const Case cases[] = {
        {"user_name", image.factory.user_name, 17},
        {"distributor_name", image.factory.distributor_name, 67},
        {"rpm_map chunk 5", &image.rpm_map[65], 522},
        {"rpm_map chunk 6", &image.rpm_map[78], 574},
        {"rpm_map last entry", &image.rpm_map[89], 618},
        {"names[27]", image.names[27], 644 + 50 * 27},
        {"hmode", &image.haltech.hmode, 2051},
        {"extra_led[3]", &image.haltech.extra_led[3], 2065},
        {"key_extra[15]", &image.haltech.key_extra[15], 2084},
        {"button[0]", &image.haltech.button[0], 2085},
        {"button[0].effect[0] (Green)", &image.haltech.button[0].effect[0], 2086},
        {"button[0].effect[2] (Red)", &image.haltech.button[0].effect[2], 2088},
        {"button[0].led[0]", &image.haltech.button[0].led[0], 2089},
        {"button[9]", &image.haltech.button[9], 2265},
        {"button[9] last byte", &image.haltech.button[9].led[3].val, 2284},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OffsetIn(image, c.field), c.want);
    }
}

// Going through raw bytes also covers the parts of the image that have no test of their own, so a
// new non-zero default has to be added to the exceptions below.
TEST(Image, StartsZeroExceptBrightnessAndTheReservedConstant)
{
    const SVantor_Flash image = DefaultFlash();
    const std::uint8_t* bytes = ImageBytes(image);
    std::uint64_t reserved = 0;
    // The constant starts at byte 1, which is not aligned for a 64-bit read, so it is copied out
    // instead of read through a cast pointer.
    std::memcpy(&reserved, bytes + 1, 8);
    EXPECT_EQ(reserved, kReserved1);
    EXPECT_EQ(bytes[118], 255);
    EXPECT_EQ(bytes[119], 255);
    for (std::size_t at = 0; at < sizeof image; ++at) {
        if ((at >= 1 && at <= 8) || at == 118 || at == 119)
            continue;
        // ASSERT stops at the first wrong byte; EXPECT could print a failure for thousands of
        // them.
        ASSERT_EQ(bytes[at], 0) << "byte " << at;
    }
}

// This works on the global flash, which other code shares. The two fields are changed first so
// that the reset has something to undo, and the comparison covers the whole struct.
TEST(Image, ResetFlashRestoresTheStartUpImage)
{
    flash.haltech.hmode = 1;
    flash.led_brightness = 50;
    ResetFlash();
    const SVantor_Flash want = DefaultFlash();
    EXPECT_EQ(0, std::memcmp(&flash, &want, sizeof want));
}

// A selection rule gives the field's image offset, or nothing for a selection that
// names no field.
struct AddressCase {
    std::string name;
    void* (*address)(SVantor_Flash&);
    std::ptrdiff_t want;  // -1: no field
};

// Each function has its own range: ButtonKey takes indexes 13 to 22, ButtonLed stops at 20 and
// ButtonEffect at 18. Effects exist for modes 1 to 3 and sit at mode - 1, so index 18 Orange is
// 2085 + 5 x 20 + 1 + 1 = 2187. Mode 4 would land on the first colour byte, 2089, and must be
// refused.
TEST(Image, SelectionsAddressTheirFields)
{
    const AddressCase cases[] = {
        {"key of index 13", [](SVantor_Flash& f) -> void* { return ButtonKey(f, 13); }, 2085},
        {"key of index 22", [](SVantor_Flash& f) -> void* { return ButtonKey(f, 22); }, 2265},
        {"key of index 12", [](SVantor_Flash& f) -> void* { return ButtonKey(f, 12); }, -1},
        {"key of index 23", [](SVantor_Flash& f) -> void* { return ButtonKey(f, 23); }, -1},
        {"effect index 13 Green", [](SVantor_Flash& f) -> void* { return ButtonEffect(f, 13, 1); }, 2086},
        {"effect index 13 Red", [](SVantor_Flash& f) -> void* { return ButtonEffect(f, 13, 3); }, 2088},
        {"effect index 18 Orange", [](SVantor_Flash& f) -> void* { return ButtonEffect(f, 18, 2); }, 2187},
        {"effect of Light has none", [](SVantor_Flash& f) -> void* { return ButtonEffect(f, 13, 0); }, -1},
        {"effect mode 4 does not reach the LEDs", [](SVantor_Flash& f) -> void* { return ButtonEffect(f, 13, 4); },
         -1},
        {"effect of button 6", [](SVantor_Flash& f) -> void* { return ButtonEffect(f, 19, 1); }, -1},
        {"led index 13 Light", [](SVantor_Flash& f) -> void* { return ButtonLed(f, 13, 0); }, 2089},
        {"led index 20 Red", [](SVantor_Flash& f) -> void* { return ButtonLed(f, 20, 3); }, 2241},
        {"led of button 8", [](SVantor_Flash& f) -> void* { return ButtonLed(f, 21, 0); }, -1},
        {"led mode 4", [](SVantor_Flash& f) -> void* { return ButtonLed(f, 13, 4); }, -1},
        {"extra LED index 31", [](SVantor_Flash& f) -> void* { return ExtraLed(f, 31); }, 2053},
        {"extra LED index 34", [](SVantor_Flash& f) -> void* { return ExtraLed(f, 34); }, 2065},
        {"extra LED index 35", [](SVantor_Flash& f) -> void* { return ExtraLed(f, 35); }, -1},
        {"rotary position 0", [](SVantor_Flash& f) -> void* { return RotaryKey(f, 0); }, 2069},
        {"rotary position 15", [](SVantor_Flash& f) -> void* { return RotaryKey(f, 15); }, 2084},
        {"rotary position 16", [](SVantor_Flash& f) -> void* { return RotaryKey(f, 16); }, -1},
        {"rpm cell 0,0", [](SVantor_Flash& f) -> void* { return RpmCell(f, 0, 0); }, 262},
        {"rpm cell 9,8", [](SVantor_Flash& f) -> void* { return RpmCell(f, 9, 8); }, 618},
        {"rpm cell 2,9", [](SVantor_Flash& f) -> void* { return RpmCell(f, 2, 9); }, -1},
        {"rpm cell 10,0", [](SVantor_Flash& f) -> void* { return RpmCell(f, 10, 0); }, -1},
        {"LED write 2 Red", [](SVantor_Flash& f) -> void* { return HledColour(f, 2, 3); }, 2141},
        {"LED write 19 any mode", [](SVantor_Flash& f) -> void* { return HledColour(f, 19, 12); }, 2057},
        {"LED write 8", [](SVantor_Flash& f) -> void* { return HledColour(f, 8, 0); }, -1},
        {"LED write 17", [](SVantor_Flash& f) -> void* { return HledColour(f, 17, 0); }, -1},
        {"LED write 22", [](SVantor_Flash& f) -> void* { return HledColour(f, 22, 0); }, -1},
        {"LED write 7 mode 4", [](SVantor_Flash& f) -> void* { return HledColour(f, 7, 4); }, -1},
    };
    // One image serves all cases, as the functions are used here just to find fields and nothing
    // is written through the pointers.
    SVantor_Flash image{};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        void* field = c.address(image);
        // A refused selection must give a null pointer. In the other branch an unexpected null
        // turns into -1, which fails the comparison without doing arithmetic on a null pointer.
        if (c.want < 0)
            EXPECT_EQ(field, nullptr);
        else
            EXPECT_EQ(field ? OffsetIn(image, field) : -1, c.want);
    }
}

TEST(Image, TheProfileColoursButtonsZeroToSevenOnly)
{
    SVantor_Flash image{};
    // Buttons 8 and 9 get a pattern the profile would overwrite if its loop ran too far. With
    // zeros there, a stray write of a zero hue would go unnoticed.
    std::memset(&image.haltech.button[8], 0x5A, 2 * sizeof(SHButtonData));
    ApplyProfileButtonLeds(image);
    const auto& green = image.haltech.button[3].led[1];
    // The unary plus makes a temporary int from the 16-bit hue. EXPECT_EQ takes its arguments by
    // reference, and this field can lie at an odd address, as button[0].led[0] does at 2089.
    EXPECT_EQ(+green.hue, 90);
    EXPECT_EQ(green.sat, 100);
    EXPECT_EQ(green.val, 100);
    EXPECT_EQ(+image.haltech.button[7].led[3].hue, 0);
    // The saturation is what proves that the colour was written, because a hue of 0 is also what
    // the zeroed image held before.
    EXPECT_EQ(image.haltech.button[7].led[3].sat, 100);
    EXPECT_EQ(image.haltech.button[8].led[0].sat, 0x5A);
    EXPECT_EQ(image.haltech.button[9].led[3].val, 0x5A);
}

}  // namespace
