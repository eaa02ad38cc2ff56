/*
 * Turns a setup image into the ordered hub writes that carry it, and runs them. Each step pairs a
 * write command and the pause after it with the stretch of the image it covers. DifferencePlan
 * compares those stretches in two images and keeps the steps whose bytes differ, so a step's
 * offset and size must cover all that its command sends. RunSetupPlan executes the steps one by
 * one, counting each success, and ends early at the first failure or stop.
 */
#include "core/setup/setup_plan.h"

#include <cstring>

#include "core/device/clock.h"
#include "core/device/command_items.h"
#include "core/device/vantor.h"
#include "core/edit/setup_items.h"
#include "core/image/brightness.h"
#include "core/image/counts.h"
#include "core/image/element.h"

namespace {

// Where `field` lies in `image`.
template <typename Field> std::size_t OffsetOf(const SVantor_Flash& image, const Field& field)
{
    // `field` must be a reference into `image` itself; a local copy would give a meaningless
    // distance, which is why steps pass the member beside the copied value.
    return static_cast<std::size_t>(reinterpret_cast<const std::uint8_t*>(&field) - ImageBytes(image));
}

}  // namespace

std::vector<SetupStep> SetupPlan(const SVantor_Flash& image)
{
    const S_Haltech& haltech = image.haltech;
    std::vector<SetupStep> plan;
    const auto step = [&](std::function<LinkResult(CVantor&)> send, std::uint32_t pause_ms, const auto& field) {
        plan.push_back({std::move(send), pause_ms, OffsetOf(image, field), sizeof field});
    };
    for (int k = 0; k < kButtons; ++k) {
        const int key = haltech.button[k].key;
        // Captured by value, since the step runs later, when `image` may be gone.
        step([=](CVantor& link) { return link.SetKey(key, kFirstButton + k, 0); }, kKeyPauseMs,
             haltech.button[k].key);
    }
    for (int p = 0; p < kRotarySwitches * kRotaryPositions; ++p) {
        const int key = haltech.key_extra[p];
        // `p` counts through both switches: with 8 positions each, 10 picks the right switch, and
        // SetKey is still given 10, not 2.
        const int index = p < kRotaryPositions ? kLeftRotarySwitch : kRightRotarySwitch;
        step([=](CVantor& link) { return link.SetKey(key, index, p); }, kKeyPauseMs, haltech.key_extra[p]);
    }
    for (int k = 0; k < kRoundButtons; ++k) {
        for (int m = 1; m < kLedModes; ++m) {
            // Effects start at mode 1 but are stored from index 0, so mode 1 reads effect[0].
            const int effect = haltech.button[k].effect[m - 1];
            step([=](CVantor& link) { return link.SetHEffect(effect, k, m); }, kEffectPauseMs,
                 haltech.button[k].effect[m - 1]);
        }
    }
    for (int k = 0; k < kLedButtons; ++k) {
        for (int m = 0; m < kLedModes; ++m)
            step([=](CVantor& link) { return link.SetHLED(k, m); }, kLedPauseMs, haltech.button[k].led[m]);
    }
    for (int e = 0; e < kExtraLeds; ++e) {
        const int index = kFirstExtraLed + e;
        step([=](CVantor& link) { return link.SetHLED(*LedNumber(index), LedModeSent(index, 0)); }, kLedPauseMs,
             haltech.extra_led[e]);
    }
    const int mode = haltech.hmode;
    step([=](CVantor& link) { return link.SetHMode(mode); }, kSettingPauseMs, haltech.hmode);
    step([](CVantor& link) { return link.SetBrightness(static_cast<int>(Brightness::rpm_leds)); }, kSettingPauseMs,
         image.led_brightness);
    step([](CVantor& link) { return link.SetBrightness(static_cast<int>(Brightness::button_leds)); },
         kSettingPauseMs, image.button_brightness);
    for (int chunk = 0; chunk < kRpmChunks; ++chunk) {
        // The size comes from the chunk's own colour count, so a chunk with fewer colours does not
        // claim bytes beyond them.
        plan.push_back({[=](CVantor& link) { return link.SetRpm(chunk); }, kRpmChunkPauseMs,
                        OffsetOf(image, image.rpm_map[chunk * kRpmChunkColours]),
                        sizeof(SLedData) * RpmChunkColours(chunk)});
    }
    // The thresholds travel with the flash setting, which follows them in the image.
    plan.push_back({[](CVantor& link) { return link.SetRpmInterval(); }, kSettingPauseMs,
                    OffsetOf(image, image.rpm_interval),
                    sizeof image.rpm_interval + sizeof image.rpm_interval_extra});
    step([](CVantor& link) { return link.SetKeilReset(); }, 0, image.keil_reset);
    return plan;
}

std::vector<SetupStep> DifferencePlan(const SVantor_Flash& held, const SVantor_Flash& setup)
{
    std::vector<SetupStep> all = SetupPlan(setup);
    // SetupPlan's last step has no pause; here the owner's name is added after it, so it needs
    // one.
    all.back().pause_ms = kSettingPauseMs;
    all.push_back({[](CVantor& link) { return link.SetUserName(); }, 0, OwnerItem().offset, OwnerItem().size});
    std::vector<SetupStep> plan;
    for (SetupStep& step : all) {
        if (std::memcmp(ImageBytes(held) + step.offset, ImageBytes(setup) + step.offset, step.size) != 0)
            plan.push_back(std::move(step));
    }
    // The last pause waits for nothing after it.
    if (!plan.empty())
        plan.back().pause_ms = 0;
    return plan;
}

std::uint64_t PlanPauseMs(const std::vector<SetupStep>& plan)
{
    std::uint64_t total = 0;
    for (const SetupStep& step : plan)
        total += step.pause_ms;
    return total;
}

LinkResult RunSetupPlan(CVantor& link, const std::vector<SetupStep>& plan, std::atomic<int>& sent,
                        const std::atomic<bool>& stop)
{
    for (const SetupStep& step : plan) {
        // Looked at only between steps: a stop during a write or a pause takes effect once that is
        // over.
        if (stop)
            return LinkResult::Failed(LinkResult::Kind::held).About({LinkItem::rest_of_setup});
        if (LinkResult result = step.send(link); !result)
            return result;
        // Counted before the pause, and only after a write that succeeded.
        ++sent;
        if (step.pause_ms > 0)
            TheClock().SleepMs(step.pause_ms);
    }
    return LinkResult::Done();
}
