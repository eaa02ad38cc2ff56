/*
 * Filters log lines by level and hands the rest to one process-wide sink. Log tests the atomic
 * threshold first, then calls the sink with the mutex held, so a sink must not log a wanted line
 * or replace itself from inside its own call.
 */
#include "core/log/log.h"

#include <atomic>
#include <mutex>

namespace {

std::mutex sink_mutex;
LogSink sink;
// Read without the mutex on every call: a line nobody wants costs one load.
std::atomic<int> lowest_wanted{static_cast<int>(LogLevel::error) + 1};

}  // namespace

std::string_view LogCategoryName(LogCategory category)
{
    switch (category) {
    case LogCategory::link:
        return "link";
    case LogCategory::read:
        return "read";
    case LogCategory::edit:
        return "edit";
    case LogCategory::firmware:
        return "firmware";
    case LogCategory::setup:
        return "setup";
    }
    return "link";
}

std::string_view LogLevelName(LogLevel level)
{
    switch (level) {
    case LogLevel::debug:
        return "debug";
    case LogLevel::info:
        return "info";
    case LogLevel::warning:
        return "warning";
    case LogLevel::error:
        return "error";
    }
    return "info";
}

void SetLogSink(LogSink new_sink, LogLevel lowest)
{
    const std::lock_guard lock(sink_mutex);
    sink = std::move(new_sink);
    // Without a sink the threshold is one above error, which no named level reaches, so Log
    // returns before locking.
    lowest_wanted = sink ? static_cast<int>(lowest) : static_cast<int>(LogLevel::error) + 1;
}

bool LogWanted(LogLevel level)
{
    return static_cast<int>(level) >= lowest_wanted.load(std::memory_order_relaxed);
}

void Log(LogCategory category, LogLevel level, std::string_view text)
{
    if (!LogWanted(level))
        return;
    const std::lock_guard lock(sink_mutex);
    // The sink may have been cleared between the level test and the lock, and calling an empty
    // std::function throws.
    if (sink)
        sink(LogLine{category, level, std::string(text)});
}
