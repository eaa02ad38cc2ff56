#include "core/setup/setup_plan.h"

#include "core/device/clock.h"
#include "core/device/command_items.h"
#include "core/device/vantor.h"
#include "core/edit/setup_items.h"
#include "core/image/brightness.h"
#include "core/image/counts.h"
#include "core/image/element.h"

std::vector<SetupStep> SetupPlan(const SVantor_Flash& image)
{
    const S_Haltech& haltech = image.haltech;
    std::vector<SetupStep> plan;
    for (int k = 0; k < kButtons; ++k) {
        const int key = haltech.button[k].key;
        plan.push_back({[=](CVantor& link) { return link.SetKey(key, kFirstButton + k, 0); }, kKeyPauseMs});
    }
    for (int p = 0; p < kRotarySwitches * kRotaryPositions; ++p) {
        const int key = haltech.key_extra[p];
        const int index = p < kRotaryPositions ? kLeftRotarySwitch : kRightRotarySwitch;
        plan.push_back({[=](CVantor& link) { return link.SetKey(key, index, p); }, kKeyPauseMs});
    }
    for (int k = 0; k < kRoundButtons; ++k) {
        for (int m = 1; m < kLedModes; ++m) {
            const int effect = haltech.button[k].effect[m - 1];
            plan.push_back({[=](CVantor& link) { return link.SetHEffect(effect, k, m); }, kEffectPauseMs});
        }
    }
    for (int k = 0; k < kLedButtons; ++k) {
        for (int m = 0; m < kLedModes; ++m)
            plan.push_back({[=](CVantor& link) { return link.SetHLED(k, m); }, kLedPauseMs});
    }
    for (int e = 0; e < kExtraLeds; ++e) {
        const int index = kFirstExtraLed + e;
        plan.push_back(
            {[=](CVantor& link) { return link.SetHLED(*LedNumber(index), LedModeSent(index, 0)); }, kLedPauseMs});
    }
    const int mode = haltech.hmode;
    plan.push_back({[=](CVantor& link) { return link.SetHMode(mode); }, kSettingPauseMs});
    plan.push_back({[](CVantor& link) { return link.SetBrightness(static_cast<int>(Brightness::rpm_leds)); },
                    kSettingPauseMs});
    plan.push_back({[](CVantor& link) { return link.SetBrightness(static_cast<int>(Brightness::button_leds)); },
                    kSettingPauseMs});
    for (int chunk = 0; chunk < kRpmChunks; ++chunk)
        plan.push_back({[=](CVantor& link) { return link.SetRpm(chunk); }, kRpmChunkPauseMs});
    plan.push_back({[](CVantor& link) { return link.SetRpmInterval(); }, kSettingPauseMs});
    plan.push_back({[](CVantor& link) { return link.SetKeilReset(); }, 0});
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
        if (stop)
            return LinkResult::Failed(LinkResult::Kind::held).About({LinkItem::rest_of_setup});
        if (LinkResult result = step.send(link); !result)
            return result;
        ++sent;
        if (step.pause_ms > 0)
            TheClock().SleepMs(step.pause_ms);
    }
    return LinkResult::Done();
}
