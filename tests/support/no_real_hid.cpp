#include "tests/support/no_real_hid.h"

#include <gtest/gtest.h>

#include "core/device/vantor.h"

namespace {

constexpr const char* kInstallHub =
    "the test reached for the machine's HID devices: hand the link the simulated hub first "
    "(vantor.UseTransport(hub), or a fixture that does)";

class NoRealHidTransport final : public HidTransport {
public:
    std::vector<HidDeviceInfo> Enumerate() override
    {
        // ADD_FAILURE() does not end the function, so an empty result still has to be returned and
        // the test runs on.
        ADD_FAILURE() << kInstallHub;
        return {};
    }
    std::unique_ptr<HidDevice> Open(const std::string& path) override
    {
        ADD_FAILURE() << kInstallHub << "; opened " << path;
        return nullptr;
    }
    bool Refused() const override { return false; }
    // Returns at once, whatever time is asked for.
    void WaitForChange(std::uint32_t) override {}
};

class EmptyBus final : public HidTransport {
public:
    std::vector<HidDeviceInfo> Enumerate() override { return {}; }
    std::unique_ptr<HidDevice> Open(const std::string&) override { return nullptr; }
    bool Refused() const override { return false; }
    void WaitForChange(std::uint32_t) override {}
};

class NoRealHidEnvironment final : public ::testing::Environment {
public:
    void SetUp() override { vantor.UseTransport(NoRealHid()); }
};

// Registered before main runs; gtest owns the environment.
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new NoRealHidEnvironment);

}  // namespace

HidTransport& NoRealHid()
{
    // Built on the first call and kept until the program exits, so the link can go on using the
    // reference between tests.
    static NoRealHidTransport transport;
    return transport;
}

HidTransport& NoHubPlugged()
{
    static EmptyBus bus;
    return bus;
}
