#pragma once
// What a vantorctl command talks to besides the hub: its streams, whether they are
// terminals, and how it learns of Ctrl+C. main() hands over the process's own; tests
// hand over string streams and a stop of their choosing.
#include <filesystem>
#include <functional>
#include <iostream>

struct Console {
    Console(std::istream& in, std::ostream& out, std::ostream& err) : in(in), out(out), err(err) {}

    std::istream& in;
    // Data: what a script reads.
    std::ostream& out;
    // Messages and progress.
    std::ostream& err;
    // Whether `out` and `err` are terminals: a terminal gets drawings redrawn in place,
    // anything else plain lines.
    bool out_terminal = false;
    bool err_terminal = false;
    // Whether `in` is a terminal: only there may a command ask the user.
    bool in_terminal = false;
    // Whether the user asked to stop (Ctrl+C); the monitor runs until it says so.
    std::function<bool()> interrupted = [] { return false; };
    // Where hub locks live (hub_lock.h); empty leaves locking as it is.
    std::filesystem::path lock_folder;
    // Where the hubs' setup histories live (setup_history.h), shared with the studio.
    std::filesystem::path history_folder;
    // Where the simulated hub's image is kept between calls (simulated_hub.h); empty
    // starts every call on the demo's hub afresh.
    std::filesystem::path simulated_hub_file;
};
