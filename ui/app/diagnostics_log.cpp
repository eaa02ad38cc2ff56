/*
 * Carries the core's log lines to two places, Qt's logging and a file, through one sink that
 * InstallDiagnosticsLog registers. The file's path is built from the environment and the
 * application's name, and the tail is read back from a path built the same way, so the name has to
 * be set before the first call and kept.
 */
#include "ui/app/diagnostics_log.h"

#include "core/log/log.h"
#include "core/log/log_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>

namespace {
// Debug lines only when a logging rule asks for them; Qt's default would show them all.
Q_LOGGING_CATEGORY(VantorLink, "vantor.link", QtInfoMsg)
Q_LOGGING_CATEGORY(VantorRead, "vantor.read", QtInfoMsg)
Q_LOGGING_CATEGORY(VantorEdit, "vantor.edit", QtInfoMsg)
Q_LOGGING_CATEGORY(VantorFirmware, "vantor.firmware", QtInfoMsg)
Q_LOGGING_CATEGORY(VantorSetup, "vantor.setup", QtInfoMsg)

using QtCategory = const QLoggingCategory& (*)();

// Returns the category's function, not the category: Qt's logging macros call what they are given,
// as category().
QtCategory QtCategoryOf(LogCategory category)
{
    switch (category) {
    case LogCategory::link:
        return VantorLink;
    case LogCategory::read:
        return VantorRead;
    case LogCategory::edit:
        return VantorEdit;
    case LogCategory::firmware:
        return VantorFirmware;
    case LogCategory::setup:
        return VantorSetup;
    }
    // Reached only by a value outside the enumeration.
    return VantorLink;
}

void ToQt(const LogLine& line)
{
    const QtCategory category = QtCategoryOf(line.category);
    // Passed as an argument to "%s", so a percent sign in a line is printed and not taken for a
    // format.
    const char* text = line.text.c_str();
    switch (line.level) {
    case LogLevel::debug:
        qCDebug(category, "%s", text);
        break;
    case LogLevel::info:
        qCInfo(category, "%s", text);
        break;
    case LogLevel::warning:
        qCWarning(category, "%s", text);
        break;
    case LogLevel::error:
        qCCritical(category, "%s", text);
        break;
    }
}

// Goes through the bytes Qt uses for file names, so a home folder with accented letters stays the
// same folder.
std::filesystem::path ToPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}
}  // namespace

QString StateFolder(const QString& xdg_state_home, const QString& home, const QString& program)
{
    // The XDG base directory rules ignore a relative path as if it were unset.
    const QString base = QDir::isAbsolutePath(xdg_state_home)
        ? xdg_state_home
        : QDir(home).filePath(QStringLiteral(".local/state"));
    // An unset variable arrives empty, which is not absolute either: with home /home/u and program
    // demo, both "" and "state" give /home/u/.local/state/demo.
    return QDir(base).filePath(program);
}

QString DiagnosticsLogFile()
{
    return QDir(StateFolder(qEnvironmentVariable("XDG_STATE_HOME"), QDir::homePath(),
                            QCoreApplication::applicationName()))
        .filePath(QStringLiteral("vantor_studio.log"));
}

QString DiagnosticsLogTail(std::size_t max_bytes)
{
    return QString::fromStdString(LogTail(ToPath(DiagnosticsLogFile()), max_bytes));
}

void InstallDiagnosticsLog()
{
    // Shared because the sink's lambda has to be copyable; the log file lives as long as a copy of
    // the sink does.
    auto file = std::make_shared<CLogFile>(ToPath(DiagnosticsLogFile()),
                                           QCoreApplication::applicationName().toStdString(), std::cerr);
    // The rules are read once here: debug lines cost nothing unless a rule wants them.
    const bool debug = std::any_of(std::begin(kLogCategories), std::end(kLogCategories),
                                   [](LogCategory category) { return QtCategoryOf(category)().isDebugEnabled(); });
    // One category with debug on lowers the level for all five; the macros in ToQt then drop the
    // debug lines of the others.
    SetLogSink(
        [file](const LogLine& line) {
            // Relies on the levels being declared in rising order, debug below info. The time is
            // that of the sink's call.
            if (line.level >= LogLevel::info)
                file->Append(line, std::chrono::system_clock::now());
            ToQt(line);
        },
        debug ? LogLevel::debug : LogLevel::info);
}
