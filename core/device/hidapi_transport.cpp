/*
 * Lists and opens HID devices through the hidapi library and hands out each opened one as an
 * object that owns its handle. Enumerate and Open both make sure the library has started, and
 * return an empty list or null when it has not. They share refused_: Enumerate clears it and Open
 * sets it when permissions block a node, so it covers the opens since the last enumeration.
 */
#include "core/device/hidapi_transport.h"

#include <fcntl.h>
#include <hidapi/hidapi.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace {

// hid_init is not thread-safe and every other call would run it implicitly.
bool InitOnce()
{
    // Initialising a local static runs once even when threads arrive together; a failed start is
    // remembered as well and not tried again.
    static const bool ready = hid_init() == 0;
    return ready;
}

// Whether opening `path` read-write is refused for lack of permission.
bool AccessDenied(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return false;
    }
    return errno == EACCES || errno == EPERM;
}

class HidapiDevice final : public HidDevice {
public:
    // Takes ownership of an open handle; copying is deleted because two owners would close it
    // twice.
    explicit HidapiDevice(hid_device* device) : device_(device) {}
    ~HidapiDevice() override { hid_close(device_); }
    HidapiDevice(const HidapiDevice&) = delete;
    HidapiDevice& operator=(const HidapiDevice&) = delete;

    int Write(std::span<const std::uint8_t> report) override
    {
        return hid_write(device_, report.data(), report.size());
    }

    int Read(std::span<std::uint8_t> report, int timeout_ms) override
    {
        // Gives the bytes read, 0 when the timeout passes without a report, or -1 on failure.
        return hid_read_timeout(device_, report.data(), report.size(), timeout_ms);
    }

    std::string Error() const override
    {
        // hidapi's words are the system's (strerror), so plain ASCII in practice.
        const wchar_t* text = hid_error(device_);
        std::string narrow;
        // A null text gives an empty string, and a character outside ASCII becomes '?'.
        for (; text && *text; ++text)
            narrow += *text < 0x80 ? static_cast<char>(*text) : '?';
        return narrow;
    }

private:
    hid_device* device_;
};

}  // namespace

std::vector<HidDeviceInfo> HidapiTransport::Enumerate()
{
    std::vector<HidDeviceInfo> found;
    refused_ = false;
    if (!InitOnce())
        return found;
    // Zero for both vendor and product matches every device.
    hid_device_info* list = hid_enumerate(0, 0);
    for (const hid_device_info* info = list; info; info = info->next)
        found.push_back({info->path ? info->path : "", info->vendor_id, info->product_id, info->release_number});
    hid_free_enumeration(list);
    return found;
}

std::unique_ptr<HidDevice> HidapiTransport::Open(const std::string& path)
{
    if (!InitOnce())
        return nullptr;
    hid_device* device = hid_open_path(path.c_str());
    if (!device) {
        // hidapi keeps no errno, so ask the node itself why.
        if (AccessDenied(path))
            refused_ = true;
        return nullptr;
    }
    return std::make_unique<HidapiDevice>(device);
}

HidapiTransport& SystemHidapi()
{
    static HidapiTransport hidapi;
    return hidapi;
}
