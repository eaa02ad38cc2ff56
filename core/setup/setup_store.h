#pragma once
// Setup files on disk: read whole with a size limit, written atomically.
#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/setup/setup_file.h"

// No setting needs more than a few tens of kilobytes; a larger file is not a setup.
inline constexpr std::size_t kSetupFileLimit = std::size_t{1} << 20;

// Reads and checks `file` (ReadSetup); a file that cannot be read or is over the limit is
// refused like a bad one, with its reason.
SetupRead LoadSetupFile(const std::filesystem::path& file, const SVantor_Flash& base);

// Whether a setup file was written, and the system's reason when it was not.
struct SetupSaved {
    std::error_code error;
    explicit operator bool() const { return !error; }
};

// Replaces `file` with `text` through a temporary file, so a power cut leaves the old
// file or the new one. The file's folder must be there already: a missing one is not
// made, and the reason is "No such file or directory".
SetupSaved SaveSetupFile(const std::filesystem::path& file, const std::string& text);
