#pragma once
// Fixed-size block transfer between memory and a file.
#include <cstddef>
#include <filesystem>

// Reads (read true) up to length bytes of path into head, or writes (read false) the
// length bytes at head as the whole of path. Returns the number of bytes transferred:
// a read of a missing or short file transfers what there is; a write transfers all
// length bytes or none. A write creates the file's folder when it is missing and goes
// through a temporary file renamed over the old one, so a crash or a full disk leaves
// either the old file or the new one, never a truncated file.
std::size_t BlockFile(const std::filesystem::path& path, void* head, std::size_t length, bool read);
