/*
 * Picks the HID backend at compile time: Windows' own interfaces or hidapi.
 */
#include "core/device/system_hid.h"

#ifdef _WIN32
#include "core/device/windows_transport.h"
#else
#include "core/device/hidapi_transport.h"
#endif

HidTransport& SystemHid()
{
#ifdef _WIN32
    return SystemWindowsHid();
#else
    return SystemHidapi();
#endif
}
