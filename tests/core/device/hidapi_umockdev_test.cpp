// The hidapi transport against an emulated hidraw node: umockdev fakes sysfs, udev and
// the device node, so hidapi lists and opens a hub that is not there, without root.
// umockdev serves only blocking reads of the node (a read with a time-out sees nothing).
#include <linux/hidraw.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>
#include <umockdev.h>

#include "core/device/discovery.h"
#include "core/device/hidapi_transport.h"

namespace {

// The device's side of the node: what hidapi wrote, and reports for it to read.
struct NodeSide {
    // The handlers and the test body both touch the two containers, so each access takes this
    // mutex first.
    std::mutex mutex;
    // One entry per write, with the report id byte still in front: a 64-byte report shows up here
    // as 65 bytes.
    std::vector<std::vector<std::uint8_t>> written;
    // The front goes out next. One read takes one whole entry, even when the reader's buffer is
    // shorter.
    std::deque<std::vector<std::uint8_t>> to_read;
};

// TRUE tells umockdev that the request has been answered through the client; FALSE leaves it to
// umockdev's own handling, which is what any request other than the size query gets.
gboolean OnIoctl(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer)
{
    // hidapi asks for the report descriptor's size to make sure the node is hidraw.
    if (umockdev_ioctl_client_get_request(client) != HIDIOCGRDESCSIZE)
        return FALSE;
    GError* error = nullptr;
    // The ioctl's argument is a pointer in the caller's memory. Resolving it gives a block of one
    // int that can be filled here and reaches the caller when the request completes, so the length
    // has to be copied in before that.
    UMockdevIoctlData* size =
        umockdev_ioctl_data_resolve(umockdev_ioctl_client_get_arg(client), 0, sizeof(int), &error);
    if (!size)
        return FALSE;
    const int length = 34;
    std::memcpy(size->data, &length, sizeof length);
    umockdev_ioctl_client_complete(client, 0, 0);
    return TRUE;
}

// Unlike an ioctl's argument, a write's argument already holds the bytes themselves, so nothing
// has to be resolved.
gboolean OnWrite(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer data)
{
    auto& node = *static_cast<NodeSide*>(data);
    UMockdevIoctlData* bytes = umockdev_ioctl_client_get_arg(client);
    {
        // The record is made before the request completes. The writer's call returns only after
        // completion, so a test that looks at `written` right after a write finds its entry there.
        std::lock_guard lock(node.mutex);
        node.written.emplace_back(bytes->data, bytes->data + bytes->data_len);
    }
    // The full length goes back as the result, so a write of 65 bytes returns 65 to hidapi.
    umockdev_ioctl_client_complete(client, bytes->data_len, 0);
    return TRUE;
}

// Hands out the oldest queued report. With nothing queued the read is left unanswered here, so a
// test has to queue its report before it reads.
gboolean OnRead(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer data)
{
    auto& node = *static_cast<NodeSide*>(data);
    UMockdevIoctlData* buffer = umockdev_ioctl_client_get_arg(client);
    std::vector<std::uint8_t> report;
    {
        std::lock_guard lock(node.mutex);
        if (node.to_read.empty())
            return FALSE;
        report = std::move(node.to_read.front());
        node.to_read.pop_front();
    }
    // The shorter of the two lengths wins, so neither buffer is overrun. What does not fit is
    // dropped, not kept for the next read.
    const int length = std::min<int>(buffer->data_len, static_cast<int>(report.size()));
    std::memcpy(buffer->data, report.data(), length);
    umockdev_ioctl_client_complete(client, length, 0);
    return TRUE;
}

// One USB device with one HID interface and its hidraw node.
std::string DeviceDescription(int number, const char* product, const char* release)
{
    const std::string usb = "/devices/usb1/1-" + std::to_string(number);
    // Number 2 with product 0002 gives /devices/usb1/1-2/1-2:1.0/0003:1818:0002.0002. The last
    // group is padded for a single digit, so `number` has to stay between 0 and 9.
    const std::string hid =
        usb + "/1-" + std::to_string(number) + ":1.0/0003:1818:" + product + ".000" + std::to_string(number);
    // Vendor and product have eight hex digits each in this form, hence the four zeros put before
    // the four-digit product.
    const std::string hid_id = std::string("0003:00001818:0000") + product;
    const std::string node = "hidraw" + std::to_string(number);
    // Four records, each ended by a blank line: USB device, interface, HID device, hidraw node.
    // Their paths nest, which lets a lookup climb from the node to its parents. Inside the uevent
    // attribute the line breaks are written as a backslash and an n, because a real one would end
    // the attribute.
    return "P: " + usb + "\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\nA: idVendor=1818\nA: idProduct=" + product +
        "\nA: bcdDevice=" + release +
        "\nA: manufacturer=Vantor\nA: product=Hub\nA: serial=" + std::to_string(number) + "\n\n" + "P: " + usb +
        "/1-" + std::to_string(number) +
        ":1.0\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_interface\nA: bInterfaceNumber=00\n\n" + "P: " + hid +
        "\nE: SUBSYSTEM=hid\nE: HID_ID=" + hid_id +
        "\nE: HID_NAME=Vantor Hub\nE: HID_UNIQ=" + std::to_string(number) + "\nA: uevent=HID_ID=" + hid_id +
        "\\nHID_NAME=Vantor Hub\\nHID_UNIQ=" + std::to_string(number) + "\\n\n\n" + "P: " + hid + "/hidraw/" +
        node + "\nN: " + node + "\nE: DEVNAME=/dev/" + node +
        "\nE: SUBSYSTEM=hidraw\nA: dev=241:" + std::to_string(number) + "\n\n";
}

class HidapiTransportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testbed_ = umockdev_testbed_new();
        GError* error = nullptr;
        // The two hubs differ in product and release, so a test can tell which of them discovery
        // chose. Only the second, hidraw2, gets the handlers below.
        const std::string devices = DeviceDescription(1, "0003", "0400") + DeviceDescription(2, "0002", "0102");
        ASSERT_TRUE(umockdev_testbed_add_from_string(testbed_, devices.c_str(), &error));
        handler_ = umockdev_ioctl_base_new();
        // All three handlers get a bare pointer to `node_`, so it has to outlive `handler_`;
        // TearDown lets go of the handler while the member still exists.
        g_signal_connect(handler_, "handle-ioctl", G_CALLBACK(OnIoctl), &node_);
        g_signal_connect(handler_, "handle-write", G_CALLBACK(OnWrite), &node_);
        g_signal_connect(handler_, "handle-read", G_CALLBACK(OnRead), &node_);
        ASSERT_TRUE(umockdev_testbed_attach_ioctl(testbed_, "/dev/hidraw2", handler_, &error));
    }

    void TearDown() override
    {
        // Clearing a null pointer does nothing, so this also works after SetUp stopped at a failed
        // assertion.
        g_clear_object(&handler_);
        g_clear_object(&testbed_);
    }

    NodeSide node_;
    UMockdevTestbed* testbed_ = nullptr;
    UMockdevIoctlBase* handler_ = nullptr;
    HidapiTransport transport_;
};

TEST_F(HidapiTransportTest, ListsEveryHidDeviceWithItsIdsAndRelease)
{
    auto devices = transport_.Enumerate();
    // Sorting by path keeps the checks below independent of the order in which the devices are
    // listed.
    std::sort(devices.begin(), devices.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_EQ(devices[0].path, "/dev/hidraw1");
    EXPECT_EQ(devices[0].product_id, 0x0003);
    EXPECT_EQ(devices[1].path, "/dev/hidraw2");
    EXPECT_EQ(devices[1].vendor_id, 0x1818);
    EXPECT_EQ(devices[1].product_id, 0x0002);
    EXPECT_EQ(devices[1].release, 0x0102);
}

TEST_F(HidapiTransportTest, DiscoveryOpensTheHubAndMovesReports)
{
    std::int32_t rev = 0;
    std::unique_ptr<HidDevice> handle;
    ASSERT_EQ(GetHandle(transport_, rev, handle), 1);
    EXPECT_EQ(rev, 258);

    std::vector<std::uint8_t> report(65, 0);
    report[1] = 17;
    report[2] = 22;
    report[64] = 0x5A;
    EXPECT_EQ(handle->Write(report), 65);

    std::vector<std::uint8_t> reply(64);
    for (std::size_t i = 0; i < reply.size(); ++i)
        reply[i] = static_cast<std::uint8_t>(i + 1);
    {
        std::lock_guard lock(node_.mutex);
        node_.to_read.push_back(reply);
        ASSERT_EQ(node_.written.size(), 1u);
        EXPECT_EQ(node_.written[0], report) << "report id 0, then the 64 report bytes";
    }
    std::vector<std::uint8_t> got(64);
    EXPECT_EQ(handle->Read(got, -1), 64);
    EXPECT_EQ(got, reply);
}

}  // namespace

// umockdev works through a preloaded library; start again with it when it is missing.
int main(int argc, char** argv)
{
    const char* preload = std::getenv("LD_PRELOAD");
    // After the restart the variable names the library, so this test fails and the program does
    // not start itself over and over.
    if (!preload || !std::strstr(preload, "libumockdev-preload")) {
        std::string libraries = "libumockdev-preload.so.0";
        // Libraries that were already preloaded stay in the list, behind umockdev's and split off
        // by a colon.
        if (preload && *preload)
            libraries += std::string(":") + preload;
        setenv("LD_PRELOAD", libraries.c_str(), 1);
        // Sanitizer runtimes want to be first; the preload only redirects file access.
        const char* asan = std::getenv("ASAN_OPTIONS");
        setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":verify_asan_link_order=0").c_str(), 1);
        // A successful execv does not return, so the line after it is reached only on failure. The
        // restart comes before InitGoogleTest, which removes its own flags from argv; the new
        // process thus still gets them.
        execv("/proc/self/exe", argv);
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
