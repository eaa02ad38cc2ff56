#include "core/device/hub_lock.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <sys/file.h>
#endif

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <utility>

namespace {

#ifdef _WIN32
// flock's operations, taken by LockFileEx below.
constexpr int LOCK_SH = 1;
constexpr int LOCK_EX = 2;

std::string ProgramName()
{
    wchar_t program[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    return std::filesystem::path(program).stem().string();
}
#else
const char* ProgramName()
{
    return program_invocation_short_name;
}
#endif

constexpr const char* kUpdateLockFile = "vantor-hub-update.lock";
// Enough of a path to tell hubs apart by eye; the hash tells them apart for certain.
constexpr std::size_t kShownPathChars = 48;

std::mutex settings_mutex;
std::filesystem::path lock_folder;
std::string owner_name = ProgramName();
// Update locks this process holds: its own update goes on opening hubs.
std::atomic<int> updates_held{0};

std::filesystem::path Folder()
{
    const std::lock_guard lock(settings_mutex);
    return lock_folder;
}

std::string Owner()
{
    const std::lock_guard lock(settings_mutex);
    return owner_name;
}

// FNV-1a: the same on every build, so both programs name a hub's file alike.
std::uint32_t PathHash(const std::string& path)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : path) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

// Opens the lock file, making it when it is missing. Another user's file in a sticky
// folder refuses an open that may create (fs.protected_regular), so an existing file is
// opened without O_CREAT; and one made by another user without write access for all is
// still good for flock read-only.
int OpenLockFile(const std::filesystem::path& file)
{
#ifdef _WIN32
    // Windows has neither links in the way nor other users' modes.
    return ::_wopen(file.c_str(), _O_RDWR | _O_CREAT | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
#else
    for (int attempt = 0; attempt < 2; ++attempt) {
        int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0 && errno == EACCES)
            fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd >= 0)
            return fd;
        if (errno != ENOENT)
            return -1;
        fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0) {
            // The other program may run as another user: the umask must not keep it out.
            ::fchmod(fd, 0666);
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
#endif
}

void WriteHolder(int fd)
{
    const std::string line = Owner() + " " + std::to_string(::getpid()) + "\n";
#ifdef _WIN32
    if (::_chsize(fd, 0) == 0 && ::_lseek(fd, 0, SEEK_SET) == 0 && ::_write(fd, line.data(), line.size()) < 0)
        return;
#else
    if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, line.data(), line.size(), 0) < 0)
        return;
#endif
}

// "vantorctl (process 4711)" from the holder's line; the line may be anything, so only
// plain characters are kept.
std::string Holder(int fd)
{
    char buffer[128] = {};
#ifdef _WIN32
    const ssize_t got = ::_lseek(fd, 0, SEEK_SET) == 0 ? ::_read(fd, buffer, sizeof buffer - 1) : -1;
#else
    const ssize_t got = ::pread(fd, buffer, sizeof buffer - 1, 0);
#endif
    std::string name;
    std::string pid;
    std::string* field = &name;
    for (ssize_t i = 0; i < got && buffer[i] != '\n'; ++i) {
        const char c = buffer[i];
        if (c == ' ' && field == &name)
            field = &pid;
        else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                 c == '-' || c == '.')
            *field += c;
    }
    if (name.empty())
        return "another program";
    return pid.empty() ? name : name + " (process " + pid + ")";
}

// An empty lock when the file cannot be had: a folder that cannot be written loses the
// protection but must not keep anyone from the hub.
#ifdef _WIN32
// flock(fd, operation | LOCK_NB) on LockFileEx. Windows locks bytes, and a locked byte
// cannot be read by anyone else, so the lock sits on a byte far past the holder's line.
int flock(int fd, int operation)
{
    OVERLAPPED far_byte{};
    far_byte.OffsetHigh = 0x7FFFFFFF;
    const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (operation == LOCK_EX ? LOCKFILE_EXCLUSIVE_LOCK : 0);
    if (LockFileEx(reinterpret_cast<HANDLE>(::_get_osfhandle(fd)), flags, 0, 1, 0, &far_byte))
        return 0;
    errno = GetLastError() == ERROR_LOCK_VIOLATION ? EWOULDBLOCK : EIO;
    return -1;
}
#endif

std::variant<HubLock, HubBusy> Take(const std::filesystem::path& file, int operation)
{
    const int fd = OpenLockFile(file);
    if (fd < 0)
        return HubLock{};
#ifdef _WIN32
    const int locked = flock(fd, operation);
#else
    const int locked = ::flock(fd, operation | LOCK_NB);
#endif
    if (locked != 0) {
        const bool busy = errno == EWOULDBLOCK;
        HubBusy holder{busy ? Holder(fd) : std::string()};
        ::close(fd);
        if (busy)
            return holder;
        return HubLock{};
    }
    if (operation == LOCK_EX)
        WriteHolder(fd);
    return HubLock(fd);
}

}  // namespace

HubLock::HubLock(HubLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      update_(std::exchange(other.update_, false))
{}

HubLock& HubLock::operator=(HubLock&& other) noexcept
{
    if (this != &other) {
        HubLock gone(std::move(*this));
        fd_ = std::exchange(other.fd_, -1);
        update_ = std::exchange(other.update_, false);
    }
    return *this;
}

HubLock::~HubLock()
{
    if (fd_ >= 0)
        ::close(fd_);
    if (update_)
        --updates_held;
}

std::filesystem::path DefaultHubLockFolder()
{
#ifdef _WIN32
    // The user's temporary folder (%LOCALAPPDATA%\Temp): Windows has no lock folder for all.
    std::error_code unknown;
    return std::filesystem::temp_directory_path(unknown);
#else
    if (::access("/run/lock", W_OK | X_OK) == 0)
        return "/run/lock";
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
        return runtime;
    std::error_code ignored;
    return std::filesystem::temp_directory_path(ignored);
#endif
}

void SetHubLockFolder(const std::filesystem::path& folder)
{
    const std::lock_guard lock(settings_mutex);
    lock_folder = folder;
}

void SetHubLockOwner(const std::string& name)
{
    const std::lock_guard lock(settings_mutex);
    owner_name = name;
}

std::string HubLockFileName(const std::string& path)
{
    std::string shown;
    for (const char c : path) {
        if (shown.size() == kShownPathChars)
            break;
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        shown += plain ? c : '_';
    }
    char hash[16];
    std::snprintf(hash, sizeof hash, "%08x", static_cast<unsigned>(PathHash(path)));
    return "vantor-hub-" + shown + "-" + hash + ".lock";
}

std::variant<HubLock, HubBusy> LockHub(const std::string& path)
{
    const std::filesystem::path folder = Folder();
    if (folder.empty())
        return HubLock{};
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    if (updates_held == 0) {
        // A shared lock only looks: it fails while an update holds the lock exclusively.
        auto update = Take(folder / kUpdateLockFile, LOCK_SH);
        if (auto* busy = std::get_if<HubBusy>(&update))
            return *busy;
    }
    return Take(folder / HubLockFileName(path), LOCK_EX);
}

std::variant<HubLock, HubBusy> LockUpdate()
{
    const std::filesystem::path folder = Folder();
    if (folder.empty())
        return HubLock{};
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    auto taken = Take(folder / kUpdateLockFile, LOCK_EX);
    if (auto* lock = std::get_if<HubLock>(&taken); lock && lock->Held()) {
        lock->update_ = true;
        ++updates_held;
    }
    return taken;
}
