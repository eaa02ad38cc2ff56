// The diagnostics log's file: the form of a line, the hand-over to the older file at the
// limit, a folder or file that cannot be written, lines from several threads, and the
// tail that "Copy diagnostics" takes.
#include "core/log/log_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using std::chrono::milliseconds;
using std::chrono::system_clock;

const system_clock::time_point kWhen{milliseconds(1'798'963'417'123)};

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

void WriteFile(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() / ("log-file-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        file = folder / "state" / "vantor_studio.log";
    }

    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    std::filesystem::path file;
    std::ostringstream err;
};

TEST(LogFileLineTest, TimeInUtcToTheMillisecondThenLevelCategoryAndTextOnOneLine)
{
    struct Case {
        const char* name;
        system_clock::time_point when;
        LogLine line;
        const char* want;
    };
    const Case cases[] = {
        {"warning",
         kWhen,
         {LogCategory::read, LogLevel::warning, "no answer to RPM map request 3 of 7"},
         "2027-01-03T08:03:37.123Z warning [read] no answer to RPM map request 3 of 7\n"},
        {"last millisecond of a year",
         system_clock::time_point{milliseconds(946'684'799'999)},
         {LogCategory::firmware, LogLevel::error, "block 12 not written"},
         "1999-12-31T23:59:59.999Z error [firmware] block 12 not written\n"},
        {"whole second",
         system_clock::time_point{milliseconds(1'798'963'417'000)},
         {LogCategory::setup, LogLevel::debug, "x"},
         "2027-01-03T08:03:37.000Z debug [setup] x\n"},
        {"line breaks in the text",
         kWhen,
         {LogCategory::edit, LogLevel::info, "first\nsecond\r\nthird\n"},
         "2027-01-03T08:03:37.123Z info [edit] first second  third \n"},
        {"empty text", kWhen, {LogCategory::link, LogLevel::info, ""}, "2027-01-03T08:03:37.123Z info [link] \n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LogFileLine(c.line, c.when), c.want);
    }
}

// Lines numbered from 0, each exactly kLineBytes long in the file, so that the limit
// falls after a whole number of them.
class LogFileRotationTest : public LogFileTest {
protected:
    static constexpr std::size_t kLineBytes = 128;
    static constexpr std::size_t kPerFile = kLogFileLimit / kLineBytes;

    static LogLine Numbered(std::size_t n)
    {
        std::string text = "line " + std::to_string(n) + " ";
        const std::size_t around = LogFileLine({LogCategory::link, LogLevel::info, text}, kWhen).size();
        text.append(kLineBytes - around, 'x');
        return {LogCategory::link, LogLevel::info, text};
    }

    static void Write(CLogFile& log, std::size_t from, std::size_t to)
    {
        for (std::size_t n = from; n < to; ++n)
            log.Append(Numbered(n), kWhen);
    }

    // The numbers of the lines a file holds, checking that each is whole.
    static std::vector<std::size_t> Numbers(const std::filesystem::path& path)
    {
        std::vector<std::size_t> numbers;
        for (const std::string& line : Lines(ReadAll(path))) {
            EXPECT_EQ(line.size() + 1, kLineBytes) << line;
            numbers.push_back(std::stoul(line.substr(line.find("line ") + 5)));
        }
        return numbers;
    }
};

TEST_F(LogFileRotationTest, TheFileBecomesTheOlderOneAtTheLimitAndTheOldestIsDropped)
{
    static_assert(kLogFileLimit % kLineBytes == 0);
    CLogFile log(file, "vantor_studio", err);
    Write(log, 0, kPerFile);
    EXPECT_EQ(std::filesystem::file_size(file), kLogFileLimit);
    EXPECT_FALSE(std::filesystem::exists(OlderLogFile(file)));

    // The line that would take the file past the limit starts the new one.
    Write(log, kPerFile, kPerFile + 1);
    EXPECT_EQ(Numbers(file), std::vector<std::size_t>{kPerFile});
    const std::vector<std::size_t> older = Numbers(OlderLogFile(file));
    ASSERT_EQ(older.size(), kPerFile);
    EXPECT_EQ(older.front(), 0u);
    EXPECT_EQ(older.back(), kPerFile - 1);

    // Two rotations later only the last two generations are left, and no third file.
    Write(log, kPerFile + 1, 3 * kPerFile + 1);
    EXPECT_EQ(Numbers(file), std::vector<std::size_t>{3 * kPerFile});
    const std::vector<std::size_t> kept = Numbers(OlderLogFile(file));
    ASSERT_EQ(kept.size(), kPerFile);
    EXPECT_EQ(kept.front(), 2 * kPerFile);
    EXPECT_EQ(kept.back(), 3 * kPerFile - 1);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 2);
    EXPECT_EQ(err.str(), "");
}

TEST_F(LogFileRotationTest, AFileLeftByAnEarlierRunCountsTowardsTheLimit)
{
    {
        CLogFile earlier(file, "vantor_studio", err);
        Write(earlier, 0, kPerFile - 1);
    }
    CLogFile log(file, "vantor_studio", err);
    Write(log, kPerFile - 1, kPerFile + 1);
    EXPECT_EQ(Numbers(file), std::vector<std::size_t>{kPerFile});
    EXPECT_EQ(Numbers(OlderLogFile(file)).size(), kPerFile);
}

TEST_F(LogFileRotationTest, LinesFromSeveralThreadsReachTheFilesWhole)
{
    // Enough for one hand-over to the older file while the threads write.
    constexpr std::size_t kThreads = 8;
    constexpr std::size_t kEach = kPerFile * 5 / 4 / kThreads;
    CLogFile log(file, "vantor_studio", err);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < kThreads; ++t)
        threads.emplace_back([&log, t] { Write(log, t * kEach, (t + 1) * kEach); });
    for (std::thread& thread : threads)
        thread.join();

    std::set<std::size_t> seen;
    for (const std::filesystem::path& path : {OlderLogFile(file), file}) {
        for (const std::size_t n : Numbers(path))
            EXPECT_TRUE(seen.insert(n).second) << "line " << n << " twice";
    }
    EXPECT_EQ(seen.size(), kThreads * kEach);
    EXPECT_EQ(err.str(), "");
}

TEST_F(LogFileTest, AFileThatCannotBeWrittenIsReportedOnceAndItsLinesDropped)
{
    struct Case {
        const char* name;
        // Makes the file unwritable in its own way.
        std::function<void(const std::filesystem::path& file)> spoil;
        const char* reason;
    };
    const Case cases[] = {
        {"folder under a plain file",
         [](const std::filesystem::path& f) { WriteFile(f.parent_path(), "not a folder"); }, "Not a directory"},
        {"file is a folder", [](const std::filesystem::path& f) { std::filesystem::create_directories(f / "x"); },
#ifdef _WIN32
         "Permission denied"},
#else
         "Is a directory"},
#endif
        {"older file is a folder with files in it",
         [](const std::filesystem::path& f) {
             std::filesystem::create_directories(OlderLogFile(f) / "x");
             std::ofstream(f, std::ios::binary) << std::string(kLogFileLimit, 'x');
         },
         "rectory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        c.spoil(file);
        err.str("");
        {
            CLogFile log(file, "vantor_studio", err);
            for (int n = 0; n < 3; ++n)
                log.Append({LogCategory::link, LogLevel::error, "hub lost"}, kWhen);
        }
        const std::vector<std::string> said = Lines(err.str());
        ASSERT_EQ(said.size(), 1u) << err.str();
        EXPECT_EQ(said[0].rfind("vantor_studio: the diagnostics log " + file.string() + " cannot be written (", 0),
                  0u)
            << said[0];
        EXPECT_NE(said[0].find(c.reason), std::string::npos) << said[0];
        EXPECT_EQ(ReadAll(file).find("hub lost"), std::string::npos);
    }
}

TEST_F(LogFileTest, TheTailIsTheLastWholeLinesOfBothFilesOldestFirst)
{
    struct Case {
        const char* name;
        const char* older;  // nullptr: no such file
        const char* current;
        std::size_t max_bytes;
        const char* want;
    };
    const Case cases[] = {
        {"no files", nullptr, nullptr, 100, ""},
        {"only the current file", nullptr, "a\nb\n", 100, "a\nb\n"},
        {"only the older file", "a\nb\n", nullptr, 100, "a\nb\n"},
        {"both, older first", "a\nb\n", "c\nd\n", 100, "a\nb\nc\nd\n"},
        {"both fill the limit exactly", "a\nb\n", "c\nd\n", 8, "a\nb\nc\nd\n"},
        {"cut inside the older file drops its partial line", "aaa\nbbb\n", "cc\n", 9, "bbb\ncc\n"},
        {"cut at a line's start keeps that line", "aaa\nbbb\n", "cc\n", 7, "bbb\ncc\n"},
        {"cut inside the current file leaves the older out", "aaa\n", "bbb\nccc\nddd\n", 9, "ccc\nddd\n"},
        {"a line longer than the limit", nullptr, "aaaaaaaaaa\n", 5, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(file.parent_path());
        std::filesystem::create_directories(file.parent_path());
        if (c.older)
            WriteFile(OlderLogFile(file), c.older);
        if (c.current)
            WriteFile(file, c.current);
        EXPECT_EQ(LogTail(file, c.max_bytes), c.want);
    }
}

}  // namespace
