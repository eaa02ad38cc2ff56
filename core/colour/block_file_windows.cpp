// WriteBlockFile on Windows: the new file is flushed to disk and moved over the old one
// in one step, as rename does on Linux. Windows has no file modes to keep.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <system_error>

#include "core/colour/block_file.h"

namespace {

bool Fill(HANDLE file, std::span<const std::byte> bytes)
{
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0)
            return false;
        bytes = bytes.subspan(written);
    }
    // The data must be on disk before the move makes it the file, or a power cut could
    // leave an empty file under the old name.
    return FlushFileBuffers(file) != 0;
}

}  // namespace

bool WriteBlockFile(const std::filesystem::path& path, std::span<const std::byte> bytes)
{
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return false;
    // Named after the file, so one left by a crash says whose it was; the process and a
    // count keep two writers apart, and CREATE_NEW any file of the user's.
    static std::atomic<unsigned> made{0};
    const std::filesystem::path temporary = folder /
        (L"." + path.filename().wstring() + L"." + std::to_wstring(GetCurrentProcessId()) + L"-" +
         std::to_wstring(made++));
    const HANDLE file =
        CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const bool filled = Fill(file, bytes);
    const bool closed = CloseHandle(file) != 0;
    if (!filled || !closed ||
        !MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(temporary.c_str());
        return false;
    }
    return true;
}
