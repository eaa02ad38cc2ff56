#pragma once
// After a completed update the hub restarts with its new firmware and is set up again:
// the post-update sequence (PostUpdate). CHubSetUp runs that sequence on a
// thread of its own, so the window stays responsive meanwhile, and gives up on a hub
// that stays silent: the sequence's reads wait for the hub's next report without a
// time limit, so a restarted hub that is open but sends nothing would hold it for ever.
//
//     CHubSetUp set_up(vantor, [&](const CHubSetUp::Step& step) { PostUpdate(vantor, flash, step); });
//     set_up.Start();
//     on each tick of the UI: switch (set_up.Poll()) { ... }   // done, or silent: Start() again
//
// The caller keeps the link worker off the hub meanwhile (the firmware gate's pause).
// Poll, Start and Stop belong to one thread, the one that owns the object.
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <thread>

#include "core/device/vantor.h"

class CHubSetUp {
public:
    // Called by the sequence between its steps: it has moved on. False: give up now.
    using Step = std::function<bool()>;
    using Sequence = std::function<void(const Step& step)>;
    // So long without a step, and the hub counts as silent.
    static constexpr std::uint64_t kSilenceMs = 10'000;

    enum class State { idle, running, done, silent };

    CHubSetUp(CVantor& link, Sequence sequence);
    CHubSetUp(const CHubSetUp&) = delete;
    CHubSetUp& operator=(const CHubSetUp&) = delete;
    ~CHubSetUp();

    // Runs the sequence from its start; from any state but running.
    void Start();
    // Where the sequence stands. Gives up on a hub silent for kSilenceMs, then reports
    // silent once the sequence has ended.
    State Poll();
    // The sequence on this thread, with the hub held and no limit: for a caller with no
    // window to keep alive.
    void RunHere();
    // Ends a running sequence and waits for it; its state is then silent.
    void Stop();

private:
    void GiveUp();
    void Join();

    CVantor& link_;
    Sequence sequence_;
    State state_ = State::idle;
    std::thread thread_;
    std::atomic<bool> finished_{false};
    std::atomic<bool> given_up_{false};
    std::atomic<std::uint64_t> last_step_ms_{0};
    // Taken to end a read that waits for a silent hub: a read of any other thread gives
    // up within one read slice while another thread holds the hub.
    std::optional<CVantor::HubLease> lease_;
};
