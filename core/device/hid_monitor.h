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

#include "core/device/transport.h"

// Watches the hidraw subsystem through a libudev monitor. Without udev it reports a
// change on every call, so the caller falls back to listing every time. On Windows it
// reports only the first call, so the caller lists on its timer, and Wait sleeps.
class HidMonitor {
public:
    HidMonitor();
    ~HidMonitor();
    HidMonitor(const HidMonitor&) = delete;
    HidMonitor& operator=(const HidMonitor&) = delete;

    // Whether a hidraw device was added, removed or changed since the last call; true
    // on the first call. Never blocks.
    bool Changed();
    // Waits at most max_ms for a udev event, leaving it for Changed. Returns at once when
    // there is no udev to wait on.
    void Wait(std::uint32_t max_ms);

private:
    struct Udev;
    std::unique_ptr<Udev> udev_;
    bool first_ = true;
};

// A transport that keeps the last device list until `changed` says it may be out of
// date or kRelistMs passed. It tells a refused device from a gone one by asking the
// transport it wraps.
class WatchedTransport final : public HidTransport {
public:
    static constexpr std::uint64_t kRelistMs = 1000;

    // `wait(max_ms)`: waits for a change as HidMonitor::Wait does; without it
    // WaitForChange returns at once.
    WatchedTransport(HidTransport& inner, std::function<bool()> changed,
                     std::function<void(std::uint32_t)> wait = {});

    std::vector<HidDeviceInfo> Enumerate() override;
    std::unique_ptr<HidDevice> Open(const std::string& path) override;
    bool Refused() const override;
    // Also returns once a periodic listing is due.
    void WaitForChange(std::uint32_t max_ms) override;

private:
    HidTransport& inner_;
    std::function<bool()> changed_;
    std::function<void(std::uint32_t)> wait_;
    mutable std::mutex mutex_;
    std::vector<HidDeviceInfo> listed_;
    std::uint64_t listed_at_ms_ = 0;
    bool have_list_ = false;
    bool refused_ = false;
};

// The studio's transport: the system's HID (system_hid.h) behind the monitor.
HidTransport& WatchedHidapi();
