// Whatever the hub sends: the first input byte picks a read command, the rest is cut
// into the reports the hub answers with (a short last one included). The command and
// then the live input loop take them until the hub is gone.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/device/clock.h"
#include "core/device/vantor.h"
#include "tests/core/device/scripted_bus.h"

namespace {

bool RunCommand(CVantor& link, std::uint8_t which)
{
    switch (which % 12) {
    case 0:
        return link.GetHLED().Ok();
    case 1:
        return link.GetRpm(which / 12 % 8).Ok();
    case 2:
        return link.GetName(which / 12 % 30).Ok();
    case 3:
        return link.GetLED().Ok();
    case 4:
        return link.GetFunction().Ok();
    case 5:
        return link.GetKey().Ok();
    case 6:
        return link.GetHEffect().Ok();
    case 7:
        return link.GetRpmInterval().Ok();
    case 8:
        return link.GetUserNameBlock().Ok();
    case 9:
        return link.GetID().Ok();
    case 10:
        return link.ReadInputQueued(CVantor::kReadSliceMs).reports > 0;
    default:
        return link.GetHaltechEnable().Ok();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    static ManualClock clock;
    SetClock(clock);
    ScriptedBus bus;
    for (std::size_t at = 1; at < size; at += 64)
        bus.reads.emplace_back(data + at, data + std::min(size, at + 64));

    SVantor_Flash image = DefaultFlash();
    CVantor link(image, bus);
    link.ReadInput();
    RunCommand(link, data[0]);
    while (link.opened)
        link.ReadInput();

    for (const std::int32_t value : link.CopyInput()) {
        if (value < 0 || value > 255)
            std::abort();
    }
    if (link.in_report.payload[52] != 0)
        std::abort();
    ResetClock();
    return 0;
}
