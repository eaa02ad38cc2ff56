/*
 * Lets a view through unless it equals the last shown one or changes the speed alone, early and
 * within one strip row.
 */
#include "core/app/live_pace.h"

bool LivePace::Due(const LiveView& newest, std::uint64_t now_ms, const StripRow& row)
{
    if (newest == shown_)
        return false;
    const bool speed_alone = newest.keypad == shown_.keypad;
    const bool paced = !shown_once_ || now_ms - shown_ms_ >= kSpeedFiguresMs;
    if (speed_alone && !paced && row(newest.engine_speed) == row(shown_.engine_speed))
        return false;
    // A held-back view leaves these untouched, so repeating it passes once 100 ms are up.
    shown_ = newest;
    shown_ms_ = now_ms;
    shown_once_ = true;
    return true;
}
