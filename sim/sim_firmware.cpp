#include "sim/sim_firmware.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "core/device/discovery.h"
#include "core/firmware/firmware_image.h"
#include "core/firmware/firmware_update.h"

namespace {
constexpr std::uint16_t kOldBootLoader = 1;
constexpr std::uint16_t kNewBootLoader = 2;
// A completed update brings the hub to the release the studio works with.
constexpr auto kUpdatedRelease = static_cast<std::uint16_t>(kVantorRelease);
constexpr std::uint16_t kDemoOldRelease = 0x0300;

SimFirmwareAnswer Reply(const HidData_t& report)
{
    SimFirmwareAnswer answer;
    answer.replies.push_back(report);
    return answer;
}

// The acknowledgement that asks for `block`.
SimFirmwareAnswer Request(std::uint32_t block)
{
    HidData_t ack{};
    ack.command = kFirmware;
    ack.subcommand = kFirmwareAck;
    ack.arg16 = 0;
    ack.arg32b = block;
    return Reply(ack);
}
}  // namespace

SimFirmware::SimFirmware(std::uint16_t release, SimFirmwareFaults faults) : release_(release), faults_(faults)
{
    boot_loader_.memory.assign(kBootLoaderBufferBytes, 0xFF);
    application_.memory.assign(kApplicationBufferBytes, 0xFF);
}

// The stage is derived from the release, not stored, so Restart changes both at once. No value
// means an application is running, and start, data and read-back reports then go unanswered.
std::optional<SimFirmwareStage> SimFirmware::Receiving() const
{
    if (release_ == kOldBootLoader)
        return SimFirmwareStage::boot_loader;
    if (release_ == kNewBootLoader)
        return SimFirmwareStage::application;
    return std::nullopt;
}

SimFirmware::Target& SimFirmware::TargetOf(SimFirmwareStage stage)
{
    return stage == SimFirmwareStage::boot_loader ? boot_loader_ : application_;
}

// A match also uses the fault up, so call this only where the event really happens. With times = 2
// the first two matches return true and the third returns false; kAlways is not counted down.
bool SimFirmware::Hits(std::optional<SimFirmwareFault>& fault, SimFirmwareStage stage, std::uint32_t block)
{
    if (!fault || fault->stage != stage || fault->block != block || fault->times <= 0)
        return false;
    if (fault->times != SimFirmwareFault::kAlways)
        --fault->times;
    return true;
}

SimFirmwareAnswer SimFirmware::Restart(std::uint16_t release)
{
    release_ = release;
    SimFirmwareAnswer answer;
    answer.release = release;
    answer.restart = true;
    return answer;
}

SimFirmwareAnswer SimFirmware::Answer(const HidData_t& request)
{
    std::lock_guard lock(mutex_);
    const auto stage = Receiving();
    switch (request.subcommand) {
    // From 0x0300 this restarts to 1, and after a complete image to the release that follows its
    // stage. An end report in the middle of a transfer changes nothing.
    case kFirmwareEnd:
        if (!stage)
            return Restart(kOldBootLoader);
        if (TargetOf(*stage).received)
            return Restart(*stage == SimFirmwareStage::boot_loader ? faults_.release_after_boot_loader
                                                                   : kUpdatedRelease);
        return {};
    case kFirmwarePrepareApplication:
        if (release_ == kNewBootLoader)
            return {};
        return Restart(kNewBootLoader);
    case kFirmwareStart: {
        if (!stage)
            return {};
        Target& target = TargetOf(*stage);
        // Erasing first keeps an earlier image from showing through in blocks this transfer does
        // not write.
        std::fill(target.memory.begin(), target.memory.end(), 0xFF);
        target.receiving = true;
        target.received = false;
        target.blocks = request.arg32a;
        ++target.starts;
        // Checked after the target is set up, so an unanswered start still erases and still counts
        // in Starts.
        if (faults_.silent_start == stage)
            return {};
        return Request(0);
    }
    case kFirmwareData:
        if (!stage || !TargetOf(*stage).receiving)
            return {};
        return TakeBlock(*stage, request);
    case kFirmwareReadBack: {
        if (stage != SimFirmwareStage::application)
            return {};
        const std::uint32_t b = request.arg32b;
        // Cleared on use, so the same block is served once the hub is back. The answer names no
        // release: the hub returns in the same stage.
        if (faults_.unplug_reading_back == b) {
            faults_.unplug_reading_back.reset();
            SimFirmwareAnswer gone;
            gone.restart = true;
            return gone;
        }
        HidData_t reply{};
        reply.command = kFirmware;
        reply.subcommand = kFirmwareReadBackData;
        reply.arg32b = b;
        // Whatever part of the block lies beyond the image reads as erased.
        std::memset(reply.payload, 0xFF, kFirmwareBlockBytes);
        const std::size_t first = std::size_t{b} * kFirmwareBlockBytes;
        if (first < application_.memory.size())
            std::memcpy(reply.payload, application_.memory.data() + first,
                        std::min(kFirmwareBlockBytes, application_.memory.size() - first));
        if (Hits(faults_.mismatch, SimFirmwareStage::application, b))
            reply.payload[0] = static_cast<std::uint8_t>(~reply.payload[0]);
        return Reply(reply);
    }
    default:
        return {};
    }
}

SimFirmwareAnswer SimFirmware::TakeBlock(SimFirmwareStage stage, const HidData_t& request)
{
    Target& target = TargetOf(stage);
    const std::uint32_t b = request.arg32b;
    // Tested before the copy, so the block that meets the unplug is lost.
    if (Hits(faults_.unplug, stage, b)) {
        SimFirmwareAnswer gone;
        gone.restart = true;
        return gone;
    }
    const std::size_t first = std::size_t{b} * kFirmwareBlockBytes;
    if (first < target.memory.size())
        std::memcpy(target.memory.data() + first, request.payload,
                    std::min(kFirmwareBlockBytes, target.memory.size() - first));
    // Tested after the copy: the block is held, and sending it again just overwrites it.
    if (Hits(faults_.unacknowledged, stage, b))
        return {};
    std::uint32_t next = b + 1;
    // With the fault at block 5, taking block 4 asks for 6 and 5 stays 0xFF. Block 0 cannot be
    // skipped, as the start report's answer asks for it.
    if (Hits(faults_.skipped, stage, next))
        ++next;
    // With blocks = 2, taking block 2 makes next 3 and completes the image. Only the number
    // counts, so a skipped block does not hold up the end.
    if (next > target.blocks) {
        target.receiving = false;
        target.received = true;
    }
    return Request(next);
}

std::vector<std::uint8_t> SimFirmware::Memory(SimFirmwareStage stage) const
{
    std::lock_guard lock(mutex_);
    return stage == SimFirmwareStage::boot_loader ? boot_loader_.memory : application_.memory;
}

int SimFirmware::Starts(SimFirmwareStage stage) const
{
    std::lock_guard lock(mutex_);
    return stage == SimFirmwareStage::boot_loader ? boot_loader_.starts : application_.starts;
}

std::shared_ptr<SimFirmware> SimInstallFirmware(SimConfig& config, SimFirmwareFaults faults)
{
    auto firmware = std::make_shared<SimFirmware>(config.release, faults);
    config.firmware = [firmware](const HidData_t& request) { return firmware->Answer(request); };
    config.restart_ms = kSimRestartMs;
    return firmware;
}

void SimDemoFirmware(SimConfig& config, bool old_release)
{
    if (old_release)
        config.release = kDemoOldRelease;
    SimInstallFirmware(config);
}

bool SimDemoOldFirmwareRequested(std::span<char* const> arguments)
{
    // The null check comes first because a string_view cannot be built from a null pointer, and an
    // argv array ends with one.
    return std::any_of(arguments.begin(), arguments.end(), [](const char* argument) {
        return argument && std::string_view(argument) == "--old-firmware";
    });
}
