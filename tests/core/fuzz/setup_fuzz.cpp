// Whatever a setup file holds: it is refused with a message or taken whole, and what it
// puts into the image is inside every domain, so a Load never sends a value the checks
// were meant to stop. Anything the reader takes, it writes back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "core/setup/setup_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const SVantor_Flash base = DefaultFlash();
    const SetupRead read = ReadSetup(std::string_view(reinterpret_cast<const char*>(data), size), base);
    if (read.image.has_value() == (read.error.kind != SetupProblem::Kind::none))
        std::abort();
    if (!read.image)
        return 0;
    for (const SLedData& colour : read.image->rpm_map) {
        if (colour.hue > 359 || colour.sat > 100 || colour.val > 100)
            std::abort();
    }
    const SetupRead again = ReadSetup(SetupText(*read.image, 0x0400, ""), base);
    if (!again.image || std::memcmp(&*read.image, &*again.image, sizeof(SVantor_Flash)) != 0)
        std::abort();
    return 0;
}
