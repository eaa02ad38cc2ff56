#pragma once
// What can be told of the firmware files without knowing their format, before the hub
// hears anything: each file's size and SHA-256 for the user to see, and the files that
// are surely wrong refused (an empty file, the two files the same, a file whose
// `<file>.sha256` beside it, as sha256sum writes it, names another sum). Too large a file
// is refused as it is read (LoadFirmwareImage).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/firmware/firmware_image.h"

struct FirmwareFileFacts {
    std::filesystem::path path;
    std::uint32_t size = 0;
    std::string sha256;  // 64 lower-case hex digits
};

// The facts of the file read from `path` into `image`.
FirmwareFileFacts FactsOf(const std::filesystem::path& path, const FirmwareImage& image);
// The first refusal among the files an update is to send, in the order they go out.
std::optional<FirmwareFileError> CheckFirmwareFiles(const std::vector<FirmwareFileFacts>& files);
