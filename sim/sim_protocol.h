#pragma once
// The hub's side of the command set: how it answers a read and applies a write.
#include <cstdint>
#include <vector>

#include "core/device/hid_data.h"
#include "core/image/flash.h"

// The replies to a read (group 17) or identification (group 20) request, built from the
// hub's configuration. GetHLED's three replies come as `hled_parts` says; an unknown
// part number carries a payload of 0xEE bytes. Unknown requests get no reply.
std::vector<HidData_t> SimAnswerRead(const SVantor_Flash& image, const HidData_t& request,
                                     const std::vector<std::uint32_t>& hled_parts);

// Stores what a write (group 18) request carries in the hub's configuration. Requests
// that name nothing the hub holds are ignored, as the hub ignores them.
void SimApplyWrite(SVantor_Flash& image, const HidData_t& request);
