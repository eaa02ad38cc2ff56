#pragma once
// The HID access the link is built on, at the level of hidapi: list the devices, open
// one by path, move single reports. The studio uses hidapi; tests, benchmarks and the
// demo hand the link the simulated hub instead.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct HidDeviceInfo {
    std::string path;
    std::uint16_t vendor_id = 0;
    std::uint16_t product_id = 0;
    std::uint16_t release = 0;
};

// An open device; destroying it closes it. Not thread-safe: the link serialises calls.
class HidDevice {
public:
    virtual ~HidDevice() = default;
    // Sends one report, the report id byte first. Returns the bytes sent, or -1 when the
    // device is gone.
    virtual int Write(std::span<const std::uint8_t> report) = 0;
    // Waits at most timeout_ms (0: takes only what is already queued) for one input
    // report and stores it without a report id byte. Returns its length, 0 when none
    // came in time, -1 when the device is gone.
    virtual int Read(std::span<std::uint8_t> report, int timeout_ms) = 0;
    // The system's words for the last failed Write or Read; empty when it gave none.
    virtual std::string Error() const { return {}; }
};

class HidTransport {
public:
    virtual ~HidTransport() = default;
    // Every HID device present now, in enumeration order.
    virtual std::vector<HidDeviceInfo> Enumerate() = 0;
    // nullptr when the device cannot be opened.
    virtual std::unique_ptr<HidDevice> Open(const std::string& path) = 0;
    // Whether a device listed by the last Enumerate could not be opened for lack of
    // permission, rather than because it was gone or failed.
    virtual bool Refused() const = 0;
    // Waits at most max_ms for the set of devices to change; returns at once when the
    // transport has no way to tell.
    virtual void WaitForChange(std::uint32_t max_ms) = 0;
};
