/*
 * Pairs timeBeginPeriod with timeEndPeriod on Windows, ending only a request that was granted;
 * elsewhere both do nothing.
 */
#include "core/firmware/fine_timer.h"

#ifdef _WIN32
#include <windows.h>
// timeapi.h needs windows.h first.
#include <timeapi.h>

FineTimer::FineTimer() : asked_(timeBeginPeriod(1) == TIMERR_NOERROR)
{}

FineTimer::~FineTimer()
{
    if (asked_)
        timeEndPeriod(1);
}
#else
FineTimer::FineTimer() = default;
FineTimer::~FineTimer() = default;
#endif
