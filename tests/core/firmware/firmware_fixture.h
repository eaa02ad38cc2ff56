#pragma once
// The normal simulated hub with a firmware side, firmware files in a folder of the
// test's own, and `vantor` connected with `updating` set as the firmware gate leaves it.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/firmware/firmware_update.h"
#include "sim/sim_firmware.h"
#include "tests/core/device/link_fixture.h"

// A file's worth of bytes that never runs into long stretches of 0xFF.
inline std::vector<std::uint8_t> FirmwareBytes(std::size_t size, std::uint32_t seed)
{
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes(size);
    for (auto& byte : bytes)
        byte = static_cast<std::uint8_t>(random() % 255);
    return bytes;
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The normal hub's firmware side, except one fault.
inline SimFirmwareFaults Faults(std::optional<SimFirmwareFault> SimFirmwareFaults::*fault, SimFirmwareStage stage,
                                std::uint32_t block, int times = 1)
{
    SimFirmwareFaults faults;
    faults.*fault = SimFirmwareFault{stage, block, times};
    return faults;
}

inline SimFirmwareFaults SilentStart(SimFirmwareStage stage)
{
    SimFirmwareFaults faults;
    faults.silent_start = stage;
    return faults;
}

inline SimFirmwareFaults UnplugReadingBack(std::uint32_t block)
{
    SimFirmwareFaults faults;
    faults.unplug_reading_back = block;
    return faults;
}

class FirmwareTest : public LinkTest {
protected:
    static constexpr std::size_t kBootLoaderSize = 1000;   // n = 99
    static constexpr std::size_t kApplicationSize = 4223;  // n = 160

    void SetUp() override
    {
        LinkTest::SetUp();
        // A parameterised test's name holds a slash before its case.
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(test.begin(), test.end(), '/', '-');
        folder = std::filesystem::temp_directory_path() /
            ("vantor-firmware-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + test);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        boot_loader = FirmwareBytes(kBootLoaderSize, 1);
        application = FirmwareBytes(kApplicationSize, 2);
        WriteBytes(folder / kBootLoaderFile, boot_loader);
        WriteBytes(folder / kApplicationFile, application);
    }

    void TearDown() override
    {
        std::filesystem::remove_all(folder);
        LinkTest::TearDown();
    }

    // The hub at this release, with these faults; the link opened as the gate finds it.
    void StartHub(std::uint16_t release, SimFirmwareFaults faults = {})
    {
        // Back on the bus, should an earlier case have left it restarting.
        hub.Replug();
        hub.Change([&](SimConfig& config) {
            config.release = release;
            firmware = SimInstallFirmware(config, faults);
        });
        Connect();
        vantor.updating = true;
    }

    void ReplaceApplication(std::size_t size)
    {
        application = FirmwareBytes(size, 3);
        WriteBytes(folder / kApplicationFile, application);
    }

    // Every group-16 report the hub received, in order.
    std::vector<SimReceived> FirmwareReports() const
    {
        std::vector<SimReceived> reports;
        for (const auto& received : hub.Received())
            if (received.report.command == kFirmware)
                reports.push_back(received);
        return reports;
    }

    std::vector<SimReceived> Reports(std::uint8_t subcommand) const
    {
        std::vector<SimReceived> reports;
        for (const auto& received : FirmwareReports())
            if (received.report.subcommand == subcommand)
                reports.push_back(received);
        return reports;
    }

    // The subcommands in order, each run of data or read-back reports shown once.
    std::vector<int> Outline() const
    {
        std::vector<int> outline;
        for (const auto& received : FirmwareReports()) {
            const int subcommand = received.report.subcommand;
            const bool run = subcommand == kFirmwareData || subcommand == kFirmwareReadBack;
            if (!(run && !outline.empty() && outline.back() == subcommand))
                outline.push_back(subcommand);
        }
        return outline;
    }

    // What the hub holds of a stage, cut to the size of the file.
    std::vector<std::uint8_t> Held(SimFirmwareStage stage, std::size_t size) const
    {
        auto memory = firmware->Memory(stage);
        memory.resize(size);
        return memory;
    }

    void ExpectCompleted(const CFirmwareUpdate& update) const
    {
        EXPECT_TRUE(vantor.replied);
        EXPECT_FALSE(vantor.updating);
        EXPECT_FALSE(update.running);
    }

    void ExpectFailed(const CFirmwareUpdate& update) const
    {
        EXPECT_FALSE(vantor.replied);
        EXPECT_TRUE(vantor.updating);
        EXPECT_TRUE(update.running);
    }

    std::filesystem::path folder;
    std::vector<std::uint8_t> boot_loader;
    std::vector<std::uint8_t> application;
    std::shared_ptr<SimFirmware> firmware;
};
