/*
 * Unpacks the flat live input entries into lamps, pressed keys and engine speed.
 */
#include "core/device/live_view.h"

LiveView DecodeLiveInput(const LiveInput& input)
{
    LiveView view{};
    for (std::size_t i = 0; i < kLampEntries; ++i)
        view.keypad.led_data[i] = input[i];
    // Key 10 is bit 2 of entry 46.
    for (int k = 0; k < kKeypadKeys; ++k)
        view.keypad.key_data[k] = (input[kKeysLowEntry + k / 8] >> (k % 8)) & 1;
    view.engine_speed = input[kRpmHighEntry] * 256 + input[kRpmLowEntry];
    return view;
}
