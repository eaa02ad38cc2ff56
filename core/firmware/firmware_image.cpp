/*
 * Reads a firmware file into a buffer filled with 0xFF and cuts that buffer into blocks. The
 * length and block count come from the bytes actually read, and a block number past the buffer
 * still yields a full block of 0xFF.
 */
#include "core/firmware/firmware_image.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>

FirmwareBlock FirmwareImage::Block(std::uint32_t b) const
{
    FirmwareBlock block;
    block.fill(0xFF);
    const std::size_t first = std::size_t{b} * kFirmwareBlockBytes;
    if (first < buffer.size()) {
        // A buffer of 65536 bytes ends 16 bytes into block 1260, so that block takes 16 bytes and
        // keeps 36 of 0xFF.
        const std::size_t count = std::min(kFirmwareBlockBytes, buffer.size() - first);
        std::copy_n(buffer.begin() + static_cast<std::ptrdiff_t>(first), count, block.begin());
    }
    return block;
}

std::variant<FirmwareImage, FirmwareFileError> LoadFirmwareImage(const std::filesystem::path& path,
                                                                 std::size_t buffer_bytes)
{
    // For 65536 bytes this is 65536 - 4097 - 52 = 61387.
    const std::size_t largest = LargestFirmwareFile(buffer_bytes);
    // Cleared so that the value tested below comes from this open, not from an earlier call.
    errno = 0;
#ifdef _WIN32
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(_wfopen(path.c_str(), L"rb"), &std::fclose);
#else
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
#endif
    if (!file) {
        const auto problem =
            errno == ENOENT || errno == ENOTDIR ? FirmwareFileProblem::missing : FirmwareFileProblem::unreadable;
        return FirmwareFileError{path, problem};
    }

    FirmwareImage image;
    image.buffer.assign(buffer_bytes, 0xFF);
    // One byte more than the largest file tells a file that is too large, whatever it
    // is (a pipe or device reports no size).
    std::vector<std::uint8_t> read(largest + 1);
    const std::size_t count = std::fread(read.data(), 1, read.size(), file.get());
    if (std::ferror(file.get()))
        return FirmwareFileError{path, FirmwareFileProblem::unreadable};
    if (count > largest) {
        std::error_code ignored;
        const std::uintmax_t size = std::filesystem::file_size(path, ignored);
        return FirmwareFileError{path, FirmwareFileProblem::too_large, ignored ? count : size, largest};
    }
    std::copy_n(read.begin(), count, image.buffer.begin());
    // A file of 1000 bytes gives length 5097 and, rounded up, 99 blocks.
    image.length = FirmwareImageLength(static_cast<std::uint32_t>(count));
    image.blocks = FirmwareBlockCount(image.length);
    return image;
}
