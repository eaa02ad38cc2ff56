// Writes the two firmware files the demo ships beside its executable. They are not hub
// firmware: the demo's simulated hub takes any bytes, and these only have the sizes of
// real images, so an update in the demo runs as long as a real one.
//     vantor_make_demo_firmware <folder>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "core/firmware/firmware_image.h"
#include "core/firmware/firmware_update.h"

namespace {

bool Write(const std::filesystem::path& path, std::size_t size, std::uint32_t seed)
{
    const std::string mark = "VANTOR STUDIO DEMO IMAGE - NOT HUB FIRMWARE\n";
    std::string bytes(size, '\0');
    std::mt19937 random(seed);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = i < mark.size() ? mark[i] : static_cast<char>(random());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
    return static_cast<bool>(file.flush());
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // An application of 868 blocks, the part of the hub that is read back.
    constexpr std::size_t kApplicationSize = 868 * kFirmwareBlockBytes - kImageAddedBytes;
    constexpr std::size_t kBootLoaderSize = 12000;
    static_assert(kApplicationSize <= LargestFirmwareFile(kApplicationBufferBytes));
    static_assert(kBootLoaderSize <= LargestFirmwareFile(kBootLoaderBufferBytes));
    if (!Write(folder / kBootLoaderFile, kBootLoaderSize, 1) ||
        !Write(folder / kApplicationFile, kApplicationSize, 2)) {
        std::fprintf(stderr, "%s: cannot write the demo firmware into %s\n", argv[0], folder.c_str());
        return 1;
    }
    return 0;
}
