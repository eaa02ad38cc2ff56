#pragma once
// Discovery walks every HID device, and the link worker runs it on every pass while no
// hub is open. On Linux the set of hidraw devices only changes when udev says so, so the
// studio lists the devices again only after a udev event on the hidraw subsystem (and
// once a second, in case no udev daemon delivers events). The simulated hub needs none
// of this and is used directly.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "device/transport.h"

// Watches the hidraw subsystem through a libudev monitor. Without udev it reports a
// change on every call, so the caller falls back to listing every time.
class HidMonitor {
public:
    HidMonitor();
    ~HidMonitor();
    HidMonitor(const HidMonitor&) = delete;
    HidMonitor& operator=(const HidMonitor&) = delete;

    // Whether a hidraw device was added, removed or changed since the last call; true
    // on the first call. Never blocks.
    bool Changed();
    // Waits at most max_ms for a udev event, leaving it for Changed. False at once when
    // there is no udev to wait on.
    bool Wait(std::uint32_t max_ms);

private:
    struct Udev;
    std::unique_ptr<Udev> udev_;
    bool first_ = true;
};

// A transport that keeps the last device list until `changed` says it may be out of
// date or kRelistMs passed, and remembers whether the last discovery found a device it
// was refused access to.
class WatchedTransport final : public HidTransport {
public:
    static constexpr std::uint64_t kRelistMs = 1000;

    // `denied(path)`: after a failed open, whether access was refused rather than the
    // device gone. `wait(max_ms)`: waits for a change as HidMonitor::Wait does.
    WatchedTransport(HidTransport& inner, std::function<bool()> changed,
                     std::function<bool(const std::string&)> denied,
                     std::function<bool(std::uint32_t)> wait = {});

    std::vector<HidDeviceInfo> Enumerate() override;
    std::unique_ptr<HidDevice> Open(const std::string& path) override;
    // A device listed by the last discovery refused to be opened.
    bool Refused() const;
    // Waits until the device set may have changed or a periodic listing is due, at most
    // max_ms. False at once when changes cannot be waited for.
    bool WaitForChange(std::uint32_t max_ms);

private:
    HidTransport& inner_;
    std::function<bool()> changed_;
    std::function<bool(const std::string&)> denied_;
    std::function<bool(std::uint32_t)> wait_;
    mutable std::mutex mutex_;
    std::vector<HidDeviceInfo> listed_;
    std::uint64_t listed_at_ms_ = 0;
    bool have_list_ = false;
    bool refused_ = false;
};

// Whether opening `path` read-write is refused for lack of permission.
bool AccessDenied(const std::string& path);

// The studio's transport: hidapi behind a hidraw monitor.
HidTransport& WatchedHidapi();

// Whether `transport` is a WatchedTransport whose last discovery was refused access to
// a device it listed.
bool HubRefused(const HidTransport& transport);
// While no hub is open: waits on `transport` for a change of the device set, at most
// max_ms, when it is a WatchedTransport that can; false at once otherwise.
bool WaitForHidChange(HidTransport& transport, std::uint32_t max_ms);
