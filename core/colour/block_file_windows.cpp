// WriteBlockFile on Windows: the new file is flushed to disk and moved over the old one
// in one step, as rename does on Linux. Windows has no file modes to keep.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>

#include "core/colour/block_file.h"

namespace {

// The caller tells the user why from errno, as on Linux: the Windows error of the step
// that failed, as the nearest errno.
bool Failed(DWORD error)
{
    switch (error) {
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        errno = EACCES;
        break;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
        errno = ENOENT;
        break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        errno = ENOSPC;
        break;
    case ERROR_WRITE_PROTECT:
        errno = EROFS;
        break;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        errno = EEXIST;
        break;
    case ERROR_DIRECTORY:
        errno = ENOTDIR;
        break;
    default:
        errno = EIO;
        break;
    }
    return false;
}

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
    if (error) {
        errno = error.category() == std::generic_category() ? error.value() : ENOTDIR;
        return false;
    }
    // Named after the file, so one left by a crash says whose it was; the process and a
    // count keep two writers apart, and CREATE_NEW any file of the user's.
    static std::atomic<unsigned> made{0};
    const std::filesystem::path temporary = folder /
        (L"." + path.filename().wstring() + L"." + std::to_wstring(GetCurrentProcessId()) + L"-" +
         std::to_wstring(made++));
    const HANDLE file =
        CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return Failed(GetLastError());
    const bool filled = Fill(file, bytes);
    DWORD why = ERROR_SUCCESS;
    if (!filled) {
        why = GetLastError();
        // A write that took nothing sets no error of its own.
        if (why == ERROR_SUCCESS)
            why = ERROR_WRITE_FAULT;
    }
    if (CloseHandle(file) == 0 && why == ERROR_SUCCESS)
        why = GetLastError();
    if (why == ERROR_SUCCESS &&
        !MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        why = GetLastError();
    if (why != ERROR_SUCCESS) {
        DeleteFileW(temporary.c_str());
        return Failed(why);
    }
    return true;
}
