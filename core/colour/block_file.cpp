#include "core/colour/block_file.h"

#include <fstream>

#ifndef _WIN32
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace {

bool WriteAll(int fd, std::span<const std::byte> bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

// What open(path, O_CREAT, 0644) would give a new file. The umask can only be read by
// setting it, which would race with other threads making files; procfs tells it as it is.
mode_t NewFileMode()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("Umask:")) {
            return 0644 & ~static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
        }
    }
    // Without procfs the file stays as mkstemp made it, for its owner alone.
    return 0600;
}

mode_t ModeFor(const std::filesystem::path& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
        return status.st_mode & 07777;
    }
    return NewFileMode();
}

// Writes, syncs and closes fd; the data must be on disk before the rename makes it the
// file, or a power cut could leave an empty file under the old name.
bool Fill(int fd, std::span<const std::byte> bytes, mode_t mode)
{
    bool done = ::fchmod(fd, mode) == 0;
    done = done && WriteAll(fd, bytes);
    done = done && ::fsync(fd) == 0;
    return ::close(fd) == 0 && done;
}

}  // namespace
#endif

std::size_t ReadBlockFile(const std::filesystem::path& path, std::span<std::byte> bytes)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return 0;
    }
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<std::size_t>(file.gcount());
}

#ifndef _WIN32
// Windows replaces a file in its own way: block_file_windows.cpp.
bool WriteBlockFile(const std::filesystem::path& path, std::span<const std::byte> bytes)
{
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        errno = error.value();
        return false;
    }
    // Hidden and named after the file, so one left by a crash says whose it was; the
    // unique end keeps two writers, and any file of the user's, apart.
    std::string temporary = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    if (!Fill(fd, bytes, ModeFor(path)) || ::rename(temporary.c_str(), path.c_str()) != 0) {
        // The caller tells the user why from errno, which the clean-up must not change.
        const int why = errno;
        ::unlink(temporary.c_str());
        errno = why;
        return false;
    }
    // The rename is on disk once the folder is; a folder that cannot be synced still holds
    // the whole new file.
    const int folder_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_fd >= 0) {
        ::fsync(folder_fd);
        ::close(folder_fd);
    }
    return true;
}
#endif
