#pragma once
// The configuration image: a byte-exact mirror of the hub's configuration block. Every
// read command copies reply bytes into fixed places of it and every write command sends
// bytes from fixed places of it, so the layout below is the hub's and must not move.
#include <bit>
#include <cstddef>
#include <cstdint>

static_assert(std::endian::native == std::endian::little,
              "the image is the hub's little-endian layout, used in place");

#pragma pack(push, 1)

// One colour: hue in degrees 0..359, saturation and value in percent 0..100.
struct SLedData {
    std::uint16_t hue;
    std::uint8_t sat;
    std::uint8_t val;
};

struct S_Factory_Data {
    std::uint8_t reserved0;
    std::uint8_t reserved1[8];
    std::uint8_t reserved2[4];
    std::uint8_t reserved3[4];
    char user_name[50];
    char distributor_name[50];
};

struct SFunctionA {
    std::uint8_t function[4];
    SLedData colour_a;
    SLedData colour_b;
};

struct SFunctionB {
    std::uint8_t function[2];
    SLedData colour_a;
    SLedData colour_b;
};

struct SHButtonData {
    std::uint8_t key;
    // Green, Orange, Red: LED mode m (1..3) is effect[m - 1]; Light has none.
    std::uint8_t effect[3];
    // Light, Green, Orange, Red.
    SLedData led[4];
};

struct S_Haltech {
    std::uint8_t hmode;
    std::uint8_t haltech_enable;
    SLedData extra_led[4];
    // Positions 1..8 of the left rotary switch, then 1..8 of the right one.
    std::uint8_t key_extra[16];
    SHButtonData button[10];
};

struct SVantor_Flash {
    S_Factory_Data factory;
    std::uint8_t car;
    std::uint8_t led_brightness;
    std::uint8_t button_brightness;
    SFunctionA function_a[8];
    SFunctionB function_b[4];
    std::uint8_t function_c[2][2];
    std::uint8_t function_d[2];
    // 10 rows (one per threshold) by 9 LEDs: entry row * 9 + column.
    SLedData rpm_map[90];
    std::uint16_t rpm_interval[10];
    std::uint8_t rpm_interval_extra;
    std::uint8_t can;
    char names[28][50];
    std::uint8_t keil_reset;
    std::uint8_t reserved4[4];
    std::uint16_t device_id;
    S_Haltech haltech;
};

#pragma pack(pop)

static_assert(sizeof(SLedData) == 4);
static_assert(offsetof(SLedData, hue) == 0);
static_assert(offsetof(SLedData, sat) == 2);
static_assert(offsetof(SLedData, val) == 3);

static_assert(sizeof(S_Factory_Data) == 117);
static_assert(offsetof(S_Factory_Data, reserved0) == 0);
static_assert(offsetof(S_Factory_Data, reserved1) == 1);
static_assert(offsetof(S_Factory_Data, reserved2) == 9);
static_assert(offsetof(S_Factory_Data, reserved3) == 13);
static_assert(offsetof(S_Factory_Data, user_name) == 17);
static_assert(offsetof(S_Factory_Data, distributor_name) == 67);

static_assert(sizeof(SFunctionA) == 12);
static_assert(offsetof(SFunctionA, function) == 0);
static_assert(offsetof(SFunctionA, colour_a) == 4);
static_assert(offsetof(SFunctionA, colour_b) == 8);
static_assert(sizeof(SFunctionB) == 10);
static_assert(offsetof(SFunctionB, function) == 0);
static_assert(offsetof(SFunctionB, colour_a) == 2);
static_assert(offsetof(SFunctionB, colour_b) == 6);

static_assert(sizeof(SHButtonData) == 20);
static_assert(offsetof(SHButtonData, key) == 0);
static_assert(offsetof(SHButtonData, effect) == 1);
static_assert(offsetof(SHButtonData, led) == 4);

static_assert(sizeof(S_Haltech) == 234);
static_assert(offsetof(S_Haltech, hmode) == 0);
static_assert(offsetof(S_Haltech, haltech_enable) == 1);
static_assert(offsetof(S_Haltech, extra_led) == 2);
static_assert(offsetof(S_Haltech, key_extra) == 18);
static_assert(offsetof(S_Haltech, button) == 34);

static_assert(sizeof(SVantor_Flash) == 2285);
static_assert(offsetof(SVantor_Flash, factory) == 0);
static_assert(offsetof(SVantor_Flash, car) == 117);
static_assert(offsetof(SVantor_Flash, led_brightness) == 118);
static_assert(offsetof(SVantor_Flash, button_brightness) == 119);
static_assert(offsetof(SVantor_Flash, function_a) == 120);
static_assert(offsetof(SVantor_Flash, function_b) == 216);
static_assert(offsetof(SVantor_Flash, function_c) == 256);
static_assert(offsetof(SVantor_Flash, function_d) == 260);
static_assert(offsetof(SVantor_Flash, rpm_map) == 262);
static_assert(offsetof(SVantor_Flash, rpm_interval) == 622);
static_assert(offsetof(SVantor_Flash, rpm_interval_extra) == 642);
static_assert(offsetof(SVantor_Flash, can) == 643);
static_assert(offsetof(SVantor_Flash, names) == 644);
static_assert(offsetof(SVantor_Flash, keil_reset) == 2044);
static_assert(offsetof(SVantor_Flash, reserved4) == 2045);
static_assert(offsetof(SVantor_Flash, device_id) == 2049);
static_assert(offsetof(SVantor_Flash, haltech) == 2051);
static_assert(offsetof(SVantor_Flash, haltech) + offsetof(S_Haltech, button) == 2085);

// Image bytes as they travel: commands copy whole fields in and out by offset.
inline std::uint8_t* ImageBytes(SVantor_Flash& image)
{
    return reinterpret_cast<std::uint8_t*>(&image);
}
inline const std::uint8_t* ImageBytes(const SVantor_Flash& image)
{
    return reinterpret_cast<const std::uint8_t*>(&image);
}

// The start-up image: all zero except both brightnesses at 255 and the reserved constant.
SVantor_Flash DefaultFlash();

// Stored little-endian in factory.reserved1 at start-up; nothing reads or sends it.
inline constexpr std::uint64_t kReserved1 = 0x5652'544E'0004'0001;

// The mirror every screen shows and edits.
extern SVantor_Flash flash;

// Puts `flash` back to its start-up state (tests).
void ResetFlash();
