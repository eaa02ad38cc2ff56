#include "sim/sim_content.h"

#include <algorithm>
#include <cstdio>

#include "core/device/live_input.h"
#include "core/image/counts.h"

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
    std::snprintf(image.factory.distributor_name, sizeof image.factory.distributor_name, "%s",
                  "Vantor Motorsport");
    for (int k = 0; k < kNames; ++k)
        std::snprintf(image.names[k], sizeof image.names[k], "Channel %d", k + 1);
    image.device_id = 0x2A01;

    for (int row = 0; row < kRpmRows; ++row) {
        image.rpm_interval[row] = static_cast<std::uint16_t>(8000 - 400 * row);
        // Each step up lights one LED more, sweeping from green through yellow to red;
        // at the top step, the shift point, the whole bar turns red.
        const int lit = std::min(kRpmColumns, kRpmRows - row);
        for (int column = 0; column < kRpmColumns; ++column) {
            const std::uint16_t hue = row == 0 ? 0 : static_cast<std::uint16_t>(120 - 15 * column);
            image.rpm_map[row * kRpmColumns + column] = {hue, 100,
                                                         static_cast<std::uint8_t>(column < lit ? 100 : 0)};
        }
    }
    image.rpm_interval_extra = 2;

    auto& haltech = image.haltech;
    haltech.hmode = 0;
    haltech.haltech_enable = 1;
    const SLedData extra[kExtraLeds] = {{240, 100, 100}, {180, 100, 100}, {300, 100, 100}, {60, 100, 100}};
    std::copy(std::begin(extra), std::end(extra), haltech.extra_led);
    for (int j = 0; j < kRotarySwitches * kRotaryPositions; ++j)
        haltech.key_extra[j] = static_cast<std::uint8_t>(j % kKeypadKeys);
    const SLedData modes[kLedModes] = {{0, 0, 100}, {120, 100, 100}, {30, 100, 100}, {0, 100, 100}};
    for (int k = 0; k < kButtons; ++k) {
        auto& button = haltech.button[k];
        button.key = static_cast<std::uint8_t>(k);
        for (int j = 0; j < kEffectModes; ++j)
            button.effect[j] = static_cast<std::uint8_t>((k + j) % 2);
        if (k < kLedButtons)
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

SVantor_Flash SimDemoImage()
{
    SVantor_Flash image = SimDefaultImage();
    auto& haltech = image.haltech;
    // Twelve lights, twelve hues around the wheel, so every element stands apart on the
    // hub picture: round buttons 0..5 (left top, middle, bottom, then right bottom,
    // middle, top), small buttons 6 and 7, extra LEDs 0..3.
    const SLedData lights[kLedButtons] = {{205, 85, 100}, {145, 80, 100}, {40, 90, 100},  {355, 85, 100},
                                          {270, 65, 100}, {175, 90, 95},  {315, 70, 100}, {90, 75, 100}};
    for (int k = 0; k < kLedButtons; ++k) {
        auto& button = haltech.button[k];
        button.led[0] = lights[k];
        // The coloured modes lean towards the light's own hue so each button keeps its
        // character in every mode.
        button.led[1] = {static_cast<std::uint16_t>(100 + k * 6), 100, 100};
        button.led[2] = {static_cast<std::uint16_t>(22 + k * 2), 100, 100};
        button.led[3] = {static_cast<std::uint16_t>(k % 2 ? 350 : 5), 100, 100};
    }
    const SLedData extra[kExtraLeds] = {{235, 75, 100}, {60, 85, 100}, {20, 90, 100}, {330, 60, 100}};
    std::copy(std::begin(extra), std::end(extra), haltech.extra_led);
    // Every button, side key and rotary position sends a key of its own where it can.
    for (int k = 0; k < kButtons; ++k)
        haltech.button[k].key = static_cast<std::uint8_t>(k);
    for (int j = 0; j < kRotarySwitches * kRotaryPositions; ++j)
        haltech.key_extra[j] = static_cast<std::uint8_t>((kButtons + j) % kKeypadKeys);
    std::snprintf(image.factory.user_name, sizeof image.factory.user_name, "%s", "Vantor Racing");
    return image;
}

HidData_t SimDemoLiveReport(std::uint64_t frame)
{
    HidData_t report = EmptyLiveReport();
    // A driver's thumbs: a key pressed every 0.4 s (at 100 reports/s) and held for half
    // of it, in an order that visits every key, each press stepping that key's lamp
    // through off, green, orange and red, as a latching function would show it.
    constexpr std::uint64_t kPressFrames = 40;
    constexpr std::uint64_t kHoldFrames = 20;
    constexpr std::uint64_t kKeys = kKeypadKeys;
    constexpr std::uint64_t kStride = 7;          // 7 and 15 share no factor
    constexpr std::uint64_t kStrideInverse = 13;  // 7 x 13 = 1 mod 15
    const std::uint64_t press = frame / kPressFrames;
    if (frame % kPressFrames < kHoldFrames)
        PressKey(report, static_cast<int>(press * kStride % kKeys));
    for (std::uint64_t key = 0; key < kKeys; ++key) {
        const std::uint64_t first = key * kStrideInverse % kKeys;
        const std::uint64_t presses = press >= first ? (press - first) / kKeys + 1 : 0;
        // Keys start in different states, so the lamps are lively from the first frame.
        const std::uint64_t lamp = (key + presses) % 4;
        if (lamp != 0)
            report.payload[3 * key + lamp - 1] = 1;
    }
    // The engine pulls through four gears to the shift point, where the whole bar turns
    // red and flashes while the driver holds it for a moment before each shift, and
    // coasts back to idle.
    constexpr int kPullFrames = 150;
    constexpr int kHoldAtShiftFrames = 50;
    constexpr int kGearFrames = kPullFrames + kHoldAtShiftFrames;
    constexpr int kCoastFrames = 200;
    constexpr int kIdle = 1500;
    constexpr int kShift = 8100;
    constexpr int kAfterShift = 4200;
    const int phase = static_cast<int>(frame % (4 * kGearFrames + kCoastFrames));
    int rpm;
    if (phase < 4 * kGearFrames) {
        const int from = phase < kGearFrames ? kIdle : kAfterShift;
        rpm = from + (kShift - from) * std::min(phase % kGearFrames, kPullFrames) / kPullFrames;
    } else {
        rpm = kShift - (kShift - kIdle) * (phase - 4 * kGearFrames) / kCoastFrames;
    }
    SetRpm(report, rpm);
    return report;
}
