#pragma once
// Loading a setup onto the hub, away from the UI thread: the setup goes into the image,
// the write plan sends it, and a full read then checks what the hub holds against what
// was sent. The UI asks how far it got (Sent/Total) and takes the result when done.
//
// Toolkit-free, so its threaded tests also run under ThreadSanitizer.
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/device/configuration_answers.h"
#include "core/device/link_result.h"
#include "core/edit/edit_record.h"
#include "core/image/flash.h"
#include "core/setup/setup_plan.h"

class CEdits;

struct SetupLoadResult {
    enum class Outcome {
        // Everything was sent and read back; `differing` names what the hub holds
        // otherwise, `unread` what the hub did not answer for.
        checked,
        // A write or the read back failed: the hub went away part way.
        unplugged,
        // Stopped from outside (the window closed).
        stopped,
    };
    Outcome outcome;
    std::vector<std::string> differing;
    std::vector<std::string> unread;
    // For unplugged: the write or read that failed, and why.
    LinkResult failure{};
    // For checked: what the read back brought back, which is what the image now mirrors.
    ConfigurationAnswers answers{};
};

// A Load the hub went away from part way: the hub holds the first `sent` of `total`
// settings of `setup` and, for the rest, what it held `before`.
struct CutShortLoad {
    SVantor_Flash before;
    SVantor_Flash setup;
    int sent;
    int total;
    // The hub it was sent to, as the edit layer knew it then.
    std::optional<std::uint16_t> hub;
};

class CSetupLoad {
public:
    explicit CSetupLoad(CEdits& edits);
    ~CSetupLoad();
    CSetupLoad(const CSetupLoad&) = delete;
    CSetupLoad& operator=(const CSetupLoad&) = delete;

    // Puts the settings of `setup` into the image and starts sending them. Refused, with
    // nothing changed, while no hub is open or another load runs.
    bool Start(const SVantor_Flash& setup);
    enum class Apply {
        started,
        // The hub holds every setting of the setup already: nothing changed or was sent.
        nothing_to_send,
        // No hub is open, or another load runs.
        refused,
    };
    // As Start, but sends only the reports of the settings in which `setup` differs from
    // what the hub holds (DifferencePlan), and checks only those in the read back.
    Apply StartDifferences(const SVantor_Flash& setup);
    // What the last Start changed in the image.
    const std::optional<EditRecord>& Record() const { return record_; }
    // Started and its result not taken yet.
    bool Running() const { return thread_.joinable(); }
    int Sent() const { return sent_; }
    int Total() const { return total_; }
    // How far the whole of it got, 0..100: each setting sent and each step of the read
    // back counts one.
    int Percent() const;
    // The result once the work is over (the thread is joined then); empty before.
    std::optional<SetupLoadResult> TakeResult();
    // Ends a running load after the step under way and waits for it.
    void Stop();

    // Called by Start with the image it is about to replace, before anything is sent, so
    // that the setup from before the Load is kept somewhere whatever becomes of it.
    std::function<void(const SVantor_Flash& replaced)> before_send;
    // The last Load, once its result is taken, when the hub went away part way; empty
    // for every other outcome, and from the next Start on.
    const std::optional<CutShortLoad>& CutShort() const { return cut_short_; }
    void ForgetCutShort() { cut_short_.reset(); }

private:
    void Begin(const SVantor_Flash& setup, bool only_differences);
    void Run(const std::vector<SetupStep>& plan, SVantor_Flash sent);

    CEdits& edits_;
    std::optional<EditRecord> record_;
    std::atomic<int> sent_{0};
    std::atomic<int> total_{0};
    // Steps of the read back begun, and whether it is over.
    std::atomic<int> read_{0};
    std::atomic<bool> read_over_{false};
    std::atomic<bool> stop_{false};
    std::atomic<bool> done_{false};
    SetupLoadResult result_{};
    // What Start replaced and sent, for a Load cut short.
    CutShortLoad started_{};
    std::optional<CutShortLoad> cut_short_;
    // For StartDifferences: the items its read back looks at; every item for Start.
    std::optional<std::vector<std::string>> checked_;
    std::thread thread_;
};
