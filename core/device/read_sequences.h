#pragma once
// The sequences that read the hub's configuration, with the pauses the hub needs between
// their requests: what a new connection reads, what a setup load reads back, and what
// follows a firmware update. Each runs on whichever thread consumes the hub's reports.
#include <cstdint>
#include <functional>

#include "core/device/configuration_answers.h"
#include "core/image/flash.h"

class CVantor;

inline constexpr std::uint32_t kReadPauseMs = 10;
inline constexpr std::uint32_t kSettleAfterDialogMs = 500;
inline constexpr std::uint32_t kSettleAfterResetMs = 1000;

// GetHaltechEnable; when the image then holds anything but 1 (also because the hub did
// not answer), the image gets 1 and the hub SetHaltechEnable(1).
void EnsureHaltechEnabled(CVantor& link, SVantor_Flash& image);
// Keys, effects, LEDs, mode, RPM thresholds and map, owner and distributor, with the
// pauses the hub needs between them. An item that fails keeps its image value; the
// answers say which of the settings' requests were answered.
ConfigurationAnswers ReadConfiguration(CVantor& link);
// What a new connection reads: EnsureHaltechEnabled, then ReadConfiguration.
void FullRead(CVantor& link, SVantor_Flash& image);
// After a completed firmware update, with the worker kept off the hub by the caller: find
// the restarted hub, reset its Haltech set-up, enable Haltech and read the configuration
// again. `step` is called after each of these; when it returns false the sequence ends.
void PostUpdate(
    CVantor& link, SVantor_Flash& image, const std::function<bool()>& step = [] { return true; });
