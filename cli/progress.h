#pragma once
// Progress of a long command (import, firmware) on standard error: on a terminal a bar
// with the percentage and the time left, redrawn in place; elsewhere a plain line at
// every tenth, so a log stays short. Nothing with --quiet.
#include <cstdint>
#include <iosfwd>
#include <string>

class CProgress {
public:
    static constexpr int kBarWidth = 30;

    // `what` starts each line ("import", "firmware").
    CProgress(std::ostream& err, bool terminal, bool quiet, std::string what);
    // `done` of `total` at `now_ms`; the time left follows from the pace so far.
    void Show(std::uint64_t done, std::uint64_t total, std::uint64_t now_ms);
    // Ends a bar's line; a plain log needs nothing.
    void Finish();

private:
    std::ostream& err_;
    bool terminal_;
    bool quiet_;
    std::string what_;
    std::uint64_t started_ms_ = 0;
    bool started_ = false;
    int last_tenth_ = -1;
    std::string last_bar_;
};

// "0:07" for 7 seconds, "12:30" for 750.
std::string MinutesSeconds(std::uint64_t seconds);
