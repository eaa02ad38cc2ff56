#pragma once
// The system timer at 1 ms for as long as one of these lives. The transfer pauses 1 ms
// between unanswered reports; Windows' timer ticks every 15.6 ms unless a program asks
// for finer, so each of those pauses would take 15 times its length. Linux sleeps to
// the microsecond anyway, so there it does nothing.
class FineTimer {
public:
    FineTimer();
    ~FineTimer();
    FineTimer(const FineTimer&) = delete;
    FineTimer& operator=(const FineTimer&) = delete;

private:
    // Whether the system took the request, so that it is given back.
    [[maybe_unused]] bool asked_ = false;
};
