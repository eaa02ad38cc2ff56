#pragma once
// The machine's own HID, one for the process: hidapi on Linux, the HID and device set-up
// interfaces on Windows. The program's own link starts on it.
#include "core/device/transport.h"

HidTransport& SystemHid();
