// The studio against a simulated hub, for anyone without a hub: the same window, a hub
// set up for a car, keys pressed in turn with their lamps lit and the engine speed
// sweeping, and a small window to unplug and plug in the hub.
#include "core/device/transport.h"
#include "sim/sim_content.h"
#include "sim/sim_firmware.h"
#include "sim/sim_hub.h"
#include "ui/app/demo_control.h"
#include "ui/app/studio_start.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
// The hub the demo starts with.
SimConfig DemoHubConfig(bool old_firmware)
{
    SimConfig config;
    config.image = SimDemoImage();
    config.live_demo = true;
    SimDemoFirmware(config, old_firmware);
    return config;
}
}  // namespace

int main(int argc, char* argv[])
{
    static SimHub hub(DemoHubConfig(SimDemoOldFirmwareRequested({argv, static_cast<std::size_t>(argc)})));
    return RunStudio(argc, argv, [] {
        SetTransport(hub);
        // Lives as long as the process, like the hub it controls.
        auto* control = new CDemo_control(hub);
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            control->move(screen->availableGeometry().topLeft() + QPoint(20, 20));
        control->show();
    });
}
