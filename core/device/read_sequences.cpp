/*
 * Strings single hub commands into the sequences for a new connection and for the time after a
 * firmware update, sleeping between steps. FullRead and PostUpdate both enable Haltech before they
 * read the configuration. ReadConfiguration goes on after a failed item, and its answers record
 * which requests succeeded.
 */
#include "core/device/read_sequences.h"

#include "core/device/clock.h"
#include "core/device/command_items.h"
#include "core/device/vantor.h"

void EnsureHaltechEnabled(CVantor& link, SVantor_Flash& image)
{
    // The result goes unused: the image value alone decides below, whether or not the hub
    // answered.
    link.GetHaltechEnable();
    bool enable = false;
    {
        // Test and change happen under one lock, released before the hub is sent anything, so
        // edits on other threads need not wait for the transfer.
        const auto lock = link.LockImage();
        enable = image.haltech.haltech_enable != 1;
        if (enable)
            image.haltech.haltech_enable = 1;
    }
    if (enable)
        link.SetHaltechEnable(1);
}

ConfigurationAnswers ReadConfiguration(CVantor& link)
{
    Clock& clock = TheClock();
    ConfigurationAnswers answers;
    answers.keys = link.GetKey();
    clock.SleepMs(kReadPauseMs);
    answers.effects = link.GetHEffect();
    clock.SleepMs(kReadPauseMs);
    link.GetHLED(&answers.leds);
    clock.SleepMs(kReadPauseMs);
    answers.mode = link.GetHMode();
    clock.SleepMs(kReadPauseMs);
    answers.rpm_interval = link.GetRpmInterval();
    for (int chunk = 0; chunk < kRpmChunks; ++chunk) {
        answers.rpm_map[chunk] = link.GetRpm(chunk);
        clock.SleepMs(kReadPauseMs);
    }
    link.GetUserNameBlock();
    link.GetDistributor();
    return answers;
}

void FullRead(CVantor& link, SVantor_Flash& image)
{
    EnsureHaltechEnabled(link, image);
    ReadConfiguration(link);
}

void PostUpdate(CVantor& link, SVantor_Flash& image, const std::function<bool()>& step)
{
    Clock& clock = TheClock();
    clock.SleepMs(kSettleAfterDialogMs);
    // The hub restarted with the new firmware, so look for it again.
    link.GetVantorHandle();
    if (!step())
        return;
    link.SetHaltechAll();
    if (!step())
        return;
    EnsureHaltechEnabled(link, image);
    if (!step())
        return;
    clock.SleepMs(kSettleAfterResetMs);
    ReadConfiguration(link);
}
