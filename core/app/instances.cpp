/*
 * Finds processes by walking a /proc-style tree, then sends SIGTERM to the matches.
 * EndOtherInstances takes the name from its own exe link and hands it to ListInstances, which
 * tests each numeric folder's status file and exe link against that name and the user id.
 */
#include "core/app/instances.h"

#include <charconv>
#include <csignal>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// A replaced or rebuilt executable still running shows as "<path> (deleted)".
std::string ExecutableName(const fs::path& exe_link)
{
    std::error_code error;
    std::string target = fs::read_symlink(exe_link, error).string();
    if (error)
        return {};
    constexpr std::string_view deleted = " (deleted)";
    // "/opt/app/studio (deleted)" yields "studio", so an old instance still matches after its file
    // was replaced.
    if (target.ends_with(deleted))
        target.resize(target.size() - deleted.size());
    return fs::path(target).filename().string();
}

// The real user id from the "Uid:" line of a status file.
bool ReadRealUid(const fs::path& status_file, uid_t& uid)
{
    std::ifstream status(status_file);
    std::string line;
    while (std::getline(status, line)) {
        // In "Uid: 1000 0 0 0" the first field, 1000, is the real id; the effective one follows
        // it.
        if (line.rfind("Uid:", 0) == 0) {
            std::istringstream fields(line.substr(4));
            unsigned long value = 0;
            if (!(fields >> value))
                return false;
            uid = static_cast<uid_t>(value);
            return true;
        }
    }
    return false;
}

bool ParsePid(const std::string& text, pid_t& pid)
{
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, pid);
    // The whole name must be a number: "12ab" stops at "a", short of the end, and is refused.
    return error == std::errc() && rest == end && pid > 0;
}
}  // namespace

std::string OwnProcessName()
{
    return ExecutableName("/proc/self/exe");
}

std::vector<pid_t> ListInstances(const fs::path& proc_root, const std::string& name, uid_t uid, pid_t self)
{
    std::vector<pid_t> found;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(proc_root, error)) {
        pid_t pid = 0;
        if (!ParsePid(entry.path().filename().string(), pid) || pid == self)
            continue;
        uid_t owner = 0;
        if (!ReadRealUid(entry.path() / "status", owner) || owner != uid)
            continue;
        if (ExecutableName(entry.path() / "exe") == name)
            found.push_back(pid);
    }
    return found;
}

std::vector<pid_t> EndOtherInstances()
{
    const std::string name = OwnProcessName();
    // ExecutableName also gives an empty name for processes whose link cannot be read, so going on
    // with one would match and signal those.
    if (name.empty())
        return {};
    std::vector<pid_t> ended;
    for (pid_t pid : ListInstances("/proc", name, getuid(), getpid())) {
        if (kill(pid, SIGTERM) == 0)
            ended.push_back(pid);
    }
    return ended;
}
