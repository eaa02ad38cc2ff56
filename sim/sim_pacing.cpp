#include <algorithm>

#include "sim/sim_content.h"
#include "sim/sim_state.h"

void SimHub::State::RestartTiming(std::uint64_t now)
{
    timing_started = true;
    next_live_us = now + LiveUs();
    in_free_us = std::max(in_free_us, now);
    out_free_us = std::max(out_free_us, now);
}

HidData_t SimHub::State::NextLiveReport()
{
    return config.live_demo ? SimDemoLiveReport(live_frame++) : config.live_report;
}

void SimHub::State::Deliver(const HidData_t& report)
{
    ++sent;
    for (auto& session : sessions) {
        if (session->queue.size() >= config.input_queue)
            ++dropped;
        else
            session->queue.push_back(report);
    }
}

void SimHub::State::Advance(std::uint64_t now)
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

std::optional<std::uint64_t> SimHub::State::NextArrival() const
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

void SimHub::State::Send(std::uint64_t at, const HidData_t& report)
{
    outgoing.emplace(at, report);
}

void SimHub::State::Unplug()
{
    plugged = false;
    replug_at_us.reset();
    for (auto& session : sessions)
        session->alive = false;
    sessions.clear();
    outgoing.clear();
}

void SimHub::State::PlugIn(std::uint64_t now)
{
    plugged = true;
    replug_at_us.reset();
    RestartTiming(now);
}
