#pragma once
// The studio's and the tool's diagnostics: one line for each thing worth knowing after
// the fact (a connection, a full read and what it went without, a failed write, an edit
// waiting for the hub, a firmware step, a setup load). The core only hands its lines to
// the sink the program installed; where they go (Qt's logging, a rotating file,
// standard error) is the program's business.
//
//     Log(LogCategory::read, LogLevel::warning, "no answer to RPM map request 3 of 7");
//
// Safe from any thread: lines reach the sink one at a time.
#include <functional>
#include <string>
#include <string_view>

enum class LogCategory { link, read, edit, firmware, setup };
enum class LogLevel { debug, info, warning, error };

inline constexpr LogCategory kLogCategories[] = {LogCategory::link, LogCategory::read, LogCategory::edit,
                                                 LogCategory::firmware, LogCategory::setup};

struct LogLine {
    LogCategory category;
    LogLevel level;
    std::string text;
};

// "link", "read", "edit", "firmware", "setup".
std::string_view LogCategoryName(LogCategory category);
// "debug", "info", "warning", "error".
std::string_view LogLevelName(LogLevel level);

using LogSink = std::function<void(const LogLine& line)>;
// Lines below `lowest` are dropped before any text is made for them. An empty sink
// drops everything (the start-up state).
void SetLogSink(LogSink sink, LogLevel lowest = LogLevel::info);
// Whether a line of this level reaches the sink: callers that build a costly text ask first.
bool LogWanted(LogLevel level);
void Log(LogCategory category, LogLevel level, std::string_view text);
