#include <unistd.h>

#include "cli/terminal.h"

// A terminal here takes escape sequences and UTF-8 as they are.
Terminals SetUpTerminals()
{
    return {::isatty(STDIN_FILENO) == 1, ::isatty(STDOUT_FILENO) == 1, ::isatty(STDERR_FILENO) == 1};
}

// Linux hands over the arguments as the bytes typed, UTF-8 in every locale that matters.
std::vector<std::string> CommandLineArguments(int argc, char* argv[])
{
    return std::vector<std::string>(argv + 1, argv + argc);
}
