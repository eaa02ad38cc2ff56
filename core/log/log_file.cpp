#include "core/log/log_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fstream>
#include <system_error>

namespace {

// The last `count` bytes of `path`, all of it when it is shorter; empty when it cannot be read.
std::string LastBytes(const std::filesystem::path& path, std::uintmax_t count)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return {};
    const std::streamoff size = in.tellg();
    const std::streamoff take = std::min<std::streamoff>(size, static_cast<std::streamoff>(count));
    if (take <= 0)
        return {};
    in.seekg(size - take);
    std::string bytes(static_cast<std::size_t>(take), '\0');
    in.read(bytes.data(), take);
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

}  // namespace

std::string LogFileLine(const LogLine& line, std::chrono::system_clock::time_point when)
{
    using namespace std::chrono;
    const auto millisecond = floor<milliseconds>(when);
    const auto second = floor<seconds>(millisecond);
    const std::time_t time = system_clock::to_time_t(second);
    std::tm utc{};
    gmtime_r(&time, &utc);
    char stamp[sizeof "2027-01-03T08:03:37"] = {};
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &utc);
    const auto thousandths = static_cast<int>((millisecond - second).count());

    std::string text = stamp;
    text += '.';
    for (const int digit : {thousandths / 100, thousandths / 10 % 10, thousandths % 10})
        text += static_cast<char>('0' + digit);
    text += "Z ";
    text += LogLevelName(line.level);
    text += " [";
    text += LogCategoryName(line.category);
    text += "] ";
    const std::size_t start = text.size();
    text += line.text;
    // A line of the file is one line of the log: the tail is cut at line breaks.
    std::replace_if(
        text.begin() + static_cast<std::ptrdiff_t>(start), text.end(),
        [](char c) { return c == '\n' || c == '\r'; }, ' ');
    text += '\n';
    return text;
}

std::filesystem::path OlderLogFile(const std::filesystem::path& file)
{
    std::filesystem::path older = file;
    older += ".1";
    return older;
}

std::string LogTail(const std::filesystem::path& file, std::size_t max_bytes)
{
    // One byte more than wanted tells whether the cut falls at the start of a line.
    const std::size_t wanted = max_bytes + 1;
    std::string tail = LastBytes(file, wanted);
    if (tail.size() < wanted)
        tail.insert(0, LastBytes(OlderLogFile(file), wanted - tail.size()));
    if (tail.size() > max_bytes) {
        const std::size_t first_break = tail.find('\n');
        tail.erase(0, first_break == std::string::npos ? tail.size() : first_break + 1);
    }
    return tail;
}

CLogFile::CLogFile(std::filesystem::path file, std::string program, std::ostream& err)
    : file_(std::move(file)),
      program_(std::move(program)),
      err_(err)
{}

CLogFile::~CLogFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void CLogFile::Append(const LogLine& line, std::chrono::system_clock::time_point when)
{
    const std::string text = LogFileLine(line, when);
    const std::lock_guard lock(mutex_);
    if (failed_ || (fd_ < 0 && !Open()))
        return;
    if (size_ > 0 && size_ + text.size() > kLogFileLimit && !(Rotate() && Open()))
        return;
    // One write for the whole line, so that even another program appending to the same
    // file cannot split it.
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = ::write(fd_, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            GiveUp(errno);
            return;
        }
        written += static_cast<std::size_t>(count);
    }
    size_ += text.size();
}

bool CLogFile::Open()
{
    std::error_code error;
    if (file_.has_parent_path())
        std::filesystem::create_directories(file_.parent_path(), error);
    if (error) {
        GiveUp(error.value());
        return false;
    }
#ifdef _WIN32
    fd_ =
        ::_wopen(file_.c_str(), _O_WRONLY | _O_APPEND | _O_CREAT | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
#else
    fd_ = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
#endif
    if (fd_ < 0) {
        GiveUp(errno);
        return false;
    }
    struct stat status {};
    // A file left by an earlier run counts towards the limit.
    size_ = ::fstat(fd_, &status) == 0 ? static_cast<std::uintmax_t>(status.st_size) : 0;
    return true;
}

bool CLogFile::Rotate()
{
    ::close(fd_);
    fd_ = -1;
    // Replaces the older file, so at most two are ever kept.
    std::error_code error;
    std::filesystem::rename(file_, OlderLogFile(file_), error);
    if (error) {
        GiveUp(error.default_error_condition().value());
        return false;
    }
    return true;
}

void CLogFile::GiveUp(int error)
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    failed_ = true;
    err_ << program_ << ": the diagnostics log " << file_.string() << " cannot be written ("
         << std::generic_category().message(error) << "); going on without it\n";
}
