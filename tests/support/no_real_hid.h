#pragma once
// Every test binary starts the global link on this transport, so a test that forgot to
// hand it the simulated hub fails at once instead of talking to the machine's real HID
// devices. A fixture that gave the link a hub of its own gives it this one back when it
// ends, before its hub goes. A test of hidapi itself makes its own HidapiTransport.
#include "core/device/transport.h"

HidTransport& NoRealHid();
// A bus with no hub plugged in, for a test of the window alone: the studio as on a
// machine without a hub.
HidTransport& NoHubPlugged();
