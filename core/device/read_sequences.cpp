/*
 * Reads the hub's settings by walking tables of steps and records which of them were answered.
 * RunRead is the core: it passes each step to Ask, which sends the request and marks the answer,
 * then it notes failures and pauses where the step says so. FullRead runs it over the
 * new-connection table; PostUpdate first resets the restarted hub and turns its Haltech switch on,
 * then runs the rest of that table. A failed request does not stop a read, so callers must look at
 * the unread settings and failures in the result.
 */
#include "core/device/read_sequences.h"

#include <algorithm>
#include <array>

#include "core/device/clock.h"
#include "core/device/command_items.h"
#include "core/device/vantor.h"
#include "core/log/log.h"

namespace {

using enum HubSetting;

// The settings in the hub's own order (keys to distributor, with the pauses it was
// built with), then what that order leaves out but every screen shows.
constexpr ReadStep kSettings[] = {
    {keys, 0, kReadPauseMs},
    {effects, 0, kReadPauseMs},
    {leds, 0, kReadPauseMs},
    {keypad_mode, 0, kReadPauseMs},
    {rpm_thresholds, 0, 0},
    {rpm_map, 0, kReadPauseMs},
    {rpm_map, 1, kReadPauseMs},
    {rpm_map, 2, kReadPauseMs},
    {rpm_map, 3, kReadPauseMs},
    {rpm_map, 4, kReadPauseMs},
    {rpm_map, 5, kReadPauseMs},
    {rpm_map, 6, kReadPauseMs},
    {owner, 0, 0},
    {distributor, 0, kReadPauseMs},
    {brightness, 0, 0},
    {power_up_lock, 0, 0},
};
// Keeps the table in step with the number of RPM map chunks. Only the steps are counted, so the
// chunk numbers themselves must still be distinct and run from 0.
static_assert(std::ranges::count(kSettings, rpm_map, &ReadStep::setting) == kRpmChunks);

constexpr std::size_t kSettingSteps = std::size(kSettings);

// The Haltech switch must stay in front: PostUpdate drops the first step by position because it
// has dealt with the switch by then.
constexpr auto kNewConnection = [] {
    std::array<ReadStep, kSettingSteps + 2> steps{};
    steps.front() = {haltech_switch, 0, 0};
    std::ranges::copy(kSettings, steps.begin() + 1);
    steps.back() = {identity, 0, 0};
    return steps;
}();

// Asks for the identification first and has no Haltech switch step, so these steps never reach
// EnsureHaltechEnabled and the write it may make.
constexpr auto kTool = [] {
    std::array<ReadStep, kSettingSteps + 1> steps{};
    steps.front() = {identity, 0, 0};
    std::ranges::copy(kSettings, steps.begin() + 1);
    return steps;
}();

// GetHaltechEnable, and the switch turned on where the image then holds anything else,
// also when the hub did not say: without it the keypad sends nothing.
LinkResult EnsureHaltechEnabled(CVantor& link, SVantor_Flash& image, ConfigurationAnswers& answers)
{
    // The answer flag records whether the question was answered, not whether the switch is on; it
    // stays true even if the write below fails.
    LinkResult asked = link.GetHaltechEnable();
    answers.haltech_switch = asked.Ok();
    bool enable = false;
    {
        // One lock covers both the test and the change, so no other holder of it can step in
        // between. It is released before the exchange with the hub that follows.
        const auto lock = link.LockImage();
        enable = image.haltech.haltech_enable != 1;
        if (enable)
            image.haltech.haltech_enable = 1;
    }
    if (enable) {
        // A failed write is returned only if the question had succeeded; otherwise the question's
        // own failure is returned, as it came first.
        if (LinkResult sent = link.SetHaltechEnable(1); !sent && asked)
            return sent;
    }
    return asked;
}

// One step's request; what it brought back is marked in `answers`.
LinkResult Ask(CVantor& link, SVantor_Flash& image, const ReadStep& step, ConfigurationAnswers& answers)
{
    // For requests whose overall result decides a single flag. The LED colours and the brightness
    // pass their flags into the call instead, since they can be answered even though the request
    // as a whole fails.
    const auto mark = [](bool& answered, LinkResult result) {
        answered = result.Ok();
        return result;
    };
    switch (step.setting) {
    case haltech_switch:
        return EnsureHaltechEnabled(link, image, answers);
    case keys:
        return mark(answers.keys, link.GetKey());
    case effects:
        return mark(answers.effects, link.GetHEffect());
    case leds:
        return link.GetHLED(&answers.leds);
    case keypad_mode:
        return mark(answers.mode, link.GetHMode());
    case rpm_thresholds:
        return mark(answers.rpm_interval, link.GetRpmInterval());
    case rpm_map:
        // The chunk indexes the flags directly, so a step may only name a chunk that the answers
        // have a place for.
        return mark(answers.rpm_map[step.chunk], link.GetRpm(step.chunk));
    case owner:
        return mark(answers.owner, link.GetUserNameBlock());
    case distributor:
        return mark(answers.distributor, link.GetDistributor());
    case brightness:
        return link.GetLED(&answers.brightness);
    case power_up_lock:
        return mark(answers.power_up_lock, link.GetKeilReset());
    case identity:
        return mark(answers.identity, link.GetID());
    }
    return LinkResult::Failed(LinkResult::Kind::invalid);
}

// Keeps each setting listed once: the RPM map takes seven steps, and two failed chunks would
// otherwise name it twice.
void NoteUnread(HubRead& read, HubSetting setting)
{
    if (std::ranges::find(read.unread, setting) == read.unread.end())
        read.unread.push_back(setting);
}

}  // namespace

std::span<const ReadStep> SettingsRead()
{
    // The tables have static storage, so the spans handed out stay valid for the whole run of the
    // program.
    return kSettings;
}

std::span<const ReadStep> NewConnectionRead()
{
    return kNewConnection;
}

std::span<const ReadStep> ToolRead()
{
    return kTool;
}

std::string SettingText(HubSetting setting)
{
    switch (setting) {
    case haltech_switch:
        return "the Haltech switch";
    case keys:
        return "the keys";
    case effects:
        return "the blink effects";
    case leds:
        return "the LED colours";
    case keypad_mode:
        return "the keypad mode";
    case rpm_thresholds:
        return "the RPM thresholds";
    case rpm_map:
        return "the RPM map";
    case owner:
        return "the owner name";
    case distributor:
        return "the distributor name";
    case brightness:
        return "the brightnesses";
    case power_up_lock:
        return "the power-up lock";
    case identity:
        return "the identification";
    }
    return "a setting";
}

// A setting that comes in parts counts only when every part has arrived: six of the seven RPM map
// chunks still leave the map unanswered.
bool Answered(HubSetting setting, const ConfigurationAnswers& answers)
{
    const auto all = [](const auto& parts) { return std::ranges::all_of(parts, [](bool part) { return part; }); };
    switch (setting) {
    case haltech_switch:
        return answers.haltech_switch;
    case keys:
        return answers.keys;
    case effects:
        return answers.effects;
    case leds:
        return all(answers.leds);
    case keypad_mode:
        return answers.mode;
    case rpm_thresholds:
        return answers.rpm_interval;
    case rpm_map:
        return all(answers.rpm_map);
    case owner:
        return answers.owner;
    case distributor:
        return answers.distributor;
    case brightness:
        return answers.brightness;
    case power_up_lock:
        return answers.power_up_lock;
    case identity:
        return answers.identity;
    }
    return false;
}

// Looks at a fixed choice of settings: a missing owner name, distributor, Haltech switch or
// identification is not reported here, whereas RunRead notes any setting its steps left
// unanswered.
std::vector<HubSetting> UnreadSettings(const ConfigurationAnswers& answers)
{
    std::vector<HubSetting> unread;
    for (const HubSetting setting :
         {keys, effects, leds, keypad_mode, rpm_thresholds, rpm_map, brightness, power_up_lock}) {
        if (!Answered(setting, answers))
            unread.push_back(setting);
    }
    return unread;
}

// Joins the names with commas, so keys and leds give "the keys, the LED colours"; an empty list
// gives an empty text.
std::string SettingsText(std::span<const HubSetting> settings)
{
    std::string text;
    for (const HubSetting setting : settings)
        text += (text.empty() ? "" : ", ") + SettingText(setting);
    return text;
}

HubRead RunRead(CVantor& link, SVantor_Flash& image, std::span<const ReadStep> steps, const ReadProgress& progress)
{
    Clock& clock = TheClock();
    HubRead read;
    for (const ReadStep& step : steps) {
        // Called before the request, so the caller hears of a step while it is under way; an empty
        // function is allowed.
        if (progress)
            progress(step);
        LinkResult result = Ask(link, image, step, read.answers);
        if (!result) {
            Log(LogCategory::read, LogLevel::warning, result.Text());
            // A request can fail after what the setting needs has come (the second half
            // of the function colours carries no brightness).
            if (!Answered(step.setting, read.answers))
                NoteUnread(read, step.setting);
            // Moved only now, after the log line has used its text. The failure is kept even when
            // the setting itself was answered, so failures can hold entries while unread is empty.
            read.failures.push_back(std::move(result));
        }
        // The pause follows a failed request as well as a successful one.
        if (step.pause_after_ms != 0)
            clock.SleepMs(step.pause_after_ms);
    }
    return read;
}

HubRead FullRead(CVantor& link, SVantor_Flash& image, const ReadProgress& progress)
{
    HubRead read = RunRead(link, image, NewConnectionRead(), progress);
    if (read.Complete()) {
        Log(LogCategory::read, LogLevel::info, "the hub's settings were read in full");
    } else {
        Log(LogCategory::read, LogLevel::warning,
            "the hub's settings were read without " + SettingsText(read.unread));
    }
    return read;
}

// The order matters: let the hub settle, find it again, reset it, turn the switch on, settle once
// more, then read. `step` is asked between these stages, and false from it ends the course. A
// failed reset or switch is only logged, and the course goes on.
PostUpdateResult PostUpdate(CVantor& link, SVantor_Flash& image, const std::function<bool()>& step)
{
    Clock& clock = TheClock();
    PostUpdateResult result;
    // Giving up happens before any settings are read, so the whole new-connection table is listed
    // as unread. The outcome of a reset already made stays in the result.
    const auto gave_up = [&] {
        for (const ReadStep& unread : NewConnectionRead())
            NoteUnread(result.read, unread.setting);
        // Failed leaves the item at hub, so About can name it; the text becomes "the set-up after
        // the update was not read: the hub was taken for other work".
        result.read.failures.push_back(
            LinkResult::Failed(LinkResult::Kind::held).About({LinkItem::set_up_after_update}));
        return result;
    };
    clock.SleepMs(kSettleAfterDialogMs);
    // The hub restarted with the new firmware, so look for it again.
    link.GetVantorHandle();
    if (!step())
        return gave_up();
    result.reset = link.SetHaltechAll();
    Log(LogCategory::firmware, result.reset ? LogLevel::info : LogLevel::warning,
        result.reset ? std::string("the hub's Haltech set-up was reset") : result.reset.Text());
    if (!step())
        return gave_up();
    // Held apart from result.read, which the later read replaces as a whole.
    ConfigurationAnswers answers;
    if (LinkResult enabled = EnsureHaltechEnabled(link, image, answers); !enabled)
        Log(LogCategory::firmware, LogLevel::warning, enabled.Text());
    if (!step())
        return gave_up();
    clock.SleepMs(kSettleAfterResetMs);
    // The switch is seen to above, with the reset's pause after it.
    result.read = RunRead(link, image, NewConnectionRead().subspan(1));
    // The shortened read had no switch step, so the earlier answer is carried over. A failure
    // there shows in this flag and the log, not among the read's failures.
    result.read.answers.haltech_switch = answers.haltech_switch;
    return result;
}
