/*
 * Overwrites the front of a live input array with a report's payload.
 */
#include "core/device/live_input.h"

#include <algorithm>

bool ApplyLiveInput(const HidData_t& report, LiveInput& input)
{
    if (report.command != kLiveInput)
        return false;
    const std::size_t claimed = std::size_t{report.arg16} + 6;
    // With arg16 = 10, entries 0 to 15 are replaced and the rest keep their values.
    const std::size_t count = std::min({claimed, kPayloadBytes, input.size()});
    for (std::size_t i = 0; i < count; ++i)
        input[i] = report.payload[i];
    return true;
}
