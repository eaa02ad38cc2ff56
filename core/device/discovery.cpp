/*
 * Finds a hub that can be both locked and opened, and hands it out as a single device. GetHandle
 * walks the transport's list, passing over foreign devices and hubs held elsewhere. LockedDevice
 * forwards reads and writes and owns the lock, so dropping the handle gives up both.
 */
#include "core/device/discovery.h"

#include <utility>
#include <variant>

#include "core/device/hub_lock.h"

namespace {

// An open hub together with the lock that keeps the other program off it.
class LockedDevice final : public HidDevice {
public:
    LockedDevice(std::unique_ptr<HidDevice> device, HubLock lock)
        : device_(std::move(device)),
          lock_(std::move(lock))
    {}
    int Write(std::span<const std::uint8_t> report) override { return device_->Write(report); }
    int Read(std::span<std::uint8_t> report, int timeout_ms) override { return device_->Read(report, timeout_ms); }

private:
    std::unique_ptr<HidDevice> device_;
    HubLock lock_;
};

}  // namespace

bool IsVantorHub(const HidDeviceInfo& device)
{
    return device.vendor_id == kVantorVendor && device.product_id == kVantorProduct;
}

int GetHandle(HidTransport& transport, std::int32_t& rev, std::unique_ptr<HidDevice>& handle, std::string* busy)
{
    if (busy)
        busy->clear();
    const auto devices = transport.Enumerate();
    if (devices.empty())
        return 0;
    // Closed before any locking, since the old handle may own the lock of the very hub tried
    // below.
    handle.reset();
    for (const auto& device : devices) {
        if (!IsVantorHub(device))
            continue;
        auto lock = LockHub(device.path);
        if (const auto* other = std::get_if<HubBusy>(&lock)) {
            if (busy)
                *busy = other->holder;
            continue;
        }
        // If opening fails, lock goes out of scope with this pass and the next hub is tried.
        handle = transport.Open(device.path);
        if (handle) {
            HubLock& held = std::get<HubLock>(lock);
            // Without a held lock there is nothing to keep, so the plain device is returned.
            if (held.Held())
                handle = std::make_unique<LockedDevice>(std::move(handle), std::move(held));
            rev = device.release;
            return 1;
        }
    }
    return 0;
}
