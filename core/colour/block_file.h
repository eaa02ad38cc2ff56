#pragma once
// Files read and written whole: the palette and the setups.
#include <cstddef>
#include <filesystem>
#include <span>

// Reads up to bytes.size() bytes of path into bytes. Returns how many arrived: a missing
// file or a folder gives 0, a short file what it holds.
std::size_t ReadBlockFile(const std::filesystem::path& path, std::span<std::byte> bytes);

// Makes bytes the whole of path, or leaves path as it was and returns false. The file's
// folder is made when missing. The bytes go to a new file of a unique name beside it,
// which is synced and renamed over the old one, so a crash or a full disk leaves either
// the old file or the new one, never a part of either. The file keeps its mode; a new one
// gets 0644, less what the umask takes away. On failure errno says why.
bool WriteBlockFile(const std::filesystem::path& path, std::span<const std::byte> bytes);
