#pragma once
// The simulated hub's insides, shared by the files that each do one of its jobs: the
// pacing of reports on the simulated bus and the plugging (sim_pacing.cpp), the answers
// to requests (sim_answers.cpp), and the transport face that open handles use
// (sim_device.cpp). Everything here runs with `mutex` held.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "sim/sim_hub.h"

inline constexpr std::uint64_t kUsPerMs = 1000;

// One open handle: the reports that reached it and not read yet.
struct Session {
    std::deque<HidData_t> queue;
    bool alive = true;
    // The system's words for the last transfer that failed.
    std::string error;
};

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

    // --- pacing and plugging (sim_pacing.cpp) ---------------------------------------
    void RestartTiming(std::uint64_t now);
    HidData_t NextLiveReport();
    void Deliver(const HidData_t& report);
    // Puts on the wire everything whose frame has passed by `now`.
    void Advance(std::uint64_t now);
    // When the next report reaches the open handles, if one is coming.
    std::optional<std::uint64_t> NextArrival() const;
    void Send(std::uint64_t at, const HidData_t& report);
    void Unplug();
    void PlugIn(std::uint64_t now);

    // --- answers (sim_answers.cpp) ----------------------------------------------------
    // What the hub does with `request`, taken at `at`.
    void Answer(const HidData_t& request, std::uint64_t at);

    // --- the transport face (sim_device.cpp) ------------------------------------------
    int Write(Session& session, std::span<const std::uint8_t> wire, std::unique_lock<std::mutex>& lock);
    int Read(Session& session, std::span<std::uint8_t> out, int timeout_ms, std::unique_lock<std::mutex>& lock);
};

// An open handle on the hub of `state`.
std::unique_ptr<HidDevice> OpenSimDevice(std::shared_ptr<SimHub::State> state, std::shared_ptr<Session> session);
