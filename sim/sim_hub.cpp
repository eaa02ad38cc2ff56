/*
 * Puts a locked front on the State that the pacing code works on. Enumerate, Open, Inject and
 * Plugged first call Advance, which brings the simulated bus up to TheClock's time; the plain
 * getters report the state as the last such call left it.
 */
#include "sim/sim_hub.h"

#include "core/device/clock.h"
#include "sim/sim_state.h"

SimHub::SimHub(SimConfig config) : state_(std::make_shared<State>())
{
    state_->config = std::move(config);
}

SimHub::~SimHub() = default;

std::vector<HidDeviceInfo> SimHub::Enumerate()
{
    std::lock_guard lock(state_->mutex);
    // Advancing first lets a restart whose time is up plug the hub in again before the check
    // below.
    state_->Advance(TheClock().NowUs());
    state_->refused = false;
    if (!state_->plugged)
        return {};
    const auto& config = state_->config;
    return {{config.path, config.vendor_id, config.product_id, config.release}};
}

std::unique_ptr<HidDevice> SimHub::Open(const std::string& path)
{
    std::lock_guard lock(state_->mutex);
    state_->Advance(TheClock().NowUs());
    if (!state_->plugged || path != state_->config.path)
        return nullptr;
    // Counted before the fault is looked at, so failed opens count, but a wrong path or an absent
    // hub does not.
    ++state_->open_attempts;
    if (state_->config.open_fault != SimOpenFault::none) {
        state_->refused = state_->config.open_fault == SimOpenFault::refused;
        return nullptr;
    }
    auto session = std::make_shared<Session>();
    // Being in this list is what gets the handle its reports, and what lets Unplug mark it dead.
    state_->sessions.push_back(session);
    return OpenSimDevice(state_, session);
}

void SimHub::Change(const std::function<void(SimConfig&)>& change)
{
    std::lock_guard lock(state_->mutex);
    change(state_->config);
    // The next Advance then sets the first live report one period ahead. Otherwise, going from no
    // live input to a 10 ms period would produce a backlog from the old start time.
    state_->timing_started = false;
}

SVantor_Flash SimHub::Image() const
{
    std::lock_guard lock(state_->mutex);
    return state_->config.image;
}

std::uint16_t SimHub::Release() const
{
    std::lock_guard lock(state_->mutex);
    return state_->config.release;
}

std::vector<SimReceived> SimHub::Received() const
{
    std::lock_guard lock(state_->mutex);
    return state_->received;
}

void SimHub::ClearReceived()
{
    std::lock_guard lock(state_->mutex);
    state_->received.clear();
}

std::uint64_t SimHub::Sent() const
{
    std::lock_guard lock(state_->mutex);
    return state_->sent;
}

bool SimHub::Refused() const
{
    std::lock_guard lock(state_->mutex);
    return state_->refused;
}

std::uint64_t SimHub::OpenAttempts() const
{
    std::lock_guard lock(state_->mutex);
    return state_->open_attempts;
}

std::uint64_t SimHub::Dropped() const
{
    std::lock_guard lock(state_->mutex);
    return state_->dropped;
}

void SimHub::Inject(const HidData_t& report)
{
    std::lock_guard lock(state_->mutex);
    const std::uint64_t now = TheClock().NowUs();
    // Live reports already due are queued before this one.
    state_->Advance(now);
    state_->Send(now, report);
}

void SimHub::Unplug()
{
    std::lock_guard lock(state_->mutex);
    // This also cancels a pending restart, so the hub stays away until it is plugged in again.
    state_->Unplug();
}

void SimHub::Replug()
{
    std::lock_guard lock(state_->mutex);
    state_->PlugIn(TheClock().NowUs());
}

void SimHub::UnplugAndReplug()
{
    std::lock_guard lock(state_->mutex);
    // Both steps share one lock, so no other caller sees the hub missing, yet the old handles stay
    // dead.
    state_->Unplug();
    state_->PlugIn(TheClock().NowUs());
}

bool SimHub::Plugged() const
{
    std::lock_guard lock(state_->mutex);
    state_->Advance(TheClock().NowUs());
    return state_->plugged;
}
