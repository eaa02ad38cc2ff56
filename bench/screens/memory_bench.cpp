// The studio's memory against a bare Qt window's, both on an X server (Xvfb) in the same
// run. Peak: the demo studio (memory_studio: the simulated hub taken through its firmware
// update, then every panel opened once) and the bare window (bare_window: one frameless
// window with the home picture and a line of CJK text) started in turn, three times each;
// each peak is the most resident memory the kernel counted for the finished process.
// No growth: the demo studio streaming its engine, keys and lamps for a while (10 minutes
// unless --stream-minutes=N says otherwise), every panel opened and closed once a minute;
// its resident memory after the first minute and at the end. The program re-runs itself
// under xvfb-run when no X display is set. Every start gets a home folder of its own, so no
// setup kept by an earlier start changes what the next one shows.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kStarts = 3;
constexpr int kDefaultStreamMinutes = 10;

struct Run {
    bool ended_well = false;
    // The peak resident set size in kB.
    long peak_kb = 0;
    std::string said;
};

// A folder removed with everything in it when the benchmark ends.
struct TemporaryFolder {
    std::string path;
    TemporaryFolder()
    {
        char pattern[] = "/tmp/memory-bench-XXXXXX";
        if (mkdtemp(pattern))
            path = pattern;
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        if (!path.empty())
            std::filesystem::remove_all(path, ignored);
    }
};

// Starts `program` with `argument` (when not empty) in a home folder of its own and waits
// for it to end.
Run OneStart(const char* program, const std::string& argument = {})
{
    const TemporaryFolder home;
    for (const char* folder : {"/run", "/data", "/config", "/state"})
        std::filesystem::create_directories(home.path + folder);
    // Qt takes a runtime folder that others may read for a mistake, and says so.
    std::filesystem::permissions(home.path + "/run", std::filesystem::perms::owner_all);
    std::vector<std::string> settings = {
        "HOME=" + home.path, "XDG_RUNTIME_DIR=" + home.path + "/run", "XDG_DATA_HOME=" + home.path + "/data",
        "XDG_CONFIG_HOME=" + home.path + "/config", "XDG_STATE_HOME=" + home.path + "/state"};
    const std::size_t own = settings.size();
    for (char** entry = environ; *entry; ++entry) {
        const std::string setting = *entry;
        const std::string name = setting.substr(0, setting.find('=') + 1);
        if (std::none_of(settings.begin(), settings.begin() + static_cast<std::ptrdiff_t>(own),
                         [&](const std::string& set) { return set.rfind(name, 0) == 0; }))
            settings.push_back(setting);
    }
    std::vector<char*> environment;
    for (std::string& setting : settings)
        environment.push_back(setting.data());
    environment.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // What the studio logs is not what is measured; a start that fails says so below.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string path = program;
    std::string given = argument;
    std::vector<char*> args = {path.data()};
    if (!given.empty())
        args.push_back(given.data());
    args.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, args.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return {};
    }
    Run run;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        run.said.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return {};
    run.ended_well = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.peak_kb = usage.ru_maxrss;
    return run;
}

double Mb(long kb)
{
    return static_cast<double>(kb) / 1024.0;
}

int StreamMinutes(int argc, char* argv[])
{
    const std::string option = "--stream-minutes=";
    for (int k = 1; k < argc; ++k)
        if (std::string(argv[k]).rfind(option, 0) == 0)
            return std::max(1, std::atoi(argv[k] + option.size()));
    return kDefaultStreamMinutes;
}

}  // namespace

int main(int argc, char* argv[])
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (!std::getenv("DISPLAY")) {
        std::vector<char*> args = {const_cast<char*>("xvfb-run"), const_cast<char*>("-a"), const_cast<char*>("-s"),
                                   const_cast<char*>("-screen 0 1600x1200x24")};
        for (int k = 0; k < argc; ++k)
            args.push_back(argv[k]);
        args.push_back(nullptr);
        execvp("xvfb-run", args.data());
        std::printf("memory: xvfb-run not found\n");
        return 1;
    }
    const int stream_minutes = StreamMinutes(argc, argv);

    // A first start of each fills the file caches, as any start after installing does.
    OneStart(STUDIO);
    OneStart(BARE_WINDOW);
    std::vector<long> studio;
    std::vector<long> bare;
    std::vector<double> ratios;
    for (int k = 0; k < kStarts; ++k) {
        const Run walked = OneStart(STUDIO);
        const Run window = OneStart(BARE_WINDOW);
        if (!walked.ended_well || !window.ended_well) {
            std::printf("memory: %s did not end well\n", !walked.ended_well ? "the studio" : "the bare window");
            return 1;
        }
        studio.push_back(walked.peak_kb);
        bare.push_back(window.peak_kb);
        ratios.push_back(static_cast<double>(walked.peak_kb) / static_cast<double>(window.peak_kb));
    }
    std::sort(studio.begin(), studio.end());
    std::sort(bare.begin(), bare.end());
    std::sort(ratios.begin(), ratios.end());
    std::printf("peak resident memory, the demo studio with every panel opened once against a bare Qt window\n"
                "(Xvfb, %d starts each, alternating):\n"
                "  studio median %.1f MiB, worst %.1f MiB; bare Qt window median %.1f MiB, worst %.1f MiB\n"
                "  studio / bare window: %.2f median, %.2f worst (goal: <= 1.5)\n",
                kStarts, Mb(studio[kStarts / 2]), Mb(studio.back()), Mb(bare[kStarts / 2]), Mb(bare.back()),
                ratios[kStarts / 2], ratios.back());

    const Run stream = OneStart(STUDIO, "--stream-minutes=" + std::to_string(stream_minutes));
    long first_minute_kb = 0;
    long end_kb = 0;
    if (!stream.ended_well ||
        std::sscanf(stream.said.c_str(), "resident %ld %ld", &first_minute_kb, &end_kb) != 2) {
        std::printf("memory: the streaming studio did not end well\n");
        return 1;
    }
    std::printf(
        "no growth, the demo studio streaming for %d minutes, every panel opened and closed once a minute:\n"
        "  resident after the first minute %.1f MiB, at the end %.1f MiB: %+.1f MiB (goal: within 2 MB)\n",
        stream_minutes, Mb(first_minute_kb), Mb(end_kb), Mb(end_kb - first_minute_kb));
    return 0;
}
