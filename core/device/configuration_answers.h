#pragma once
// Which of the hub's settings a read brought back. A request without an answer leaves
// its image fields as they were, which a comparison, a screen or a backup would take for
// the hub's.
#include <array>

#include "core/device/command_items.h"

struct ConfigurationAnswers {
    bool haltech_switch = false;
    bool keys = false;
    bool effects = false;
    HledParts leds{};
    bool mode = false;
    bool rpm_interval = false;
    std::array<bool, kRpmChunks> rpm_map{};
    bool owner = false;
    bool distributor = false;
    bool brightness = false;
    bool power_up_lock = false;
    bool identity = false;
};
