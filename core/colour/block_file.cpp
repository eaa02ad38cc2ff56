/*
 * Moves one block between memory and a file, with BlockFile picking the direction. ReadBlock takes
 * whatever bytes exist, while WriteBlock fills a temporary file through WriteAll, syncs and closes
 * it, and only then renames it into place.
 */
#include "core/colour/block_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <system_error>

namespace {

std::size_t ReadBlock(const std::filesystem::path& path, void* head, std::size_t length)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return 0;
    }
    file.read(static_cast<char*>(head), static_cast<std::streamsize>(length));
    // gcount still holds the bytes read when the file ended early and the stream went into its
    // failed state.
    return static_cast<std::size_t>(file.gcount());
}

bool WriteAll(int fd, const std::uint8_t* bytes, std::size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(fd, bytes, length);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // write may take fewer bytes than asked: 100 of 140 leaves 40 for the next round.
        bytes += written;
        length -= static_cast<std::size_t>(written);
    }
    return true;
}

std::size_t WriteBlock(const std::filesystem::path& path, const void* head, std::size_t length)
{
    std::error_code error;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), error);
        if (error) {
            return 0;
        }
    }
    std::filesystem::path temporary = path;
    // The temporary file sits in the target's own folder because rename cannot move a file across
    // file systems.
    temporary += ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return 0;
    }
    // The data must be on disk before the rename makes it the file, or a power cut
    // could leave an empty file under the old name.
    bool written = WriteAll(fd, static_cast<const std::uint8_t*>(head), length);
    // The call stands before "&& written" so that fsync and close run even after a failure, and
    // the earlier failure is kept.
    written = ::fsync(fd) == 0 && written;
    written = ::close(fd) == 0 && written;
    if (written) {
        std::filesystem::rename(temporary, path, error);
        written = !error;
    }
    if (!written) {
        std::filesystem::remove(temporary, error);
        return 0;
    }
    return length;
}

}  // namespace

std::size_t BlockFile(const std::filesystem::path& path, void* head, std::size_t length, bool read)
{
    return read ? ReadBlock(path, head, length) : WriteBlock(path, head, length);
}
