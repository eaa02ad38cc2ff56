#pragma once
// How the screens name the hub's settings and what a read of them waits for, in the
// user's language: "Reading the RPM map: no answer yet (4 s)".
#include <QString>
#include <cstdint>
#include <vector>

#include "core/device/read_sequences.h"

// "the RPM map", "转速灯图".
QString SettingName(HubSetting setting);
// The names joined for a sentence: "the keys, the RPM map".
QString SettingNames(const std::vector<HubSetting>& settings);
// The connecting screen's line while a new connection's read asks for `setting`, its
// request out for `waited_ms`.
QString ReadingText(HubSetting setting, std::uint64_t waited_ms);
