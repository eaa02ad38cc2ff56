/*
 * Runs the sequence on a worker thread that stamps the clock at each step, while the owner's Poll
 * measures the silence since the last stamp. The threads signal each other through atomics; state_
 * and lease_ are touched by the owner alone.
 */
#include "core/firmware/hub_set_up.h"

#include <utility>

#include "core/device/clock.h"

CHubSetUp::CHubSetUp(CVantor& link, Sequence sequence) : link_(link), sequence_(std::move(sequence))
{}

CHubSetUp::~CHubSetUp()
{
    Stop();
}

void CHubSetUp::Start()
{
    if (state_ == State::running)
        return;
    Join();
    finished_ = false;
    given_up_ = false;
    // Stamped before the thread exists, so Poll never measures silence from an earlier run.
    last_step_ms_ = TheClock().NowMs();
    state_ = State::running;
    thread_ = std::thread([this] {
        sequence_([this] {
            last_step_ms_ = TheClock().NowMs();
            return !given_up_;
        });
        finished_ = true;
    });
}

CHubSetUp::State CHubSetUp::Poll()
{
    if (state_ != State::running)
        return state_;
    if (finished_) {
        Join();
        // A sequence that returns after GiveUp counts as silent, even if it reached its end.
        state_ = given_up_ ? State::silent : State::done;
    } else if (!given_up_ && TheClock().NowMs() - last_step_ms_ >= kSilenceMs) {
        GiveUp();
    }
    return state_;
}

void CHubSetUp::RunHere()
{
    const CVantor::HubLease lease = link_.TakeHub();
    sequence_([] { return true; });
    state_ = State::done;
}

void CHubSetUp::Stop()
{
    if (state_ != State::running)
        return;
    GiveUp();
    Join();
    state_ = State::silent;
}

void CHubSetUp::GiveUp()
{
    given_up_ = true;
    lease_.emplace(link_.TakeHub());
}

void CHubSetUp::Join()
{
    if (thread_.joinable())
        thread_.join();
    // Released only after the join, since holding the hub is what ends the worker's waiting read.
    lease_.reset();
}
