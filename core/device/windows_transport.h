#pragma once
// The transport on Windows' own HID and device set-up interfaces (hid.dll, setupapi.dll),
// where the system has no hidapi.
#include <windows.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/device/hid_data.h"
#include "core/device/transport.h"

// The Win32 calls an open device makes, as a seam: the system's own by default; a test
// stands in for a hub that Wine cannot show.
class Win32DeviceCalls {
public:
    virtual ~Win32DeviceCalls() = default;
    virtual BOOL ReadFile(HANDLE file, void* buffer, DWORD bytes, OVERLAPPED* overlapped);
    virtual BOOL WriteFile(HANDLE file, const void* buffer, DWORD bytes, OVERLAPPED* overlapped);
    virtual BOOL GetOverlappedResultEx(HANDLE file, OVERLAPPED* overlapped, DWORD* bytes, DWORD wait_ms);
    virtual BOOL CancelIoEx(HANDLE file, OVERLAPPED* overlapped);
    virtual BOOL CloseHandle(HANDLE file);
};

// The system's calls, one for the process.
Win32DeviceCalls& SystemDeviceCalls();

// One hub opened for overlapped I/O, so that a read can wait with a time-out. Reports
// travel whole, 65 bytes each way with the report id first, as the HID driver wants
// them; a read that did not complete in time stays under way and is taken up again by
// the next Read, so no report is lost between two of them.
class WindowsHidDevice final : public HidDevice {
public:
    // Takes over `file`, opened with FILE_FLAG_OVERLAPPED.
    WindowsHidDevice(HANDLE file, Win32DeviceCalls& calls);
    ~WindowsHidDevice() override;
    WindowsHidDevice(const WindowsHidDevice&) = delete;
    WindowsHidDevice& operator=(const WindowsHidDevice&) = delete;

    // A report shorter than 65 bytes is filled up with zeros; a longer one is refused.
    int Write(std::span<const std::uint8_t> report) override;
    int Read(std::span<std::uint8_t> report, int timeout_ms) override;
    std::string Error() const override;

    // Longest a write may take before the device counts as gone: the hub takes a report
    // every millisecond, so a second means it stopped taking them.
    static constexpr DWORD kWriteWaitMs = 1000;

private:
    // Waits for `overlapped` at most wait_ms; the bytes it moved, nothing while it is
    // still under way, -1 when it failed.
    std::optional<int> Finish(OVERLAPPED& overlapped, DWORD wait_ms);
    void Remember(DWORD error);

    HANDLE file_;
    Win32DeviceCalls& calls_;
    OVERLAPPED read_{};
    OVERLAPPED write_{};
    bool reading_ = false;
    std::array<std::uint8_t, kWireBytes> in_{};
    std::array<std::uint8_t, kWireBytes> out_{};
    std::atomic<DWORD> error_{ERROR_SUCCESS};
};

class WindowsTransport final : public HidTransport {
public:
    // Discovery as the HID class's interfaces list it, each device asked for its
    // attributes; paths are the interfaces' device paths in UTF-8.
    std::vector<HidDeviceInfo> Enumerate() override;
    std::unique_ptr<HidDevice> Open(const std::string& path) override;
    bool Refused() const override { return refused_; }
    // Windows tells of devices coming and going only to a window; the link lists again
    // on its own pace instead.
    void WaitForChange(std::uint32_t) override {}

private:
    std::atomic<bool> refused_{false};
};

// Windows' HID, one for the process: the transport the program's own link starts on.
WindowsTransport& SystemWindowsHid();
