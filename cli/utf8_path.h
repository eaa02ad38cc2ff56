#pragma once
// vantorctl reads and prints file names as UTF-8 on every system. A std::filesystem::path
// made from or turned into a narrow string takes the system's code page instead, which on
// Windows cannot hold a Chinese name on a Western system; these two go through char8_t.
#include <filesystem>
#include <string>

inline std::filesystem::path PathFromUtf8(const std::string& name)
{
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

inline std::string Utf8Name(const std::filesystem::path& path)
{
    const std::u8string name = path.u8string();
    return std::string(name.begin(), name.end());
}
