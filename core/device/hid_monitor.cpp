#include "core/device/hid_monitor.h"

#include <algorithm>
#include <utility>

#include "core/device/clock.h"
#include "core/device/system_hid.h"

#ifdef _WIN32
// Windows tells of devices coming and going only to a window's message loop, which the
// core has none of: the hub is found by listing again once kRelistMs passed.
struct HidMonitor::Udev {};

HidMonitor::HidMonitor() = default;
HidMonitor::~HidMonitor() = default;

bool HidMonitor::Changed()
{
    return std::exchange(first_, false);
}

void HidMonitor::Wait(std::uint32_t max_ms)
{
    TheClock().SleepMs(max_ms);
}
#else
#include <libudev.h>
#include <poll.h>

struct HidMonitor::Udev {
    udev* context = nullptr;
    udev_monitor* monitor = nullptr;

    ~Udev()
    {
        if (monitor)
            udev_monitor_unref(monitor);
        if (context)
            udev_unref(context);
    }
};

HidMonitor::HidMonitor()
{
    auto watch = std::make_unique<Udev>();
    watch->context = udev_new();
    if (!watch->context)
        return;
    // "udev": events after the rules ran, so a node the rules open up is ready for us.
    watch->monitor = udev_monitor_new_from_netlink(watch->context, "udev");
    if (!watch->monitor ||
        udev_monitor_filter_add_match_subsystem_devtype(watch->monitor, "hidraw", nullptr) < 0 ||
        udev_monitor_enable_receiving(watch->monitor) < 0)
        return;
    // Set only when every step worked, so a non-null udev_ means a listening monitor; a half-built
    // one is released on return.
    udev_ = std::move(watch);
}

HidMonitor::~HidMonitor() = default;

bool HidMonitor::Changed()
{
    bool changed = std::exchange(first_, false);
    if (!udev_)
        return true;
    pollfd watch{udev_monitor_get_fd(udev_->monitor), POLLIN, 0};
    // The zero timeout keeps this from blocking. All queued events are taken, so five of them give
    // one true, not five.
    while (poll(&watch, 1, 0) > 0 && (watch.revents & POLLIN)) {
        udev_device* device = udev_monitor_receive_device(udev_->monitor);
        if (!device)
            break;
        udev_device_unref(device);
        changed = true;
    }
    return changed;
}

void HidMonitor::Wait(std::uint32_t max_ms)
{
    if (!udev_)
        return;
    pollfd watch{udev_monitor_get_fd(udev_->monitor), POLLIN, 0};
    poll(&watch, 1, static_cast<int>(max_ms));
}
#endif

WatchedTransport::WatchedTransport(HidTransport& inner, std::function<bool()> changed,
                                   std::function<void(std::uint32_t)> wait)
    : inner_(inner),
      changed_(std::move(changed)),
      wait_(std::move(wait))
{}

void WatchedTransport::WaitForChange(std::uint32_t max_ms)
{
    if (!wait_)
        return;
    std::uint64_t relist_in = 0;
    {
        std::lock_guard lock(mutex_);
        const std::uint64_t since = TheClock().NowMs() - listed_at_ms_;
        // A list 300 ms old leaves 700, so the wait ends by then even if max_ms is 5000. Without a
        // list it is 0 and Enumerate can run at once.
        relist_in = have_list_ && since < kRelistMs ? kRelistMs - since : 0;
    }
    // Called with the mutex released, so other threads can list and open meanwhile.
    wait_(static_cast<std::uint32_t>(std::min<std::uint64_t>(max_ms, relist_in)));
}

std::vector<HidDeviceInfo> WatchedTransport::Enumerate()
{
    std::lock_guard lock(mutex_);
    const std::uint64_t now = TheClock().NowMs();
    // Asked every time, so events do not pile up between the periodic listings.
    const bool changed = changed_();
    if (changed || !have_list_ || now - listed_at_ms_ >= kRelistMs) {
        listed_ = inner_.Enumerate();
        listed_at_ms_ = now;
        have_list_ = true;
    }
    // Cleared on each pass, so Refused speaks only of opens since the latest Enumerate.
    refused_ = false;
    return listed_;
}

std::unique_ptr<HidDevice> WatchedTransport::Open(const std::string& path)
{
    auto device = inner_.Open(path);
    std::lock_guard lock(mutex_);
    if (device) {
        refused_ = false;
    } else if (inner_.Refused()) {
        refused_ = true;
    } else {
        // Gone since it was listed, or failing: list again next time rather than
        // retrying a ghost.
        have_list_ = false;
    }
    return device;
}

bool WatchedTransport::Refused() const
{
    std::lock_guard lock(mutex_);
    return refused_;
}

HidTransport& WatchedHidapi()
{
    static HidMonitor monitor;
    static WatchedTransport watched(
        SystemHid(), [] { return monitor.Changed(); }, [](std::uint32_t max_ms) { monitor.Wait(max_ms); });
    return watched;
}
