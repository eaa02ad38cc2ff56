/*
 * Runs the studio with a callback that installs the watched HIDAPI transport.
 */
#include "app/studio_start.h"
#include "device/hid_monitor.h"
#include "device/transport.h"

int main(int argc, char* argv[])
{
    return RunStudio(argc, argv, [] { SetTransport(WatchedHidapi()); });
}
