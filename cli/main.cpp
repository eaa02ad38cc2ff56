// vantorctl: the hub from a terminal, for scripts and SSH.
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "cli/vantorctl.h"
#include "core/device/hidapi_transport.h"
#include "core/device/hub_lock.h"
#include "core/setup/setup_history.h"

namespace {
std::atomic<bool> interrupted{false};

extern "C" void OnInterrupt(int)
{
    interrupted = true;
}
}  // namespace

int main(int argc, char* argv[])
{
    // Ctrl+C ends the monitor cleanly; an update in progress does not listen to it.
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
    SetHubLockOwner("vantorctl");
    Console console{std::cin, std::cout, std::cerr};
    console.out_terminal = ::isatty(STDOUT_FILENO) == 1;
    console.err_terminal = ::isatty(STDERR_FILENO) == 1;
    console.in_terminal = ::isatty(STDIN_FILENO) == 1;
    console.interrupted = [] { return interrupted.load(); };
    console.lock_folder = DefaultHubLockFolder();
    console.history_folder = SetupHistoryFolder();
    return RunVantorctl(std::vector<std::string>(argv + 1, argv + argc), console, SystemHidapi());
}
