#pragma once
// The transport on the system's hidapi (hidraw backend).
#include "device/transport.h"

class HidapiTransport final : public HidTransport {
public:
    std::vector<HidDeviceInfo> Enumerate() override;
    std::unique_ptr<HidDevice> Open(const std::string& path) override;
};
