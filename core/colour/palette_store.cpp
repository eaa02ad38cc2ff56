/*
 * Holds the studio's palette and copies it to and from its file as raw bytes through BlockFile, so
 * the layout of Sslot is the file format.
 */
#include "core/colour/palette_store.h"

#include <ostream>

#include "core/colour/block_file.h"

// constinit has the slots filled at compile time, before any constructor of another global can
// read them.
constinit SlotArray slot_data = StartupSlots();
int color_id = 0;

void ResetPalette()
{
    slot_data = StartupSlots();
    color_id = 0;
}

std::size_t LoadPalette(SlotArray& palette, const std::filesystem::path& file)
{
    return BlockFile(file, palette.data(), sizeof(palette), true);
}

bool SavePalette(const SlotArray& palette, const std::filesystem::path& file, std::ostream& err)
{
    // BlockFile takes one pointer for both directions; a write only reads from it.
    SlotArray copy = palette;
    if (BlockFile(file, copy.data(), sizeof(copy), false) == sizeof(copy)) {
        return true;
    }
    err << "vantor_studio: could not write the palette file " << file.string()
        << "; the palette is kept until the studio closes\n";
    return false;
}
