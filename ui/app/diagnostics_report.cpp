/*
 * Gathers facts about the program, the desktop and the hub and sets them out as plain text with
 * the log's tail beneath. Collecting is kept apart from formatting: CurrentStudioFacts reads the
 * surroundings, while DiagnosticsText and StartedLine depend on nothing but their arguments.
 * CurrentDiagnosticsText joins the two.
 */
#include "ui/app/diagnostics_report.h"

#include "core/app/link_worker.h"
#include "ui/app/diagnostics_log.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

namespace {
// Four hex digits in capitals, "2A01".
QString Hex4(unsigned value)
{
    // Pads but does not cut: 0x1F gives "001F", while 0x12345 would give five digits, so a wider
    // value has to be masked first.
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper();
}
}  // namespace

StudioFacts CurrentStudioFacts(const QScreen* screen)
{
    // The fields have to stay in the order StudioFacts declares them, as designated initialisers
    // require.
    return {.version = QStringLiteral(VANTOR_VERSION),
            .qt_version = QString::fromLatin1(qVersion()),
            .platform = QGuiApplication::platformName(),
            .session_type = qEnvironmentVariable("XDG_SESSION_TYPE"),
            .pixel_ratio = screen ? screen->devicePixelRatio() : 1};
}

std::string StartedLine(const StudioFacts& studio)
{
    // One arg call with three values fills the places in a single pass, so a "%1" inside a value
    // is left as it is.
    return QStringLiteral("studio started, version %1, Qt %2, platform %3")
        .arg(studio.version, studio.qt_version, studio.platform)
        .toStdString();
}

QString DiagnosticsText(const StudioFacts& studio, const std::optional<HubFacts>& hub, const QString& log_tail)
{
    QStringList lines;
    lines << QStringLiteral("Vantor Studio %1").arg(studio.version)
          << QStringLiteral("Qt %1").arg(studio.qt_version)
          << QStringLiteral("Platform: %1, session type: %2")
                 .arg(studio.platform,
                      studio.session_type.isEmpty() ? QStringLiteral("not set") : studio.session_type)
          << QStringLiteral("Device pixel ratio: %1").arg(studio.pixel_ratio);
    // The release is signed and 32 bits wide; the mask keeps its low 16 bits, so -1 would show as
    // 0xFFFF.
    if (hub) {
        // The identity as the backups and vantorctl name it, the release as the window's
        // version label shows it and in full.
        lines << QStringLiteral("Hub: identity %1, firmware release %2 (0x%3)")
                     .arg(hub->identity ? Hex4(*hub->identity) : QStringLiteral("none"),
                          QString::fromStdString(VersionText(hub->release)),
                          Hex4(static_cast<unsigned>(hub->release) & 0xFFFFu));
    } else {
        lines << QStringLiteral("Hub: no hub connected");
    }
    lines << QString() << (log_tail.isEmpty() ? QStringLiteral("Log: empty") : QStringLiteral("Log:"));
    // The tail is appended as it came, since it brings its own line breaks; without one the text
    // ends after "Log: empty" and a line break.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n') + log_tail;
}

QString CurrentDiagnosticsText(const QScreen* screen, const std::optional<HubFacts>& hub)
{
    return DiagnosticsText(CurrentStudioFacts(screen), hub, DiagnosticsLogTail(kCopiedLogBytes));
}
