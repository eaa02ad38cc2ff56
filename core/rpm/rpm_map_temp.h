#pragma once
// The RPM map as the last full read of the hub left it: the editor's Undo returns the
// map to it, also after the edits were saved to the hub.
#include "core/image/counts.h"
#include "core/image/flash.h"

namespace Nrpm_panel {
// Same layout as the image's rpm_map; all zero at start-up.
extern SLedData _rpm_map_temp[kRpmRows * kRpmColumns];
static_assert(sizeof _rpm_map_temp == sizeof SVantor_Flash::rpm_map);

// Back to all zero, as at start-up.
void ResetRpmMapTemp();
}  // namespace Nrpm_panel
