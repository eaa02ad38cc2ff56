#pragma once
// Which of an element's settings the hub's last read went without, so its tooltip and
// side panel can say that what they show is not the hub's.
#include <vector>

#include "core/device/configuration_answers.h"
#include "core/device/read_sequences.h"

// For hub element `index` (13..24, 31..34): its keys, its LED colours (any LED mode whose
// part of the reply did not come) and its blink effects, where it has them and the read
// went without them; in that order. Empty for any other number.
std::vector<HubSetting> UnreadOf(int index, const ConfigurationAnswers& answers);
// The same for the RPM light map: its thresholds (with the flash setting) and its map.
std::vector<HubSetting> UnreadOfMap(const ConfigurationAnswers& answers);
