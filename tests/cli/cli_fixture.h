#pragma once
// vantorctl run in-process, a whole command line at a time, against the normal simulated
// hub under a clock that only moves when somebody sleeps: each test changes one thing
// about the hub and looks at the output, the exit code and the reports on the wire.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/console.h"
#include "cli/vantorctl.h"
#include "core/device/hid_data.h"
#include "tests/core/device/link_fixture.h"

struct CliRun {
    int code;
    std::string out;
    std::string err;
};

// How a command line runs: on a terminal or not, with a stop of the test's choosing.
struct CliConsole {
    std::string input;
    bool terminal = false;
    std::function<bool()> interrupted;
    // Where the setup histories go; a test that keeps one gives a folder of its own.
    std::filesystem::path history_folder;
    // Where --simulated keeps its hub between calls; empty keeps none.
    std::filesystem::path simulated_hub_file;
};

inline CliRun RunCli(const std::vector<std::string>& arguments, HidTransport& bus, const CliConsole& setting = {})
{
    std::istringstream in(setting.input);
    std::ostringstream out;
    std::ostringstream err;
    Console console(in, out, err);
    console.out_terminal = setting.terminal;
    console.err_terminal = setting.terminal;
    console.in_terminal = setting.terminal;
    console.history_folder = setting.history_folder;
    console.simulated_hub_file = setting.simulated_hub_file;
    if (setting.interrupted)
        console.interrupted = setting.interrupted;
    const int code = RunVantorctl(arguments, console, bus);
    return {code, out.str(), err.str()};
}

// Every report the hub received, in order.
inline std::vector<HidData_t> AllReports(const SimHub& hub)
{
    std::vector<HidData_t> reports;
    for (const SimReceived& received : hub.Received())
        reports.push_back(received.report);
    return reports;
}

class CliTest : public LinkTest {
protected:
    CliRun Run(const std::vector<std::string>& arguments) { return RunCli(arguments, *tool_bus, console); }

    CliConsole console;
    // Where vantorctl finds its hubs: the normal hub unless the test puts others there.
    HidTransport* tool_bus = &hub;
};

// Whether two lists of reports hold the same bytes, as the hub saw them.
inline bool SameReports(const std::vector<HidData_t>& a, const std::vector<HidData_t>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t n = 0; n < a.size(); ++n) {
        if (std::memcmp(&a[n], &b[n], kReportBytes) != 0)
            return false;
    }
    return true;
}
