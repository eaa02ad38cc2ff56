#pragma once
// What "Copy diagnostics" puts on the clipboard, for a user to paste into a report: the
// studio's version, Qt's, the desktop it runs on, the hub, and the last lines of the
// diagnostics log. The text is English whatever language the studio shows: it is read by
// whoever looks into the report.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

class QScreen;

// As much of the log as a report can carry, a few thousand lines.
inline constexpr std::size_t kCopiedLogBytes = 200 * 1024;

// The studio and the desktop it runs on.
struct StudioFacts {
    // The project's version, "1.0".
    QString version;
    // qVersion().
    QString qt_version;
    // Qt's platform plugin: "xcb", "wayland", ...
    QString platform;
    // XDG_SESSION_TYPE, empty when unset.
    QString session_type;
    qreal pixel_ratio = 1;
};

// The hub connected.
struct HubFacts {
    // Empty for a hub that reports none, or has not been asked yet.
    std::optional<std::uint16_t> identity;
    std::int32_t release = 0;
};

// Taken now, with the pixel ratio of `screen` (1 without one).
StudioFacts CurrentStudioFacts(const QScreen* screen);

// The log's first line of a run: "studio started, version 1.0, Qt 6.4.2, platform xcb".
std::string StartedLine(const StudioFacts& studio);

// The text; `hub` is empty while no hub is connected, `log_tail` ends with a line break
// or is empty.
QString DiagnosticsText(const StudioFacts& studio, const std::optional<HubFacts>& hub, const QString& log_tail);

// DiagnosticsText of now, with this program's log.
QString CurrentDiagnosticsText(const QScreen* screen, const std::optional<HubFacts>& hub);
