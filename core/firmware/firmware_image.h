#pragma once
// A firmware image as the hub receives it: the file's bytes at the start of a buffer
// filled with 0xFF, sent in blocks of one report's payload.
//
// The hub was first fed by a loader that counted the file byte by byte, the read that
// met the end included, and added 4096; the hub expects that length, so an image is
// file size + 4097 bytes long whatever it holds. The last block may run past the image,
// and the hub asks for one block more than the image holds, so the file, those 4097
// bytes and one further block must all fit in the buffer.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "core/device/hid_data.h"

inline constexpr std::size_t kFirmwareBlockBytes = kPayloadBytes;
inline constexpr std::size_t kBootLoaderBufferBytes = 65536;
inline constexpr std::size_t kApplicationBufferBytes = 131072;
inline constexpr std::uint32_t kImageAddedBytes = 4097;

using FirmwareBlock = std::array<std::uint8_t, kFirmwareBlockBytes>;

// The image length L for a file of this size.
constexpr std::uint32_t FirmwareImageLength(std::uint32_t file_size)
{
    return file_size + kImageAddedBytes;
}
// The block count n for an image of length L.
constexpr std::uint32_t FirmwareBlockCount(std::uint32_t length)
{
    return static_cast<std::uint32_t>((length + kFirmwareBlockBytes - 1) / kFirmwareBlockBytes);
}
// The largest file a buffer of this size takes.
constexpr std::size_t LargestFirmwareFile(std::size_t buffer_bytes)
{
    return buffer_bytes - kImageAddedBytes - kFirmwareBlockBytes;
}

struct FirmwareImage {
    std::vector<std::uint8_t> buffer;
    std::uint32_t length = 0;  // L
    std::uint32_t blocks = 0;  // n

    // The file's own bytes, at the start of the buffer.
    std::uint32_t FileSize() const { return length - kImageAddedBytes; }

    // Block b: 52 buffer bytes from 52 b; bytes past the buffer read as 0xFF.
    FirmwareBlock Block(std::uint32_t b) const;
};

// The last four come from CheckFirmwareFiles (firmware_check.h).
enum class FirmwareFileProblem {
    missing,
    unreadable,
    too_large,
    empty,
    same_as_other,
    sum_file_unreadable,
    sum_mismatch
};

struct FirmwareFileError {
    std::filesystem::path path;
    FirmwareFileProblem problem;
    // For too_large: the file's size, or at least what was read of it, and the limit.
    std::uintmax_t size = 0;
    std::size_t largest = 0;
    // For same_as_other: the other file.
    std::filesystem::path other{};
    // For sum_mismatch: what the file's .sha256 says and what the file's bytes give.
    std::string sum_expected{};
    std::string sum_found{};
};

// Reads `path` into a buffer of `buffer_bytes` (kBootLoaderBufferBytes or
// kApplicationBufferBytes).
std::variant<FirmwareImage, FirmwareFileError> LoadFirmwareImage(const std::filesystem::path& path,
                                                                 std::size_t buffer_bytes);
