#include "core/device/discovery.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A bus of listed devices that records which ones were opened and are still open.
class FakeBus final : public HidTransport {
public:
    std::vector<HidDeviceInfo> devices;
    std::set<std::string> unopenable;
    std::vector<std::string> opened;
    int open_now = 0;

    std::vector<HidDeviceInfo> Enumerate() override { return devices; }

    std::unique_ptr<HidDevice> Open(const std::string& path) override
    {
        // Recorded before the refusal check, so failed attempts are listed too.
        opened.push_back(path);
        if (unopenable.count(path))
            return nullptr;
        return std::make_unique<Device>(*this, path);
    }
    bool Refused() const override { return false; }
    void WaitForChange(std::uint32_t) override {}

    // Its constructor and destructor keep the bus's count of open handles. Reads and writes just
    // fail, because these tests exchange no reports.
    class Device final : public HidDevice {
    public:
        Device(FakeBus& bus, std::string path) : bus_(bus), path(std::move(path)) { ++bus_.open_now; }
        ~Device() override { --bus_.open_now; }
        int Write(std::span<const std::uint8_t>) override { return -1; }
        int Read(std::span<std::uint8_t>, int) override { return -1; }

    private:
        // The destructor uses this reference, so the bus must outlive the device. The tests
        // declare the bus before the handle for that reason.
        FakeBus& bus_;

    public:
        std::string path;
    };
};

// want_rev is -7, the value set before the call, when no hub can be opened.
struct Case {
    std::string name;
    std::vector<HidDeviceInfo> devices;
    std::set<std::string> unopenable;
    int want_found;
    std::string want_path;  // empty: no handle
    std::int32_t want_rev;
};

TEST(Discovery, OpensTheFirstHubInEnumerationOrder)
{
    const HidDeviceInfo mouse{"mouse", 0x046D, 0xC077, 0x0100};
    const HidDeviceInfo other_product{"other", 0x1818, 0x0003, 0x0400};
    const Case cases[] = {
        {"no device at all", {}, {}, 0, "", -7},
        {"only other devices", {mouse, other_product}, {}, 0, "", -7},
        {"hub after others", {mouse, other_product, {"hub", 0x1818, 0x0002, 0x0400}}, {}, 1, "hub", 1024},
        {"release 0x0102", {{"hub", 0x1818, 0x0002, 0x0102}}, {}, 1, "hub", 258},
        {"two hubs",
         {{"first", 0x1818, 0x0002, 0x0300}, {"second", 0x1818, 0x0002, 0x0400}},
         {},
         1,
         "first",
         0x0300},
        {"first hub cannot be opened",
         {{"first", 0x1818, 0x0002, 0x0300}, {"second", 0x1818, 0x0002, 0x0400}},
         {"first"},
         1,
         "second",
         0x0400},
        {"the only hub cannot be opened", {{"hub", 0x1818, 0x0002, 0x0400}}, {"hub"}, 0, "", -7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBus bus;
        bus.devices = c.devices;
        bus.unopenable = c.unopenable;
        std::int32_t rev = -7;
        std::unique_ptr<HidDevice> handle;
        EXPECT_EQ(GetHandle(bus, rev, handle), c.want_found);
        EXPECT_EQ(rev, c.want_rev);
        const auto* device = dynamic_cast<FakeBus::Device*>(handle.get());
        EXPECT_EQ(device ? device->path : "", c.want_path);
        EXPECT_EQ(bus.open_now, c.want_path.empty() ? 0 : 1) << "devices that did not match stay closed";
        for (const auto& path : bus.opened)
            EXPECT_NE(path, "mouse") << "only matching devices are opened";
    }
}

TEST(Discovery, ClosesTheHandleOfAFailedLinkBeforeStoringANewOne)
{
    FakeBus bus;
    bus.devices = {{"hub", 0x1818, 0x0002, 0x0400}};
    std::int32_t rev = 0;
    std::unique_ptr<HidDevice> handle;
    ASSERT_EQ(GetHandle(bus, rev, handle), 1);
    ASSERT_EQ(GetHandle(bus, rev, handle), 1);
    EXPECT_EQ(bus.open_now, 1);

    bus.devices = {{"mouse", 0x046D, 0xC077, 0x0100}};
    EXPECT_EQ(GetHandle(bus, rev, handle), 0);
    EXPECT_EQ(handle, nullptr);
    EXPECT_EQ(bus.open_now, 0);
}

TEST(Discovery, WithNoDeviceListedKeepsTheHandle)
{
    FakeBus bus;
    bus.devices = {{"hub", 0x1818, 0x0002, 0x0400}};
    std::int32_t rev = 0;
    std::unique_ptr<HidDevice> handle;
    ASSERT_EQ(GetHandle(bus, rev, handle), 1);
    bus.devices.clear();
    EXPECT_EQ(GetHandle(bus, rev, handle), 0);
    EXPECT_NE(handle, nullptr);
}

}  // namespace
