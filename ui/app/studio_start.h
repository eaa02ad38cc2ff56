#pragma once
// The start-up shared by the studio and its demo: the newest instance wins (unless
// another one is updating the hub's firmware), fonts mapped, the language chosen, the
// main window built and the event loop run. The desktop's scale factor holds (Qt's
// high-DPI scaling): every coordinate of the studio is a pixel of its layout, which a
// screen at 200 % shows with four of its own. A missing picture file ends the program with a
// message naming it, at start-up or later.
#include <functional>

// Runs the studio and returns the process's exit status. `prepare` runs once the
// application object exists and before the main window is built (the demo swaps in its
// simulated hub there).
int RunStudio(int argc, char* argv[], const std::function<void()>& prepare = {});
