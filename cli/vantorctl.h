#pragma once
// vantorctl's command line: the options parsed with CLI11, the session opened, the
// command run. main() hands over the process's console and the system's hidapi; tests
// run whole command lines in-process against the simulated hub the same way.
#include <string>
#include <vector>

#include "cli/console.h"
#include "core/device/transport.h"

// `arguments` without the program's name; `bus` is where the hubs are found unless
// --simulated asks for the simulated one. Returns the exit code (exit_codes.h).
int RunVantorctl(const std::vector<std::string>& arguments, Console& console, HidTransport& bus);
