#include "core/device/windows_transport.h"

// setupapi.h and hidsdi.h need windows.h first; mingw's hidsdi.h declares C functions
// without saying so.
#include <setupapi.h>
extern "C" {
#include <hidsdi.h>
}

#include <algorithm>
#include <cstring>

namespace {

// Enumeration steps that fail for another reason than the end of the list skip their
// interface; this many in a row means the list itself is broken.
constexpr DWORD kMaxFailedInterfaces = 256;

std::string Utf8(const wchar_t* wide)
{
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (bytes <= 1)
        return {};
    std::string narrow(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, narrow.data(), bytes, nullptr, nullptr);
    narrow.pop_back();
    return narrow;
}

std::wstring Wide(const std::string& narrow)
{
    const int chars = MultiByteToWideChar(CP_UTF8, 0, narrow.c_str(), -1, nullptr, 0);
    if (chars <= 1)
        return {};
    std::wstring wide(static_cast<std::size_t>(chars), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, narrow.c_str(), -1, wide.data(), chars);
    wide.pop_back();
    return wide;
}

// The device path of one interface of `list`, or empty when it cannot be had.
std::wstring DevicePath(HDEVINFO list, SP_DEVICE_INTERFACE_DATA& interface_data)
{
    // The first call only learns the size; its own result is always a failure.
    DWORD required = 0;
    SetupDiGetDeviceInterfaceDetailW(list, &interface_data, nullptr, 0, &required, nullptr);
    if (required < sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W))
        return {};
    // The buffer is the size the first call reported, aligned for the record's size field.
    std::vector<DWORD> buffer((required + sizeof(DWORD) - 1) / sizeof(DWORD));
    auto* detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_W*>(buffer.data());
    // The size of the record's fixed part: 8 in a 64-bit process (6 in a 32-bit one).
    detail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W);
    if (!SetupDiGetDeviceInterfaceDetailW(list, &interface_data, detail, required, nullptr, nullptr))
        return {};
    return detail->DevicePath;
}

}  // namespace

BOOL Win32DeviceCalls::ReadFile(HANDLE file, void* buffer, DWORD bytes, OVERLAPPED* overlapped)
{
    return ::ReadFile(file, buffer, bytes, nullptr, overlapped);
}

BOOL Win32DeviceCalls::WriteFile(HANDLE file, const void* buffer, DWORD bytes, OVERLAPPED* overlapped)
{
    return ::WriteFile(file, buffer, bytes, nullptr, overlapped);
}

BOOL Win32DeviceCalls::GetOverlappedResultEx(HANDLE file, OVERLAPPED* overlapped, DWORD* bytes, DWORD wait_ms)
{
    return ::GetOverlappedResultEx(file, overlapped, bytes, wait_ms, FALSE);
}

BOOL Win32DeviceCalls::CancelIoEx(HANDLE file, OVERLAPPED* overlapped)
{
    return ::CancelIoEx(file, overlapped);
}

BOOL Win32DeviceCalls::CloseHandle(HANDLE file)
{
    return ::CloseHandle(file);
}

Win32DeviceCalls& SystemDeviceCalls()
{
    static Win32DeviceCalls calls;
    return calls;
}

WindowsHidDevice::WindowsHidDevice(HANDLE file, Win32DeviceCalls& calls) : file_(file), calls_(calls)
{
    // Manual-reset events, as overlapped I/O on one handle from two threads needs.
    read_.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    write_.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
}

WindowsHidDevice::~WindowsHidDevice()
{
    if (reading_) {
        // The driver writes into in_ until the read is over: wait for the cancel to land.
        calls_.CancelIoEx(file_, &read_);
        DWORD ignored = 0;
        calls_.GetOverlappedResultEx(file_, &read_, &ignored, INFINITE);
    }
    calls_.CloseHandle(file_);
    CloseHandle(read_.hEvent);
    CloseHandle(write_.hEvent);
}

void WindowsHidDevice::Remember(DWORD error)
{
    error_ = error;
}

std::optional<int> WindowsHidDevice::Finish(OVERLAPPED& overlapped, DWORD wait_ms)
{
    DWORD moved = 0;
    if (calls_.GetOverlappedResultEx(file_, &overlapped, &moved, wait_ms))
        return static_cast<int>(moved);
    const DWORD error = GetLastError();
    // WAIT_TIMEOUT after a wait, ERROR_IO_INCOMPLETE when asked without one.
    if (error == WAIT_TIMEOUT || error == ERROR_IO_INCOMPLETE)
        return std::nullopt;
    Remember(error);
    return -1;
}

int WindowsHidDevice::Write(std::span<const std::uint8_t> report)
{
    if (report.size() > out_.size()) {
        Remember(ERROR_INVALID_USER_BUFFER);
        return -1;
    }
    out_.fill(0);
    std::copy(report.begin(), report.end(), out_.begin());
    ResetEvent(write_.hEvent);
    if (!calls_.WriteFile(file_, out_.data(), static_cast<DWORD>(out_.size()), &write_) &&
        GetLastError() != ERROR_IO_PENDING) {
        Remember(GetLastError());
        return -1;
    }
    const std::optional<int> sent = Finish(write_, kWriteWaitMs);
    if (!sent) {
        // Still under way after a second: the hub no longer takes reports.
        calls_.CancelIoEx(file_, &write_);
        DWORD ignored = 0;
        calls_.GetOverlappedResultEx(file_, &write_, &ignored, INFINITE);
        Remember(ERROR_TIMEOUT);
        return -1;
    }
    // The caller counts the bytes of its own report, not the zeros that filled it up.
    return *sent < 0 ? -1 : std::min(*sent, static_cast<int>(report.size()));
}

int WindowsHidDevice::Read(std::span<std::uint8_t> report, int timeout_ms)
{
    if (!reading_) {
        ResetEvent(read_.hEvent);
        if (!calls_.ReadFile(file_, in_.data(), static_cast<DWORD>(in_.size()), &read_) &&
            GetLastError() != ERROR_IO_PENDING) {
            Remember(GetLastError());
            return -1;
        }
        reading_ = true;
    }
    const std::optional<int> got = Finish(read_, static_cast<DWORD>(std::max(timeout_ms, 0)));
    if (!got)
        return 0;
    reading_ = false;
    if (*got < 0)
        return -1;
    // The report id comes first; the caller takes the report without it.
    const std::size_t length = std::min<std::size_t>(std::max(*got - 1, 0), report.size());
    std::copy_n(in_.begin() + 1, length, report.begin());
    return static_cast<int>(length);
}

std::string WindowsHidDevice::Error() const
{
    const DWORD error = error_;
    if (error == ERROR_SUCCESS)
        return {};
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        error, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string words = length ? Utf8(text) : "system error " + std::to_string(error);
    LocalFree(text);
    while (!words.empty() && (words.back() == '\n' || words.back() == '\r' || words.back() == '.'))
        words.pop_back();
    return words;
}

std::vector<HidDeviceInfo> WindowsTransport::Enumerate()
{
    std::vector<HidDeviceInfo> found;
    refused_ = false;
    GUID hid_class{};
    HidD_GetHidGuid(&hid_class);
    const HDEVINFO list =
        SetupDiGetClassDevsW(&hid_class, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
    if (list == INVALID_HANDLE_VALUE)
        return found;
    SP_DEVICE_INTERFACE_DATA interface_data{};
    // 32 in a 64-bit process (28 in a 32-bit one).
    interface_data.cbSize = sizeof interface_data;
    DWORD failed_in_a_row = 0;
    for (DWORD index = 0; failed_in_a_row < kMaxFailedInterfaces; ++index) {
        if (!SetupDiEnumDeviceInterfaces(list, nullptr, &hid_class, index, &interface_data)) {
            if (GetLastError() == ERROR_NO_MORE_ITEMS)
                break;
            ++failed_in_a_row;
            continue;
        }
        failed_in_a_row = 0;
        const std::wstring path = DevicePath(list, interface_data);
        if (path.empty())
            continue;
        // No access asked for: the attributes need none, and devices the system holds for
        // itself (keyboards, mice) still answer; Open asks for reading and writing.
        const HANDLE device =
            CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        if (device == INVALID_HANDLE_VALUE)
            continue;
        HIDD_ATTRIBUTES attributes{};
        attributes.Size = sizeof attributes;
        if (HidD_GetAttributes(device, &attributes))
            found.push_back(
                {Utf8(path.c_str()), attributes.VendorID, attributes.ProductID, attributes.VersionNumber});
        CloseHandle(device);
    }
    SetupDiDestroyDeviceInfoList(list);
    return found;
}

std::unique_ptr<HidDevice> WindowsTransport::Open(const std::string& path)
{
    const HANDLE device =
        CreateFileW(Wide(path).c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
    if (device == INVALID_HANDLE_VALUE) {
        if (GetLastError() == ERROR_ACCESS_DENIED)
            refused_ = true;
        return nullptr;
    }
    return std::make_unique<WindowsHidDevice>(device, SystemDeviceCalls());
}

WindowsTransport& SystemWindowsHid()
{
    static WindowsTransport transport;
    return transport;
}
