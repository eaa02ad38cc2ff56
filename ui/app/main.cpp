/*
 * Starts the studio, setting the hub's transport just before the window is built.
 */
#include "core/device/hid_monitor.h"
#include "core/device/vantor.h"
#include "ui/app/studio_start.h"

int main(int argc, char* argv[])
{
    return RunStudio(argc, argv, [] { vantor.UseTransport(WatchedHidapi()); });
}
