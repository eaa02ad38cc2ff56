// Cold start of the studio: from the moment the process is started to the end of the
// main window's first paint, on an X server (Xvfb), against a bare Qt window started the
// same way in the same run (bare_window: one frameless window with a picture and a line
// of CJK text). The program re-runs itself under xvfb-run when no X display is set, then
// starts the studio (cold_start_studio, the studio's own start-up with no hub attached)
// and the bare window in turn, seven times each; each start prints the monotonic time of
// its first paint. An absolute time does not travel between machines, the ratio does.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

std::uint64_t MonotonicUs()
{
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

// Starts `program` and returns the milliseconds from the start to the first paint it
// reports, or a negative number when it reports none.
double OneStart(const char* program)
{
    int out[2];
    if (pipe(out) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string path = program;
    char* const args[] = {path.data(), nullptr};
    pid_t pid = 0;
    const std::uint64_t started = MonotonicUs();
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return -1;
    }
    std::string said;
    char buffer[64];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const unsigned long long painted = std::strtoull(said.c_str(), nullptr, 10);
    return painted > started ? (painted - started) / 1000.0 : -1;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (!std::getenv("DISPLAY")) {
        std::setvbuf(stdout, nullptr, _IOLBF, 0);
        execlp("xvfb-run", "xvfb-run", "-a", "-s", "-screen 0 1600x1200x24", argv[0], nullptr);
        std::printf("cold start: xvfb-run not found\n");
        return 1;
    }
    (void)argc;
    // Qt warns on every start without one; the warning is not what is measured.
    struct RuntimeFolder {
        std::string path;
        ~RuntimeFolder()
        {
            std::error_code ignored;
            if (!path.empty())
                std::filesystem::remove_all(path, ignored);
        }
    } runtime;
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        char folder[] = "/tmp/cold-start-XXXXXX";
        if (mkdtemp(folder)) {
            runtime.path = folder;
            setenv("XDG_RUNTIME_DIR", folder, 1);
        }
    }
    // A first start of each fills the file caches, as any start after installing does.
    OneStart(STUDIO);
    OneStart(BARE_WINDOW);
    constexpr int kStarts = 7;
    std::vector<double> studio;
    std::vector<double> bare;
    for (int k = 0; k < kStarts; ++k) {
        studio.push_back(OneStart(STUDIO));
        bare.push_back(OneStart(BARE_WINDOW));
        if (studio.back() < 0 || bare.back() < 0) {
            std::printf("cold start: %s reported no first paint\n",
                        studio.back() < 0 ? "the studio" : "the bare window");
            return 1;
        }
    }
    std::sort(studio.begin(), studio.end());
    std::sort(bare.begin(), bare.end());
    const double median_studio = studio[kStarts / 2];
    const double median_bare = bare[kStarts / 2];
    std::printf("cold start, process start to the main window's first paint (Xvfb, %d starts each, alternating):\n"
                "  studio median %.1f ms, worst %.1f ms; bare Qt window median %.1f ms, worst %.1f ms\n"
                "  studio / bare window: %.2f median, %.2f worst against worst (goal: <= 1.5)\n",
                kStarts, median_studio, studio.back(), median_bare, bare.back(), median_studio / median_bare,
                studio.back() / bare.back());
    return 0;
}
