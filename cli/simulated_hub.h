#pragma once
// The simulated hub behind --simulated, kept between calls: each call starts from the
// image the last one left, so a `set` is there for the next `get`, as on a real hub.
#include <filesystem>
#include <memory>
#include <ostream>

#include "sim/sim_hub.h"

// The file of the simulated hub's image in the user's own folder: $XDG_RUNTIME_DIR/vantorctl
// (or, without one, $XDG_CACHE_HOME/vantorctl, ~/.cache/vantorctl; %LOCALAPPDATA%\vantorctl
// on Windows). Deleting it starts the next call on the demo's hub afresh.
std::filesystem::path SimulatedHubFile();

// The demo's hub (its image, a live keypad, a firmware side), holding the image kept in
// `file` when that is one; an empty path, a missing file or one of another size start
// from the demo's image.
std::unique_ptr<SimHub> OpenSimulatedHub(const std::filesystem::path& file);

// Keeps the hub's image in `file` for the next call, replacing it whole, in a folder only
// the user may enter. Returns false, with a line on err naming why, when it cannot.
bool KeepSimulatedHub(const SimHub& hub, const std::filesystem::path& file, std::ostream& err);
