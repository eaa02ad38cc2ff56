// vantorctl: the hub from a terminal, for scripts and SSH.
#include <atomic>
#include <csignal>
#include <iostream>

#include "cli/simulated_hub.h"
#include "cli/terminal.h"
#include "cli/vantorctl.h"
#include "core/device/hub_lock.h"
#include "core/device/system_hid.h"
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
    const Terminals terminals = SetUpTerminals();
    console.out_terminal = terminals.out;
    console.err_terminal = terminals.err;
    console.in_terminal = terminals.in;
    console.interrupted = [] { return interrupted.load(); };
    console.lock_folder = DefaultHubLockFolder();
    console.history_folder = SetupHistoryFolder();
    console.simulated_hub_file = SimulatedHubFile();
    return RunVantorctl(CommandLineArguments(argc, argv), console, SystemHid());
}
