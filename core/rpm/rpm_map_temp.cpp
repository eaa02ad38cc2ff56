/*
 * Holds the map copy in static storage and resets it by overwriting every cell.
 */
#include "core/rpm/rpm_map_temp.h"

#include <algorithm>
#include <iterator>

namespace Nrpm_panel {
SLedData _rpm_map_temp[kRpmRows * kRpmColumns] = {};

void ResetRpmMapTemp()
{
    std::fill(std::begin(_rpm_map_temp), std::end(_rpm_map_temp), SLedData{});
}
}  // namespace Nrpm_panel
