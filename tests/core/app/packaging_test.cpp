// The desktop integration files pass their validators, and the udev rule opens this hub
// and nothing else.
#include <array>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>

namespace {
// PACKAGING_DIR must come from the build as a string literal; each path below is this folder plus
// a slash and a file name.
const std::string kPackaging = PACKAGING_DIR;

// The status is the raw wait status from pclose, not a plain exit code: an exit code of 1 arrives
// as 256 on Linux. Only a comparison with 0 is meaningful.
struct Result {
    int status;
    std::string output;
};

Result RunCommand(const std::string& command)
{
    // A pipe that cannot be opened leaves -1, so the caller's check for 0 fails instead of passing
    // on empty output.
    Result result{-1, {}};
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return result;
    std::array<char, 512> buffer{};
    // A line longer than 511 characters arrives in several pieces, which the appending joins
    // again.
    while (fgets(buffer.data(), buffer.size(), pipe))
        result.output += buffer.data();
    result.status = pclose(pipe);
    return result;
}

// A file that cannot be opened gives an empty string, which fails the callers' checks for a tag or
// a rule.
std::string ReadFile(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}
}  // namespace

TEST(Packaging, DesktopFilesPassTheirValidators)
{
    struct Case {
        const char* name;
        std::string command;
    };
    // A validator that is not installed fails its case too, as the shell then exits with 127. With
    // -n, bash only parses the completion script and runs none of it.
    const Case cases[] = {
        {"desktop entry", "desktop-file-validate " + kPackaging + "/io.github.vantor.studio.desktop"},
        {"AppStream metainfo",
         "appstreamcli validate --no-net --strict " + kPackaging + "/io.github.vantor.studio.metainfo.xml"},
        {"vantorctl's bash completion", "bash -n " + kPackaging + "/vantorctl.bash-completion"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result result = RunCommand(c.command);
        EXPECT_EQ(result.status, 0) << result.output;
    }
}

TEST(Packaging, MetainfoNamesTheHubsModalias)
{
    const std::string metainfo = ReadFile(kPackaging + "/io.github.vantor.studio.metainfo.xml");
    // The ids are the ones the udev rule below must match; d* accepts any device release, so new
    // firmware needs no change here.
    EXPECT_NE(metainfo.find("<modalias>usb:v1818p0002d*</modalias>"), std::string::npos);
}

TEST(Packaging, TheUdevRuleGrantsTheSeatUserThisHubOnly)
{
    const std::string rules = ReadFile(kPackaging + "/60-vantor-hub.rules");
    std::istringstream lines(rules);
    std::string line;
    std::vector<std::string> active;
    while (std::getline(lines, line)) {
        // Only a # in the first column marks a comment; an indented one would count as an active
        // rule.
        if (!line.empty() && line[0] != '#')
            active.push_back(line);
    }
    // A second active line could grant more than the checks below look at, and active[0] needs at
    // least one.
    ASSERT_EQ(active.size(), 1u) << rules;
    const std::string& rule = active[0];
    struct Case {
        const char* name;
        const char* pattern;
    };
    // Braces and the plus sign are regex operators, hence the backslashes. Each pattern may match
    // anywhere, so the order of the rule's keys is free.
    const Case cases[] = {
        {"hidraw nodes only", R"(SUBSYSTEM=="hidraw")"},
        {"this vendor", R"(ATTRS\{idVendor\}=="1818")"},
        {"this product", R"(ATTRS\{idProduct\}=="0002")"},
        {"access for the user at the seat", R"(TAG\+="uaccess")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(std::regex_search(rule, std::regex(c.pattern))) << rule;
    }
    // Never world-writable: the seat tag is the only grant.
    EXPECT_EQ(rule.find("MODE"), std::string::npos);
}
