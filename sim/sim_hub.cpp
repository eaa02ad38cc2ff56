#include "sim/sim_hub.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <mutex>

#include "core/device/clock.h"
#include "sim/sim_protocol.h"

namespace {
constexpr std::uint64_t kUsPerMs = 1000;

struct Session {
    std::deque<HidData_t> queue;
    bool alive = true;
};
}  // namespace

struct SimHub::State {
    mutable std::mutex mutex;
    SimConfig config;
    bool plugged = true;
    std::optional<std::uint64_t> replug_at_us;
    std::vector<std::shared_ptr<Session>> sessions;

    // Reports the hub has yet to send, by the time it wants to send them.
    std::multimap<std::uint64_t, HidData_t> outgoing;
    bool timing_started = false;
    std::uint64_t next_live_us = 0;
    std::uint64_t live_frame = 0;
    std::uint64_t in_free_us = 0;
    std::uint64_t out_free_us = 0;

    std::uint64_t open_attempts = 0;
    bool refused = false;
    std::uint64_t reports_received = 0;
    std::vector<SimReceived> received;
    std::uint64_t sent = 0;
    std::uint64_t dropped = 0;

    std::uint64_t FrameUs() const { return std::uint64_t{config.report_interval_ms} * kUsPerMs; }
    std::uint64_t LiveUs() const { return std::uint64_t{config.live_period_ms} * kUsPerMs; }

    void RestartTiming(std::uint64_t now)
    {
        timing_started = true;
        next_live_us = now + LiveUs();
        in_free_us = std::max(in_free_us, now);
        out_free_us = std::max(out_free_us, now);
    }

    HidData_t NextLiveReport() { return config.live_demo ? SimDemoLiveReport(live_frame++) : config.live_report; }

    void Deliver(const HidData_t& report)
    {
        ++sent;
        for (auto& session : sessions) {
            if (session->queue.size() >= config.input_queue)
                ++dropped;
            else
                session->queue.push_back(report);
        }
    }

    // Puts on the wire everything whose frame has passed by `now`.
    void Advance(std::uint64_t now)
    {
        if (replug_at_us && now >= *replug_at_us)
            PlugIn(now);
        if (!plugged)
            return;
        if (!timing_started)
            RestartTiming(now);
        if (LiveUs() > 0) {
            // A clock that jumps far ahead (a test switching clocks while a handle is still
            // in use) must not make the hub produce every report of the gap at once: beyond
            // what the handles can queue, those reports would only be dropped, so count
            // them as sent and dropped and produce the rest.
            const std::uint64_t keep = (config.input_queue + 1) * LiveUs();
            if (now > next_live_us + keep) {
                const std::uint64_t skipped = (now - keep - next_live_us) / LiveUs();
                sent += skipped;
                dropped += skipped * sessions.size();
                next_live_us += skipped * LiveUs();
            }
            for (; next_live_us <= now; next_live_us += LiveUs())
                outgoing.emplace(next_live_us, NextLiveReport());
        }
        while (!outgoing.empty()) {
            const auto first = outgoing.begin();
            const std::uint64_t done = std::max(first->first, in_free_us) + FrameUs();
            if (done > now)
                break;
            in_free_us = done;
            Deliver(first->second);
            outgoing.erase(first);
        }
    }

    // When the next report reaches the open handles, if one is coming.
    std::optional<std::uint64_t> NextArrival() const
    {
        if (!plugged)
            return std::nullopt;
        std::optional<std::uint64_t> next;
        if (!outgoing.empty())
            next = outgoing.begin()->first;
        if (LiveUs() > 0 && (!next || next_live_us < *next))
            next = next_live_us;
        if (next)
            *next = std::max(*next, in_free_us) + FrameUs();
        return next;
    }

    void Send(std::uint64_t at, const HidData_t& report) { outgoing.emplace(at, report); }

    void Unplug()
    {
        plugged = false;
        replug_at_us.reset();
        for (auto& session : sessions)
            session->alive = false;
        sessions.clear();
        outgoing.clear();
    }

    void PlugIn(std::uint64_t now)
    {
        plugged = true;
        replug_at_us.reset();
        RestartTiming(now);
    }

    void Answer(const HidData_t& request, std::uint64_t at)
    {
        const std::uint16_t code = SimCode(request.command, request.subcommand);
        if (request.command == kFirmware) {
            if (!config.firmware)
                return;
            const SimFirmwareAnswer answer = config.firmware(request);
            const std::uint64_t reply_at = at + std::uint64_t{config.reply_delay_ms} * kUsPerMs;
            for (const auto& reply : answer.replies)
                Send(reply_at, reply);
            if (answer.release)
                config.release = *answer.release;
            if (answer.restart) {
                Unplug();
                replug_at_us = at + std::uint64_t{config.restart_ms} * kUsPerMs;
            }
            return;
        }
        if (request.command == kWrite) {
            SimApplyWrite(config.image, request);
            return;
        }
        if (config.silent.count(code))
            return;
        std::uint64_t delay = config.reply_delay_ms;
        if (const auto extra = config.delay_ms.find(code); extra != config.delay_ms.end())
            delay += extra->second;
        const std::uint64_t reply_at = at + delay * kUsPerMs;
        if (const auto strays = config.stray_before.find(code); strays != config.stray_before.end()) {
            for (const auto& stray : strays->second)
                Send(reply_at, stray);
        }
        for (const auto& reply : SimAnswerRead(config.image, request, config.hled_parts))
            Send(reply_at, reply);
    }

    int Write(Session& session, std::span<const std::uint8_t> wire, std::unique_lock<std::mutex>& lock)
    {
        Clock& clock = TheClock();
        const std::uint64_t now = clock.NowUs();
        Advance(now);
        if (!session.alive || wire.size() < 1)
            return -1;
        HidData_t report{};
        std::memcpy(&report, wire.data() + 1, std::min(wire.size() - 1, kReportBytes));
        ++reports_received;
        if (reports_received == config.unplug_at_report ||
            (config.unplug_at_command &&
             *config.unplug_at_command == SimCode(report.command, report.subcommand))) {
            Unplug();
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

    int Read(Session& session, std::span<std::uint8_t> out, int timeout_ms, std::unique_lock<std::mutex>& lock)
    {
        Clock& clock = TheClock();
        const std::uint64_t deadline = clock.NowUs() + std::uint64_t(std::max(timeout_ms, 0)) * kUsPerMs;
        for (;;) {
            const std::uint64_t now = clock.NowUs();
            Advance(now);
            if (!session.alive)
                return -1;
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
};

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

private:
    std::shared_ptr<SimHub::State> state_;
    std::shared_ptr<Session> session_;
};

}  // namespace

SimHub::SimHub(SimConfig config) : state_(std::make_shared<State>())
{
    state_->config = std::move(config);
}

SimHub::~SimHub() = default;

std::vector<HidDeviceInfo> SimHub::Enumerate()
{
    std::lock_guard lock(state_->mutex);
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
    ++state_->open_attempts;
    if (state_->config.open_fault != SimOpenFault::none) {
        state_->refused = state_->config.open_fault == SimOpenFault::refused;
        return nullptr;
    }
    auto session = std::make_shared<Session>();
    state_->sessions.push_back(session);
    return std::make_unique<SimDevice>(state_, session);
}

void SimHub::Change(const std::function<void(SimConfig&)>& change)
{
    std::lock_guard lock(state_->mutex);
    change(state_->config);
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
    state_->Advance(now);
    state_->Send(now, report);
}

void SimHub::Unplug()
{
    std::lock_guard lock(state_->mutex);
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
    state_->Unplug();
    state_->PlugIn(TheClock().NowUs());
}

bool SimHub::Plugged() const
{
    std::lock_guard lock(state_->mutex);
    state_->Advance(TheClock().NowUs());
    return state_->plugged;
}
