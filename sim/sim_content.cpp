#include "sim/sim_content.h"

#include <algorithm>
#include <cstdio>

#include "device/live_input.h"

namespace {

void SetRpm(HidData_t& report, int rpm)
{
    report.payload[kRpmLowEntry] = static_cast<std::uint8_t>(rpm & 0xFF);
    report.payload[kRpmHighEntry] = static_cast<std::uint8_t>(rpm >> 8);
}

void PressKey(HidData_t& report, int key)
{
    if (key < 8)
        report.payload[kKeysLowEntry] |= static_cast<std::uint8_t>(1u << key);
    else
        report.payload[kKeysHighEntry] |= static_cast<std::uint8_t>(1u << (key - 8));
}

HidData_t EmptyLiveReport()
{
    HidData_t report{};
    report.command = kLiveInput;
    report.arg16 = 44;  // 50 values: lamps, keys and engine speed
    return report;
}

}  // namespace

SVantor_Flash SimDefaultImage()
{
    SVantor_Flash image = DefaultFlash();
    image.car = 1;
    image.can = 2;
    image.led_brightness = 200;
    image.button_brightness = 180;
    std::snprintf(image.factory.user_name, sizeof image.factory.user_name, "%s", "Vantor Racing");
    std::snprintf(image.factory.distributor_name, sizeof image.factory.distributor_name, "%s", "Vantor Motorsport");
    for (int k = 0; k < 28; ++k)
        std::snprintf(image.names[k], sizeof image.names[k], "Channel %d", k + 1);
    image.device_id = 0x2A01;

    constexpr int kRows = 10;
    constexpr int kColumns = 9;
    for (int row = 0; row < kRows; ++row) {
        image.rpm_interval[row] = static_cast<std::uint16_t>(8000 - 400 * row);
        // Each step up lights one LED more, sweeping from green through yellow to red;
        // at the top step, the shift point, the whole bar turns red.
        const int lit = std::min(kColumns, kRows - row);
        for (int column = 0; column < kColumns; ++column) {
            const std::uint16_t hue = row == 0 ? 0 : static_cast<std::uint16_t>(120 - 15 * column);
            image.rpm_map[row * kColumns + column] = {hue, 100, static_cast<std::uint8_t>(column < lit ? 100 : 0)};
        }
    }
    image.rpm_interval_extra = 2;

    auto& haltech = image.haltech;
    haltech.hmode = 0;
    haltech.haltech_enable = 1;
    const SLedData extra[4] = {{240, 100, 100}, {180, 100, 100}, {300, 100, 100}, {60, 100, 100}};
    std::copy(std::begin(extra), std::end(extra), haltech.extra_led);
    for (int j = 0; j < 16; ++j)
        haltech.key_extra[j] = static_cast<std::uint8_t>(j % 15);
    const SLedData modes[4] = {{0, 0, 100}, {120, 100, 100}, {30, 100, 100}, {0, 100, 100}};
    for (int k = 0; k < 10; ++k) {
        auto& button = haltech.button[k];
        button.key = static_cast<std::uint8_t>(k);
        for (int j = 0; j < 3; ++j)
            button.effect[j] = static_cast<std::uint8_t>((k + j) % 2);
        if (k < 8)
            std::copy(std::begin(modes), std::end(modes), button.led);
    }
    return image;
}

HidData_t SimLiveReport()
{
    HidData_t report = EmptyLiveReport();
    report.payload[0] = 1;  // key 0, green lamp
    PressKey(report, 0);
    SetRpm(report, 3500);
    return report;
}

HidData_t SimDemoLiveReport(std::uint64_t frame)
{
    constexpr std::uint64_t kFramesPerKey = 25;
    constexpr int kKeys = 15;
    HidData_t report = EmptyLiveReport();
    const int key = static_cast<int>(frame / kFramesPerKey % kKeys);
    PressKey(report, key);
    // Lamps of the keys already passed stay lit, cycling green, orange, red.
    for (int k = 0; k <= key; ++k)
        report.payload[3 * k + k % 3] = 1;
    constexpr int kSweepFrames = 200;
    const int phase = static_cast<int>(frame % (2 * kSweepFrames));
    const int up = phase < kSweepFrames ? phase : 2 * kSweepFrames - phase;
    SetRpm(report, 1000 + up * 7000 / kSweepFrames);
    return report;
}
