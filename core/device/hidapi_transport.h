#pragma once
// The transport on the system's hidapi (hidraw backend).
#include <atomic>

#include "core/device/transport.h"

class HidapiTransport final : public HidTransport {
public:
    std::vector<HidDeviceInfo> Enumerate() override;
    std::unique_ptr<HidDevice> Open(const std::string& path) override;
    bool Refused() const override { return refused_; }
    // hidapi cannot wait for devices to come or go.
    void WaitForChange(std::uint32_t) override {}

private:
    std::atomic<bool> refused_{false};
};

// The system's hidapi, one for the process: the transport the program's own link
// starts on.
HidapiTransport& SystemHidapi();
