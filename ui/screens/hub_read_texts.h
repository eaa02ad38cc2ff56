#pragma once
// How the screens name the hub's settings, what a read of them waits for and what an
// exchange with the hub came to, in the user's language: "Reading the RPM map: no answer
// yet (4 s)", "no answer to the keys request".
#include <QString>
#include <cstdint>
#include <vector>

#include "core/device/link_result.h"
#include "core/device/read_sequences.h"

// "the RPM map", "转速灯图".
QString SettingName(HubSetting setting);
// The names joined for a sentence: "the keys, the RPM map".
QString SettingNames(const std::vector<HubSetting>& settings);
// The connecting screen's line while a new connection's read asks for `setting`, its
// request out for `waited_ms`.
QString ReadingText(HubSetting setting, std::uint64_t waited_ms);
// What `result` came to, worded as LinkResult::Text words it in English.
QString LinkResultText(const LinkResult& result);
