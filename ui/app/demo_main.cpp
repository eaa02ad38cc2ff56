// The studio against a simulated hub, for anyone without a hub: the same window, a hub
// set up for a car, keys pressed in turn with their lamps lit and the engine speed
// sweeping, and a small window to unplug and plug in the hub.
#include "core/device/vantor.h"
#include "sim/sim_content.h"
#include "sim/sim_firmware.h"
#include "sim/sim_hub.h"
#include "ui/app/demo_control.h"
#include "ui/app/studio_start.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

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
        vantor.UseTransport(hub);
        // Lives as long as the process, like the hub it controls.
        auto* control = new CDemo_control(hub);
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            control->move(screen->availableGeometry().topLeft() + QPoint(20, 20));
        // Shown once the studio's window is, so it opens in front of it where the
        // compositor stacks windows in the order they appear (Wayland places them itself).
        // It stays a window of its own, not a child of the studio's: the firmware dialog
        // blocks the studio's windows and this one must unplug the hub during an update.
        QTimer::singleShot(0, control, &QWidget::show);
    });
}
