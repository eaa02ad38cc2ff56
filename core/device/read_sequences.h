#pragma once
// The sequences that read the hub, as data: which settings each asks for, in which
// order, with the pause the hub needs after each. A new connection, vantorctl's read,
// the read back after a setup load and the read after a firmware update all run through
// RunRead, so the studio and the tool read the same settings the same way and every
// answer and every failure is accounted for.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/device/configuration_answers.h"
#include "core/device/link_result.h"
#include "core/image/flash.h"

class CVantor;

inline constexpr std::uint32_t kReadPauseMs = 10;
inline constexpr std::uint32_t kSettleAfterDialogMs = 500;
inline constexpr std::uint32_t kSettleAfterResetMs = 1000;

// What one request of a read asks for.
enum class HubSetting {
    // Asked for, and switched on when the hub holds anything else (or does not say).
    haltech_switch,
    keys,
    effects,
    leds,
    keypad_mode,
    rpm_thresholds,
    rpm_map,
    owner,
    distributor,
    brightness,
    power_up_lock,
    identity,
};

struct ReadStep {
    HubSetting setting;
    // The RPM map's chunk; 0 for the others.
    int chunk = 0;
    std::uint32_t pause_after_ms = 0;
};

// The hub's settings as the studio shows and edits them: keys, effects, LEDs, keypad
// mode, RPM thresholds and map, owner and distributor in the hub's own order and
// pauses, then both brightnesses and the power-up lock.
std::span<const ReadStep> SettingsRead();
// What a new connection reads: the Haltech switch first, then SettingsRead, then the
// identification that tells one hub from another.
std::span<const ReadStep> NewConnectionRead();
// What vantorctl reads before it shows or changes anything: identification, then
// SettingsRead.
std::span<const ReadStep> ToolRead();

// "the keys", "the RPM map", "the brightnesses": a setting as a sentence names it.
std::string SettingText(HubSetting setting);
// The settings joined for a sentence: "the keys, the RPM map".
std::string SettingsText(std::span<const HubSetting> settings);

struct HubRead {
    ConfigurationAnswers answers;
    // Every request that did not come back, in order, with why.
    std::vector<LinkResult> failures;
    // The settings the read went without, each once, in reading order.
    std::vector<HubSetting> unread;
    // Every setting it asked for came back.
    bool Complete() const { return unread.empty(); }
};

// Whether `answers` bring `setting` back whole.
bool Answered(HubSetting setting, const ConfigurationAnswers& answers);
// The settings a setup file carries that `answers` do not bring back, in reading order:
// what a screen shows as not read and a backup must not keep as the hub's.
std::vector<HubSetting> UnreadSettings(const ConfigurationAnswers& answers);

// Called before each step, so a screen can say what the read waits for.
using ReadProgress = std::function<void(const ReadStep& step)>;

// Runs `steps` in order. A step that fails keeps its image fields as they were and the
// read goes on, as the hub may answer the next one; once the link is closed the rest
// fail at once. Each failure leaves a line in the log.
HubRead RunRead(CVantor& link, SVantor_Flash& image, std::span<const ReadStep> steps,
                const ReadProgress& progress = {});

// What a new connection reads (NewConnectionRead).
HubRead FullRead(CVantor& link, SVantor_Flash& image, const ReadProgress& progress = {});

// What the set-up after a firmware update came to.
struct PostUpdateResult {
    // The Haltech reset's writes: done, or the first that failed.
    LinkResult reset;
    // The read that followed, or what it went without when the sequence ended early.
    HubRead read;
};

// After a completed firmware update, with the worker kept off the hub by the caller: find
// the restarted hub, reset its Haltech set-up, enable Haltech and read it again as a new
// connection would. `step` is called between these; when it returns false the sequence
// ends.
PostUpdateResult PostUpdate(
    CVantor& link, SVantor_Flash& image, const std::function<bool()>& step = [] { return true; });
