// vantorctl against the simulated hub in real time, paced like a full-speed USB interrupt
// endpoint (one report per millisecond each way), with live input every 10 ms:
// - import of a complete setup, in-process: measured time over its lower bound, its
//   writes, the read back's requests and replies at 1 ms each, and its pauses (goal: at
//   most 1.2); median and worst of 3 runs;
// - info, the installed program started as a process until it exits, on its simulated
//   hub (goal: at most 300 ms); median, 99th percentile and worst of 20 runs.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "bench/figures.h"
#include "bench/load_bound.h"
#include "cli/console.h"
#include "cli/vantorctl.h"
#include "core/device/command_items.h"
#include "core/device/transport.h"
#include "core/image/flash.h"
#include "core/setup/setup_file.h"
#include "core/setup/setup_plan.h"
#include "sim/sim_hub.h"

extern char** environ;

namespace {

constexpr int kImportRuns = 3;
constexpr int kInfoRuns = 20;
struct Import {
    double ratio;
    double ms;
};

Import ImportOnce(const std::filesystem::path& file)
{
    SimHub hub;
    ResetFlash();
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    Console console(in, out, err);

    const auto start = std::chrono::steady_clock::now();
    const int code = RunVantorctl({"--quiet", "import", file.string()}, console, hub);
    const double ms = Ms(std::chrono::steady_clock::now() - start);
    if (code != 0)
        std::printf("  the import failed: %s", err.str().c_str());

    const double bound = BoundOf(hub, BenchSetup()).load_ms;
    return {ms / bound, ms};
}

double InfoOnce()
{
    const char* const argv[] = {VANTORCTL, "--simulated", "--quiet", "info", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, VANTORCTL, &actions, nullptr, const_cast<char* const*>(argv), environ) == 0)
        waitpid(pid, &status, 0);
    const double ms = Ms(std::chrono::steady_clock::now() - start);
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::printf("  vantorctl info did not succeed\n");
    return ms;
}

}  // namespace

int main()
{
    const auto file = std::filesystem::temp_directory_path() / "vantorctl-bench-setup.json";
    std::ofstream(file, std::ios::trunc) << SetupText(BenchSetup(), 0x0400, "");
    std::vector<Import> imports;
    for (int run = 0; run < kImportRuns; ++run)
        imports.push_back(ImportOnce(file));
    std::filesystem::remove(file);
    std::sort(imports.begin(), imports.end(), [](const Import& a, const Import& b) { return a.ratio < b.ratio; });
    std::printf("vantorctl import of a complete setup at 1 report/ms, measured / (reports x 1 ms + pauses)\n");
    std::printf("  median %.3f (%.1f ms), worst %.3f (%.1f ms) of %d runs; goal <= 1.2\n",
                imports[kImportRuns / 2].ratio, imports[kImportRuns / 2].ms, imports.back().ratio,
                imports.back().ms, kImportRuns);

    std::vector<double> infos;
    for (int run = 0; run < kInfoRuns; ++run)
        infos.push_back(InfoOnce());
    const Figures info = Summary(infos);
    std::printf("vantorctl --simulated info, start to exit, the hub answering at 1 report/ms\n");
    std::printf("  median %.1f ms, p99 %.1f ms, worst %.1f ms of %d runs; goal <= 300 ms\n", info.median, info.p99,
                info.worst, kInfoRuns);
    return 0;
}
