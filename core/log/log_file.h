#pragma once
// The diagnostics log as a file a user can send along with a report: one file and the
// one before it, so the log of a long session stays small and the moments before a
// fault are still there. Each line is written with one append and no flush to the disk,
// so a line costs a system call and nothing more; a file that cannot be written costs
// one line on standard error and the lines it would have held.
//
//     2027-01-03T08:03:37.123Z warning [read] no answer to RPM map request 3 of 7
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <string>

#include "core/log/log.h"

// Past this size the file becomes the older one and a new file starts.
inline constexpr std::uintmax_t kLogFileLimit = 256 * 1024;

// One line of the file, ending in a line break: the time in UTC to the millisecond, the
// level, the category and the text, whose own line breaks become spaces.
std::string LogFileLine(const LogLine& line, std::chrono::system_clock::time_point when);

// The file that `file` becomes when it passes the limit: `file` with ".1" appended.
std::filesystem::path OlderLogFile(const std::filesystem::path& file);

// The last whole lines of the older file and `file`, in order, at most `max_bytes` of
// them; empty when neither can be read.
std::string LogTail(const std::filesystem::path& file, std::size_t max_bytes);

class CLogFile {
public:
    // Writes into `file`, creating its folder on the first line. `program` names the
    // writer in the one line on `err` that says the file cannot be written.
    CLogFile(std::filesystem::path file, std::string program, std::ostream& err = std::cerr);
    ~CLogFile();
    CLogFile(const CLogFile&) = delete;
    CLogFile& operator=(const CLogFile&) = delete;

    // Safe from any thread: each line reaches the file whole.
    void Append(const LogLine& line, std::chrono::system_clock::time_point when);

private:
    bool Open();
    bool Rotate();
    // Says once on `err` why the file cannot be written, and drops every later line.
    void GiveUp(int error);

    const std::filesystem::path file_;
    const std::string program_;
    std::ostream& err_;
    std::mutex mutex_;
    int fd_ = -1;
    std::uintmax_t size_ = 0;
    bool failed_ = false;
};
