#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cstdio>
#include <memory>

#include "cli/terminal.h"

namespace {

// A console (not a pipe, a file or NUL, which _isatty also calls a terminal) that now
// draws escape sequences. A console too old for them counts as none, so it gets plain
// lines.
bool Console(DWORD which, DWORD wanted)
{
    const HANDLE handle = GetStdHandle(which);
    DWORD mode = 0;
    if (handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode))
        return false;
    return wanted == 0 || SetConsoleMode(handle, mode | wanted) != 0;
}

}  // namespace

Terminals SetUpTerminals()
{
    // Bytes out as they are written, so a setup or the monitor's JSON is the same file
    // as on Linux, with no carriage return put before each line feed.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // What vantorctl prints is UTF-8: the owner's name, the hub's words.
    SetConsoleOutputCP(CP_UTF8);
    SetConsoleCP(CP_UTF8);
    return {Console(STD_INPUT_HANDLE, 0), Console(STD_OUTPUT_HANDLE, ENABLE_VIRTUAL_TERMINAL_PROCESSING),
            Console(STD_ERROR_HANDLE, ENABLE_VIRTUAL_TERMINAL_PROCESSING)};
}

std::vector<std::string> CommandLineArguments(int, char*[])
{
    int count = 0;
    const std::unique_ptr<LPWSTR, decltype(&LocalFree)> wide(CommandLineToArgvW(GetCommandLineW(), &count),
                                                             &LocalFree);
    std::vector<std::string> arguments;
    for (int n = 1; wide && n < count; ++n) {
        const LPWSTR argument = wide.get()[n];
        const int bytes = WideCharToMultiByte(CP_UTF8, 0, argument, -1, nullptr, 0, nullptr, nullptr);
        std::string utf8(bytes > 0 ? bytes - 1 : 0, '\0');
        if (bytes > 1)
            WideCharToMultiByte(CP_UTF8, 0, argument, -1, utf8.data(), bytes, nullptr, nullptr);
        arguments.push_back(std::move(utf8));
    }
    return arguments;
}
