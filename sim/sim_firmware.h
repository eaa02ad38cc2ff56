#pragma once
// The simulated hub's firmware side, answering group 16 as SimConfig::firmware.
//
// The hub's release tells what it runs: 1 an old boot loader that takes a new boot
// loader, 2 the new boot loader that takes the application, anything else an
// application. An end report (16/4) sends a running application to its boot loader and
// a boot loader that took an image on to what it took; 16/7 sends any hub but one at
// release 2 to the new boot loader. Each switch is a restart: the hub is gone for
// kSimRestartMs and comes back with its new release. After the application, the hub
// comes back as 0x0400.
//
// A transfer: 16/1 erases the target and is answered with a request for block 0; each
// block 16/3 is stored and answered with a request for the next one; the hub asks for
// blocks 0..n and then for n + 1, which ends the transfer. 16/5 reads back block b of the
// application as 16/6.
//
//     SimConfig config;
//     config.release = 0x0300;
//     auto firmware = SimInstallFirmware(config);   // the normal hub
//     SimHub hub(config);
//
// Faults, one at a time like every other fault of the simulated hub:
//     SimFirmwareFaults faults;
//     faults.mismatch = SimFirmwareFault{SimFirmwareStage::application, 5};   // once
//     SimInstallFirmware(config, faults);
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "core/device/hid_data.h"
#include "sim/sim_hub.h"

inline constexpr std::uint32_t kSimRestartMs = 300;

enum class SimFirmwareStage { boot_loader, application };

struct SimFirmwareFault {
    static constexpr int kAlways = std::numeric_limits<int>::max();
    SimFirmwareStage stage;
    std::uint32_t block;
    int times = 1;
};

struct SimFirmwareFaults {
    // The hub drops off the bus as this data block reaches it, and comes back after
    // kSimRestartMs, as a replugged cable does.
    std::optional<SimFirmwareFault> unplug;
    // The hub drops off the bus as the read-back request for this application block
    // reaches it, and comes back after kSimRestartMs.
    std::optional<std::uint32_t> unplug_reading_back;
    // Start reports of this stage get no acknowledgement.
    std::optional<SimFirmwareStage> silent_start;
    // This block is taken, but the hub does not ask for the next one.
    std::optional<SimFirmwareFault> unacknowledged;
    // After the block before it, the hub asks for the one after it: this block is never
    // requested.
    std::optional<SimFirmwareFault> skipped;
    // The read-back of this application block answers with its first byte inverted.
    std::optional<SimFirmwareFault> mismatch;
    // The release the hub comes back with after taking a new boot loader.
    std::uint16_t release_after_boot_loader = 2;
};

class SimFirmware {
public:
    explicit SimFirmware(std::uint16_t release, SimFirmwareFaults faults = {});

    SimFirmwareAnswer Answer(const HidData_t& request);

    // What the hub holds of each stage's image, 0xFF where nothing was written.
    std::vector<std::uint8_t> Memory(SimFirmwareStage stage) const;
    // Start reports taken in the stage.
    int Starts(SimFirmwareStage stage) const;

private:
    struct Target {
        std::vector<std::uint8_t> memory;
        bool receiving = false;
        bool received = false;
        std::uint32_t blocks = 0;
        int starts = 0;
    };

    std::optional<SimFirmwareStage> Receiving() const;
    Target& TargetOf(SimFirmwareStage stage);
    static bool Hits(std::optional<SimFirmwareFault>& fault, SimFirmwareStage stage, std::uint32_t block);
    SimFirmwareAnswer Restart(std::uint16_t release);
    SimFirmwareAnswer TakeBlock(SimFirmwareStage stage, const HidData_t& request);

    mutable std::mutex mutex_;
    std::uint16_t release_;
    SimFirmwareFaults faults_;
    Target boot_loader_;
    Target application_;
};

// Installs a firmware side on the hub `config` describes, which starts at
// config.release, and sets its restart time. The handler keeps the returned object.
std::shared_ptr<SimFirmware> SimInstallFirmware(SimConfig& config, SimFirmwareFaults faults = {});

// The demo's hub: takes firmware updates, and with `old_release` starts at release
// 0x0300, so that the studio takes it through the whole update (both stages).
void SimDemoFirmware(SimConfig& config, bool old_release);
// The demo's switch for that: "--old-firmware" among the program's arguments.
bool SimDemoOldFirmwareRequested(std::span<char* const> arguments);
