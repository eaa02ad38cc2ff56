#include <algorithm>
#include <cstring>
#include <utility>

#include "core/device/clock.h"
#include "sim/sim_state.h"

int SimHub::State::Write(Session& session, std::span<const std::uint8_t> wire, std::unique_lock<std::mutex>& lock)
{
    Clock& clock = TheClock();
    const std::uint64_t now = clock.NowUs();
    Advance(now);
    if (!session.alive || wire.size() < 1) {
        session.error = "No such device";
        return -1;
    }
    HidData_t report{};
    std::memcpy(&report, wire.data() + 1, std::min(wire.size() - 1, kReportBytes));
    ++reports_received;
    if (reports_received == config.unplug_at_report ||
        (config.unplug_at_command && *config.unplug_at_command == SimCode(report.command, report.subcommand))) {
        Unplug();
        session.error = "No such device";
        return -1;
    }
    const bool stall_any = report.command == kWrite && std::exchange(config.stall_next_write, false);
    if (config.stall_write_once.erase(SimCode(report.command, report.subcommand)) != 0 || stall_any) {
        const std::uint32_t stall_ms = config.stalled_write_ms;
        lock.unlock();
        clock.SleepMs(stall_ms);
        lock.lock();
        session.error = "Connection timed out";
        return -1;
    }
    // The transfer takes the next free frame; the hub has the report when it ends.
    const std::uint64_t done = std::max(now, out_free_us) + FrameUs();
    out_free_us = done;
    received.push_back({done / kUsPerMs, report});
    Answer(report, done);
    if (done > now) {
        lock.unlock();
        clock.SleepUs(done - now);
    }
    return static_cast<int>(wire.size());
}

int SimHub::State::Read(Session& session, std::span<std::uint8_t> out, int timeout_ms,
                        std::unique_lock<std::mutex>& lock)
{
    Clock& clock = TheClock();
    const std::uint64_t deadline = clock.NowUs() + std::uint64_t(std::max(timeout_ms, 0)) * kUsPerMs;
    for (;;) {
        const std::uint64_t now = clock.NowUs();
        Advance(now);
        if (!session.alive) {
            session.error = "No such device";
            return -1;
        }
        if (!session.queue.empty()) {
            const std::size_t length = std::min(out.size(), kReportBytes);
            std::memcpy(out.data(), &session.queue.front(), length);
            session.queue.pop_front();
            return static_cast<int>(length);
        }
        if (now >= deadline)
            return 0;
        std::uint64_t wake = deadline;
        if (const auto next = NextArrival(); next && *next < wake)
            wake = *next;
        lock.unlock();
        clock.SleepUs(wake - now);
        lock.lock();
    }
}

namespace {

class SimDevice final : public HidDevice {
public:
    SimDevice(std::shared_ptr<SimHub::State> state, std::shared_ptr<Session> session)
        : state_(std::move(state)),
          session_(std::move(session))
    {}

    ~SimDevice() override
    {
        std::lock_guard lock(state_->mutex);
        // Needs the mutex, as other threads may be using the session list.
        std::erase(state_->sessions, session_);
    }

    int Write(std::span<const std::uint8_t> report) override
    {
        std::unique_lock lock(state_->mutex);
        return state_->Write(*session_, report, lock);
    }

    int Read(std::span<std::uint8_t> report, int timeout_ms) override
    {
        std::unique_lock lock(state_->mutex);
        return state_->Read(*session_, report, timeout_ms, lock);
    }

    std::string Error() const override
    {
        std::lock_guard lock(state_->mutex);
        return session_->error;
    }

private:
    std::shared_ptr<SimHub::State> state_;
    std::shared_ptr<Session> session_;
};

}  // namespace

std::unique_ptr<HidDevice> OpenSimDevice(std::shared_ptr<SimHub::State> state, std::shared_ptr<Session> session)
{
    return std::make_unique<SimDevice>(std::move(state), std::move(session));
}
