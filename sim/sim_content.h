#pragma once
// What the simulated hub holds and shows when a test or the demo changes nothing: a hub
// somebody has set up for a car, streaming a keypad with a key pressed and the engine
// idling.
#include <cstdint>

#include "core/device/hid_data.h"
#include "core/image/flash.h"

// Keys in order, four distinct LED colours per button, coloured extra LEDs, a filled RPM
// map with descending thresholds, owner and distributor names, Haltech emulation on.
SVantor_Flash SimDefaultImage();

// A live input report of 50 values: key 0 pressed with its green lamp lit, 3500 rpm.
HidData_t SimLiveReport();

// The demo hub: the normal hub with a distinct colour for every light and a key for
// every button, side key and rotary position.
SVantor_Flash SimDemoImage();

// The demo's animation, one frame per live report: keys pressed in turn, each press
// stepping its key's lamp through its colours, and the engine pulling through the gears.
HidData_t SimDemoLiveReport(std::uint64_t frame);
