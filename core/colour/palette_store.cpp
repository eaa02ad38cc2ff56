/*
 * Holds the one shared palette and moves it to and from disk as the raw bytes of its slots,
 * leaving the file work to block_file.
 */
#include "core/colour/palette_store.h"

#include <cerrno>
#include <cstring>
#include <ostream>
#include <span>

#include "core/colour/block_file.h"

// Built at compile time, so static initialisers in other files already find the start-up slots
// here.
constinit SlotArray slot_data = StartupSlots();
int color_id = 0;

void ResetPalette()
{
    slot_data = StartupSlots();
    color_id = 0;
}

std::size_t LoadPalette(SlotArray& palette, const std::filesystem::path& file)
{
    return ReadBlockFile(file, std::as_writable_bytes(std::span(palette)));
}

bool SavePalette(const SlotArray& palette, const std::filesystem::path& file, std::ostream& err)
{
    if (WriteBlockFile(file, std::as_bytes(std::span(palette)))) {
        return true;
    }
    err << "could not write the palette file " << file.string() << " (" << std::strerror(errno)
        << "); the palette is kept until the studio closes\n";
    return false;
}
