#pragma once
// What the setup load benchmarks share: a setup unlike the simulated hub's, and the least
// time a Load of it can take on a hub that takes and sends one report per millisecond.
#include <chrono>
#include <cstddef>

#include "core/device/command_items.h"
#include "core/device/read_sequences.h"
#include "core/image/flash.h"
#include "core/setup/setup_plan.h"
#include "sim/sim_hub.h"

inline double Ms(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// Every write changes something on the simulated hub.
inline SVantor_Flash BenchSetup()
{
    SVantor_Flash image = SimDefaultImage();
    for (int e = 0; e < 90; ++e)
        image.rpm_map[e] = {static_cast<std::uint16_t>(e * 4), 100, static_cast<std::uint8_t>(e % 2 * 100)};
    for (int k = 0; k < 10; ++k)
        image.haltech.button[k].key = static_cast<std::uint8_t>(9 - k);
    image.haltech.hmode = 1;
    return image;
}

struct LoadBound {
    // The sending: its write reports at 1 ms each and its pauses.
    double send_ms;
    // The whole Load: the same, the read back's requests and replies at 1 ms each and the
    // pauses between its requests.
    double load_ms;
};

// For the Load of `setup` whose reports `hub` received.
inline LoadBound BoundOf(const SimHub& hub, const SVantor_Flash& setup)
{
    double read_pauses_ms = 0;
    for (const ReadStep& step : SettingsRead())
        read_pauses_ms += step.pause_after_ms;
    std::size_t writes = 0;
    std::size_t exchanged = 0;
    for (const SimReceived& received : hub.Received()) {
        if (received.report.command == kWrite)
            ++writes;
        else if (received.report.command == kRead)
            exchanged += 1 + (received.report.subcommand == item::kHled ? 3 : 1);
    }
    const double send = static_cast<double>(writes) + static_cast<double>(PlanPauseMs(SetupPlan(setup)));
    return {send, send + static_cast<double>(exchanged) + read_pauses_ms};
}
