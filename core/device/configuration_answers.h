#pragma once
// Which requests of a configuration read the hub answered. A request without an answer
// leaves its image fields as they were, which a comparison would take for the hub's.
#include <array>

#include "core/device/command_items.h"

struct ConfigurationAnswers {
    bool keys = false;
    bool effects = false;
    HledParts leds{};
    bool mode = false;
    bool rpm_interval = false;
    std::array<bool, kRpmChunks> rpm_map{};
};
