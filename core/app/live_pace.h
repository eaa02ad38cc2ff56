#pragma once
// Which live views reach the screens. A hub streams up to a thousand reports a second,
// and a running engine changes its speed with nearly every one: waking the UI and
// repainting for each would cost the studio far more than the link itself, and figures
// changing that fast cannot be read. So a view is handed on at once when a key or a lamp
// changes, or when the speed moves the shift strip to another row (a driver reads the
// strip at a glance); a speed that moves within the strip's row waits until the screens
// were last handed a view kSpeedFiguresMs ago, and the last speed always arrives. Every
// view carries the newest speed: the figures change with the keys, lamps and strip, and
// otherwise ten times a second while the engine runs, as a dashboard's figures do.
#include <cstdint>
#include <functional>
#include <optional>

#include "core/device/live_view.h"

inline constexpr std::uint64_t kSpeedFiguresMs = 100;

class LivePace {
public:
    // The row of the shift strip that an engine speed selects; none below every threshold.
    using StripRow = std::function<std::optional<int>(int rpm)>;

    // Whether `newest` is to be shown at `now_ms`; if so, it counts as shown from then.
    // `row` is asked only when the speed alone changed.
    bool Due(const LiveView& newest, std::uint64_t now_ms, const StripRow& row);

private:
    // The screens start from the view of a hub at rest.
    LiveView shown_{};
    std::uint64_t shown_ms_ = 0;
    bool shown_once_ = false;
};
