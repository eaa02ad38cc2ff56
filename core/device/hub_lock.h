#pragma once
// The studio and vantorctl never talk to one hub at once: the link takes an advisory
// lock (flock) on a file named after the hub's path when it opens the hub, and holds it
// as long as the handle. A firmware update holds one more lock for its whole length,
// since the hub leaves the bus while it restarts and may come back under another node;
// while another program holds that one, no hub is opened at all.
//
// Locking is off until a program names the folder of its lock files: the studio and
// vantorctl do at start-up, so tests, benchmarks and simulated hubs in two processes
// never refuse each other by accident.
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

// Another program holds the lock; `holder` names it as it named itself ("vantorctl",
// "vantor_studio"), or says that it is unknown.
struct HubBusy {
    std::string holder;
};

// A lock held until destruction; an empty one protects nothing (locking is off, or its
// file could not be made) and blocks nothing.
class HubLock {
public:
    HubLock() = default;
    explicit HubLock(int fd) : fd_(fd) {}
    HubLock(HubLock&& other) noexcept;
    HubLock& operator=(HubLock&& other) noexcept;
    HubLock(const HubLock&) = delete;
    HubLock& operator=(const HubLock&) = delete;
    ~HubLock();

    bool Held() const { return fd_ >= 0; }

private:
    friend std::variant<HubLock, HubBusy> LockUpdate();
    int fd_ = -1;
    // The update lock, counted while held.
    bool update_ = false;
};

// The system's lock folder (/run/lock) where it can be written, else the user's runtime
// folder, else the temporary one.
std::filesystem::path DefaultHubLockFolder();
// Turns locking on with lock files in `folder`; an empty path turns it off again.
void SetHubLockFolder(const std::filesystem::path& folder);
// How this program names itself to the other one; its executable's name by default.
void SetHubLockOwner(const std::string& name);

// The lock file of the hub at `path`: a name of safe characters only, whatever the
// path holds, with a hash of the whole path so two paths never share it.
std::string HubLockFileName(const std::string& path);

// Takes the lock of the hub at `path` without waiting; busy while another program holds
// it, or holds the update lock (this program's own update never blocks it).
std::variant<HubLock, HubBusy> LockHub(const std::string& path);
// Takes the update lock without waiting, for a firmware update and the hub's set-up
// after it.
std::variant<HubLock, HubBusy> LockUpdate();
