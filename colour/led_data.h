#pragma once
// One colour as the hub and the palette file store it: 4 bytes, packed, little-endian.
#include <bit>
#include <cstddef>
#include <cstdint>

static_assert(std::endian::native == std::endian::little,
              "the hub's records are little-endian and are copied byte for byte");

#pragma pack(push, 1)
struct SLedData {
    std::uint16_t hue;  // degrees, 0..359
    std::uint8_t sat;   // percent, 0..100
    std::uint8_t val;   // percent; the screens use 0 for off and 100 for on
};
#pragma pack(pop)

static_assert(sizeof(SLedData) == 4);
static_assert(offsetof(SLedData, hue) == 0);
static_assert(offsetof(SLedData, sat) == 2);
static_assert(offsetof(SLedData, val) == 3);
