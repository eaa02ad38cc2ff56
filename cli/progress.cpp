/*
 * Draws progress either as a bar redrawn in place or as sparse log lines. Show() may be called at
 * short intervals: it remembers what it wrote last and writes again only on a change. Finish()
 * comes after the last Show().
 */
#include "cli/progress.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <utility>

CProgress::CProgress(std::ostream& err, bool terminal, bool quiet, std::string what)
    : err_(err),
      terminal_(terminal),
      quiet_(quiet),
      what_(std::move(what))
{}

std::string MinutesSeconds(std::uint64_t seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%llu:%02llu", static_cast<unsigned long long>(seconds / 60),
                  static_cast<unsigned long long>(seconds % 60));
    return text;
}

void CProgress::Show(std::uint64_t done, std::uint64_t total, std::uint64_t now_ms)
{
    if (quiet_ || total == 0)
        return;
    // Time counts from the first Show(), not from construction.
    if (!started_) {
        started_ = true;
        started_ms_ = now_ms;
    }
    // Without the cap the count of dashes below could go negative.
    done = std::min(done, total);
    const int percent = static_cast<int>(100 * done / total);
    if (!terminal_) {
        // last_tenth_ starts at -1, so 0% prints too; a jump from 9% to 35% prints just 35%.
        if (percent / 10 != last_tenth_) {
            last_tenth_ = percent / 10;
            err_ << what_ << ": " << percent << "%\n" << std::flush;
        }
        return;
    }
    const int filled = static_cast<int>(kBarWidth * done / total);
    std::string bar = what_ + " [" + std::string(filled, '#') + std::string(kBarWidth - filled, '-') + "] ";
    char figures[32];
    std::snprintf(figures, sizeof figures, "%3d%%", percent);
    bar += figures;
    // Until something is done the pace is unknown.
    if (done > 0 && done < total) {
        const std::uint64_t elapsed = now_ms - started_ms_;
        // 10 s spent on 25 of 100 leaves 10 * 75 / 25 = 30 s; the next line rounds up to whole
        // seconds.
        const std::uint64_t left_ms = elapsed * (total - done) / done;
        bar += "  " + MinutesSeconds((left_ms + 999) / 1000) + " left";
    }
    if (bar == last_bar_)
        return;
    // Clears what a longer line before left behind.
    err_ << "\r" << bar << "\x1b[K" << std::flush;
    last_bar_ = std::move(bar);
}

void CProgress::Finish()
{
    if (!quiet_ && terminal_ && !last_bar_.empty())
        err_ << "\n" << std::flush;
}
