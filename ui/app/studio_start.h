#pragma once
// The start-up shared by the studio and its demo: the newest instance wins (unless
// another one is updating the hub's firmware), scaling off, fonts mapped, the main
// window built and the event loop run. A missing picture file ends the program with a
// message naming it, at start-up or later.
#include <functional>

// Turns off every automatic scaling of geometry (high-DPI scaling, scale factors from
// the environment) and fixes fonts at 96 dots per inch: each coordinate of the studio is
// a screen pixel, and a 12-point text is 16 pixels high everywhere. Must run before the
// application object is made; RunStudio calls it.
void DisableAutomaticScaling();

// Runs the studio and returns the process's exit status. `prepare` runs once the
// application object exists and before the main window is built (the demo swaps in its
// simulated hub there).
int RunStudio(int argc, char* argv[], const std::function<void()>& prepare = {});
