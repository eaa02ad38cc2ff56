#pragma once
// The studio's side of the diagnostics log (core/log/log.h). Each line goes to Qt's
// logging in a category of its own, vantor.link, vantor.read, vantor.edit,
// vantor.firmware and vantor.setup, at the matching level, so QT_LOGGING_RULES chooses
// what shows on standard error as for any Qt program (debug lines are off unless a rule
// turns them on: QT_LOGGING_RULES="vantor.*.debug=true"). From info up, whatever the
// rules say, each line also goes to a rotating file in the user's state folder
// (core/log/log_file.h), where "Copy diagnostics" finds it.
#include <QString>
#include <cstddef>

// A user's state folder for `program`: <xdg_state_home>/<program> when `xdg_state_home`
// ($XDG_STATE_HOME) is an absolute path, else <home>/.local/state/<program>.
QString StateFolder(const QString& xdg_state_home, const QString& home, const QString& program);

// This program's log file: vantor_studio.log in the state folder of the application's
// name, vantor_studio, or vantor_studio_demo for the demo, which so keeps a log of its own.
QString DiagnosticsLogFile();

// The last whole lines of the log file and the one before it, at most `max_bytes`.
QString DiagnosticsLogTail(std::size_t max_bytes);

// Hands the core's lines to Qt's logging and the log file from now on. Call once the
// application object exists.
void InstallDiagnosticsLog();
