#pragma once
// Which of the process's standard streams are terminals, made ready for what vantorctl
// draws on them: the monitor's colours and redraw in place, the progress bar's carriage
// returns, and UTF-8 (the owner's name, the hub's words).
#include <string>
#include <vector>

struct Terminals {
    bool in = false;
    bool out = false;
    bool err = false;
};

Terminals SetUpTerminals();

// The arguments after the program's name, as UTF-8: on Windows from the wide command
// line, since `argv` holds them in the system's code page, where a name it cannot hold
// arrives as question marks.
std::vector<std::string> CommandLineArguments(int argc, char* argv[]);
