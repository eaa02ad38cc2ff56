#pragma once
// How a whole setup reaches the hub: the existing write commands one after another, with
// the pauses the hub gets from the Haltech reset sequence and the RPM editor.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/device/command_items.h"
#include "core/device/link_result.h"
#include "core/image/flash.h"

class CVantor;

struct SetupStep {
    // One write command; its data comes from the link's image.
    std::function<LinkResult(CVantor&)> send;
    std::uint32_t pause_ms;
    // The stretch of the image the command carries to the hub.
    std::size_t offset;
    std::size_t size;
};

// Keys of the buttons, then of the rotary positions; blink effects; button LED colours;
// extra LED colours; keypad mode; both brightnesses; the RPM map chunk by chunk; the
// thresholds with the flash setting; the power-up lock; the owner's name. `image` is what
// will be sent: the key codes and effects travel as arguments, the rest from the link's
// image.
std::vector<SetupStep> SetupPlan(const SVantor_Flash& image);

// The steps of SetupPlan(setup), then the owner's name, whose stretch differs between what
// the hub holds (`held`) and `setup`, in the same order and with the same pauses: all a
// hub holding `held` needs to hold `setup`. Empty when it holds it already.
std::vector<SetupStep> DifferencePlan(const SVantor_Flash& held, const SVantor_Flash& setup);

// The sum of the pauses of `plan`.
std::uint64_t PlanPauseMs(const std::vector<SetupStep>& plan);

// Sends the steps in order with their pauses. Stops at the first write that fails (the
// link is then closed, so the rest would fail too) or once `stop` is set; `sent` counts
// the steps done as they are done. Returns the first failure, or done.
LinkResult RunSetupPlan(CVantor& link, const std::vector<SetupStep>& plan, std::atomic<int>& sent,
                        const std::atomic<bool>& stop);
