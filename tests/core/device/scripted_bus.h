#pragma once
// One hub on a bus whose reads come from a script and whose writes are recorded byte for
// byte, report id included. When the script runs out the device is gone. The script is
// what arrives while somebody waits: nothing is queued beforehand, so the link's drain
// before a request leaves it for the reply.
#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "core/device/discovery.h"
#include "core/device/transport.h"

class ScriptedBus final : public HidTransport {
public:
    std::deque<std::vector<std::uint8_t>> reads;
    std::vector<std::vector<std::uint8_t>> written;
    bool fail_writes = false;
    int open_now = 0;

    std::vector<HidDeviceInfo> Enumerate() override
    {
        return {{"hub", kVantorVendor, kVantorProduct, kVantorRelease}};
    }

    std::unique_ptr<HidDevice> Open(const std::string&) override { return std::make_unique<Device>(*this); }
    bool Refused() const override { return false; }
    void WaitForChange(std::uint32_t) override {}

private:
    class Device final : public HidDevice {
    public:
        explicit Device(ScriptedBus& bus) : bus_(bus) { ++bus_.open_now; }
        ~Device() override { --bus_.open_now; }

        int Write(std::span<const std::uint8_t> report) override
        {
            if (bus_.fail_writes)
                return -1;
            bus_.written.emplace_back(report.begin(), report.end());
            return static_cast<int>(report.size());
        }

        int Read(std::span<std::uint8_t> report, int timeout_ms) override
        {
            if (timeout_ms == 0)
                return 0;
            if (bus_.reads.empty())
                return -1;
            const auto next = std::move(bus_.reads.front());
            bus_.reads.pop_front();
            const std::size_t length = std::min(next.size(), report.size());
            std::copy_n(next.begin(), length, report.begin());
            return static_cast<int>(length);
        }

    private:
        ScriptedBus& bus_;
    };
};
