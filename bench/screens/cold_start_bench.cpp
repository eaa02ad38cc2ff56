// Cold start of the studio with every panel built: from the moment the process is
// started to the end of the main window's first paint, on an X server (Xvfb), five
// starts, median and worst. The program re-runs itself under xvfb-run when no X display
// is set, then starts the studio (cold_start_studio, the studio's own start-up with no
// hub attached) five times; each start prints the monotonic time of its first paint.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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

// Starts the studio and returns the microseconds from the start to the
// first paint it reports, or a negative number when it reports none.
double OneStart()
{
    int out[2];
    if (pipe(out) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char studio[] = STUDIO;
    char* const args[] = {studio, nullptr};
    pid_t pid = 0;
    const std::uint64_t started = MonotonicUs();
    const int spawned = posix_spawn(&pid, studio, &actions, nullptr, args, environ);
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
    // A first start fills the file caches, as any start after installing does.
    OneStart();
    std::vector<double> ms;
    for (int k = 0; k < 5; ++k) {
        const double one = OneStart();
        if (one < 0) {
            std::printf("cold start: the studio reported no first paint\n");
            return 1;
        }
        ms.push_back(one);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("cold start, process start to the main window's first paint (Xvfb, every panel built, 5 starts):\n"
                "  median %.1f ms, worst %.1f ms (goal: <= 300 ms)\n",
                ms[2], ms[4]);
    return 0;
}
