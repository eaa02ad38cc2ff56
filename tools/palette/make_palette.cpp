// Writes the palette the studio ships with (slot 0 black, the other slots empty) to every
// file named on the command line, creating their folders.
#include <cstdio>
#include <filesystem>

#include "core/colour/palette_store.h"

int main(int argc, char* argv[])
{
    for (int k = 1; k < argc; ++k) {
        const std::filesystem::path file(argv[k]);
        std::error_code ignored;
        std::filesystem::create_directories(file.parent_path(), ignored);
        if (!SavePalette(StartupSlots(), file))
            return 1;
    }
    return 0;
}
