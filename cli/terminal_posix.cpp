#include <unistd.h>

#include "cli/terminal.h"

// A terminal here takes escape sequences and UTF-8 as they are.
Terminals SetUpTerminals()
{
    return {::isatty(STDIN_FILENO) == 1, ::isatty(STDOUT_FILENO) == 1, ::isatty(STDERR_FILENO) == 1};
}
