#pragma once
// The colour palette: 14 slots kept in memory and in a 140-byte file, slot 0 first, each
// slot in the 10-byte layout below, no header.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iostream>

#include "core/image/flash.h"

#pragma pack(push, 1)
struct Sslot {
    std::uint8_t empty;  // 1 = the slot is empty, 0 = it holds a colour
    SLedData color;
    std::uint8_t reserved;     // never written by the studio; kept as read
    std::uint16_t cursor_top;  // wheel cursor when the colour was added
    std::uint16_t cursor_left;
};
#pragma pack(pop)

static_assert(sizeof(Sslot) == 10);
static_assert(offsetof(Sslot, empty) == 0);
static_assert(offsetof(Sslot, color) == 1);
static_assert(offsetof(Sslot, reserved) == 5);
static_assert(offsetof(Sslot, cursor_top) == 6);
static_assert(offsetof(Sslot, cursor_left) == 8);

inline constexpr std::size_t kSlotCount = 14;
using SlotArray = std::array<Sslot, kSlotCount>;
static_assert(sizeof(SlotArray) == 140);

// The palette file, relative to the folder that holds it.
inline constexpr const char* kPaletteFileName = "files/color_slots";

// The palette the studio shows and saves.
extern SlotArray slot_data;
// The slot last acted on: the one that carries the highlight ring.
extern int color_id;

// Slot 0 black with its cursor at (0, 0), slots 1..13 empty.
constexpr SlotArray StartupSlots()
{
    SlotArray palette{};
    for (std::size_t k = 1; k < palette.size(); ++k) {
        palette[k].empty = 1;
    }
    return palette;
}
// Puts slot_data and color_id back to their start-up values.
void ResetPalette();

// Reads the palette file over palette. A short file fills only the first slots, a missing
// file none; bytes beyond the 14 slots are ignored. Returns the bytes read.
std::size_t LoadPalette(SlotArray& palette, const std::filesystem::path& file);

// Writes the whole palette to its file. When that fails the palette stays as it is in
// memory, a line on err says the file was not written and why, and the result is false.
bool SavePalette(const SlotArray& palette, const std::filesystem::path& file, std::ostream& err = std::cerr);
