#include "core/device/discovery.h"

int GetHandle(HidTransport& transport, std::uint16_t vid, std::uint16_t pid, std::int32_t& rev,
              std::unique_ptr<HidDevice>& handle)
{
    const auto devices = transport.Enumerate();
    if (devices.empty())
        return 0;
    handle.reset();
    for (const auto& device : devices) {
        if (device.vendor_id != vid || device.product_id != pid)
            continue;
        handle = transport.Open(device.path);
        if (handle) {
            rev = device.release;
            return 1;
        }
    }
    return 0;
}
