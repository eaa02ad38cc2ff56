#include "core/device/windows_transport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/device/discovery.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A hub behind the Win32 calls, the way the HID driver answers overlapped I/O: a read
// with no report waiting stays under way until one comes, and a gone hub fails every
// call with ERROR_DEVICE_NOT_CONNECTED.
class FakeDriver final : public Win32DeviceCalls {
public:
    // Reports the hub sends, report id first.
    std::deque<Bytes> reports;
    // Reports handed to WriteFile, whole.
    std::vector<Bytes> written;
    bool gone = false;
    // Writes never complete: the hub stopped taking reports.
    bool stalled = false;
    int reads_started = 0;
    int cancelled = 0;
    int closed = 0;
    std::vector<DWORD> waits_ms;

    BOOL ReadFile(HANDLE, void* buffer, DWORD bytes, OVERLAPPED* overlapped) override
    {
        if (gone)
            return Fail(ERROR_DEVICE_NOT_CONNECTED);
        ++reads_started;
        read_ = Pending{overlapped, static_cast<std::uint8_t*>(buffer), bytes};
        return Deliver() ? TRUE : Fail(ERROR_IO_PENDING);
    }

    BOOL WriteFile(HANDLE, const void* buffer, DWORD bytes, OVERLAPPED* overlapped) override
    {
        if (gone)
            return Fail(ERROR_DEVICE_NOT_CONNECTED);
        const auto* first = static_cast<const std::uint8_t*>(buffer);
        written.emplace_back(first, first + bytes);
        if (stalled) {
            write_ = overlapped;
            return Fail(ERROR_IO_PENDING);
        }
        overlapped->InternalHigh = bytes;
        return TRUE;
    }

    BOOL GetOverlappedResultEx(HANDLE, OVERLAPPED* overlapped, DWORD* bytes, DWORD wait_ms) override
    {
        waits_ms.push_back(wait_ms);
        if (overlapped == write_)
            return Fail(write_cancelled_ ? ERROR_OPERATION_ABORTED : WAIT_TIMEOUT);
        if (read_ && read_->overlapped == overlapped) {
            if (gone || read_cancelled_)
                return Fail(gone ? ERROR_DEVICE_NOT_CONNECTED : ERROR_OPERATION_ABORTED);
            if (!read_->done && !Deliver())
                return Fail(wait_ms ? WAIT_TIMEOUT : ERROR_IO_INCOMPLETE);
        }
        *bytes = static_cast<DWORD>(overlapped->InternalHigh);
        return TRUE;
    }

    BOOL CancelIoEx(HANDLE, OVERLAPPED* overlapped) override
    {
        ++cancelled;
        if (overlapped == write_)
            write_cancelled_ = true;
        else
            read_cancelled_ = true;
        return TRUE;
    }

    BOOL CloseHandle(HANDLE) override
    {
        ++closed;
        return TRUE;
    }

private:
    struct Pending {
        OVERLAPPED* overlapped;
        std::uint8_t* buffer;
        DWORD bytes;
        bool done = false;
    };

    static BOOL Fail(DWORD error)
    {
        SetLastError(error);
        return FALSE;
    }

    // Completes the read under way with the next report, as the driver does when one
    // arrives.
    bool Deliver()
    {
        if (reports.empty())
            return false;
        const Bytes report = reports.front();
        reports.pop_front();
        const std::size_t length = std::min<std::size_t>(report.size(), read_->bytes);
        std::copy_n(report.begin(), length, read_->buffer);
        read_->overlapped->InternalHigh = length;
        read_->done = true;
        return true;
    }

    std::optional<Pending> read_;
    OVERLAPPED* write_ = nullptr;
    bool read_cancelled_ = false;
    bool write_cancelled_ = false;
};

// A report as the hub sends it: report id 0, then 64 bytes counting up from `first`.
Bytes HubReport(std::uint8_t first)
{
    Bytes report(kWireBytes, 0);
    for (std::size_t i = 1; i < report.size(); ++i)
        report[i] = static_cast<std::uint8_t>(first + i - 1);
    return report;
}

// A handle that is never a real one: the fake driver stands in for every call on it.
const HANDLE kFakeFile = reinterpret_cast<HANDLE>(0x4711);

TEST(WindowsHidDevice, WritesSendWholeReportsWithTheReportIdFirst)
{
    struct Case {
        const char* name;
        std::size_t length;
        int want_result;
        bool sent;
    };
    const Case cases[] = {
        {"a whole report", kWireBytes, static_cast<int>(kWireBytes), true},
        {"a short report is filled up with zeros", 14, 14, true},
        {"a report longer than the hub's is refused", kWireBytes + 1, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeDriver driver;
        WindowsHidDevice device(kFakeFile, driver);
        Bytes report(c.length);
        for (std::size_t i = 1; i < report.size(); ++i)
            report[i] = static_cast<std::uint8_t>(0x80 + i);
        EXPECT_EQ(device.Write(report), c.want_result);
        ASSERT_EQ(driver.written.size(), c.sent ? 1U : 0U);
        if (!c.sent) {
            EXPECT_FALSE(device.Error().empty());
            continue;
        }
        Bytes want(kWireBytes, 0);
        std::copy(report.begin(), report.end(), want.begin());
        EXPECT_EQ(driver.written[0], want);
    }
}

TEST(WindowsHidDevice, ReadsDropTheReportIdAndKeepAReadUnderWayAcrossTimeOuts)
{
    FakeDriver driver;
    WindowsHidDevice device(kFakeFile, driver);
    std::array<std::uint8_t, kReportBytes> report{};

    EXPECT_EQ(device.Read(report, 0), 0) << "nothing queued";
    EXPECT_EQ(device.Read(report, 10), 0) << "nothing within the time-out";
    EXPECT_EQ(driver.waits_ms, (std::vector<DWORD>{0, 10}));
    driver.reports.push_back(HubReport(1));
    ASSERT_EQ(device.Read(report, 10), static_cast<int>(kReportBytes));
    EXPECT_EQ(driver.reads_started, 1) << "the read that timed out was the one that got the report";
    EXPECT_EQ(report[0], 1);
    EXPECT_EQ(report[kReportBytes - 1], kReportBytes);

    // A report that arrives at once completes ReadFile itself.
    driver.reports.push_back(HubReport(100));
    ASSERT_EQ(device.Read(report, 10), static_cast<int>(kReportBytes));
    EXPECT_EQ(report[0], 100);
    EXPECT_EQ(driver.reads_started, 2);

    // A caller's buffer shorter than the report takes its start.
    driver.reports.push_back(HubReport(7));
    std::array<std::uint8_t, 4> start{};
    ASSERT_EQ(device.Read(start, 10), 4);
    EXPECT_EQ(start, (std::array<std::uint8_t, 4>{7, 8, 9, 10}));
}

TEST(WindowsHidDevice, AGoneHubIsReportedAsGone)
{
    struct Case {
        const char* name;
        bool read_under_way;
        bool write;
    };
    const Case cases[] = {
        {"a read on a hub already gone", false, false},
        {"a read under way when the hub goes", true, false},
        {"a write", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeDriver driver;
        WindowsHidDevice device(kFakeFile, driver);
        std::array<std::uint8_t, kReportBytes> report{};
        if (c.read_under_way) {
            ASSERT_EQ(device.Read(report, 0), 0);
        }
        driver.gone = true;
        EXPECT_EQ(c.write ? device.Write(HubReport(0)) : device.Read(report, 10), -1);
        EXPECT_NE(device.Error(), "");
        // Still gone on the next call: no stale read is taken for a report.
        EXPECT_EQ(device.Read(report, 10), -1);
    }
}

TEST(WindowsHidDevice, AWriteTheHubDoesNotTakeFailsAfterItsWaitAndIsCancelled)
{
    FakeDriver driver;
    driver.stalled = true;
    WindowsHidDevice device(kFakeFile, driver);
    EXPECT_EQ(device.Write(HubReport(0)), -1);
    ASSERT_FALSE(driver.waits_ms.empty());
    EXPECT_EQ(driver.waits_ms.front(), WindowsHidDevice::kWriteWaitMs);
    EXPECT_EQ(driver.cancelled, 1);
    EXPECT_FALSE(device.Error().empty());
}

TEST(WindowsHidDevice, ClosingCancelsTheReadUnderWayAndClosesTheHandleOnce)
{
    FakeDriver driver;
    {
        WindowsHidDevice device(kFakeFile, driver);
        std::array<std::uint8_t, kReportBytes> report{};
        ASSERT_EQ(device.Read(report, 0), 0);
    }
    EXPECT_EQ(driver.cancelled, 1);
    EXPECT_EQ(driver.closed, 1);
    FakeDriver idle;
    {
        WindowsHidDevice device(kFakeFile, idle);
    }
    EXPECT_EQ(idle.cancelled, 0);
    EXPECT_EQ(idle.closed, 1);
}

// Wine lists no HID devices without a hub passed through to it: discovery on the real
// interfaces walks the empty class list and finds no hub.
TEST(WindowsTransport, DiscoveryWithoutAHubFindsNoneAndKeepsNoHandle)
{
    WindowsTransport transport;
    // The first listing loads the set-up interfaces, which keep handles of their own.
    transport.Enumerate();
    DWORD handles_before = 0;
    ASSERT_TRUE(GetProcessHandleCount(GetCurrentProcess(), &handles_before));
    for (int pass = 0; pass < 5; ++pass) {
        for (const HidDeviceInfo& device : transport.Enumerate())
            EXPECT_FALSE(IsVantorHub(device)) << device.path;
        std::int32_t rev = 7;
        std::unique_ptr<HidDevice> handle;
        EXPECT_EQ(GetHandle(transport, rev, handle), 0);
        EXPECT_EQ(handle, nullptr);
        EXPECT_EQ(rev, 7);
    }
    EXPECT_EQ(transport.Open(R"(\\?\hid#vid_1818&pid_0002#none)"), nullptr);
    EXPECT_FALSE(transport.Refused());
    DWORD handles_after = 0;
    ASSERT_TRUE(GetProcessHandleCount(GetCurrentProcess(), &handles_after));
    EXPECT_EQ(handles_after, handles_before);
}

}  // namespace
