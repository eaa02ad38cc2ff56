#pragma once
// The course of a firmware update as the firmware dialog leads the user through it:
// which state the dialog shows, what its action button and its close button do in each,
// when the user is asked before leaving, and where the progress bar stands. The dialog
// draws the state and passes on presses, ticks and close requests; nothing here needs a
// window, so every path can be walked against the simulated hub.
//
// States: offer (nothing sent yet; a file that cannot be sent keeps it here), updating
// (the transfer runs on a thread of its own), failed (Retry once the hub is there),
// complete, setting_up (the restarted hub is set up, CHubSetUp), waiting_for_hub (the hub
// was unplugged before it was set up: the set-up runs once it is back), set_up_failed (the
// hub stayed silent; Retry).
//
// The firmware gate sets `updating` and clears `replied` before the flow begins, and
// reads `replied` once the dialog has closed: the transfer sets it, and clears
// `updating`, only when the update completed. An offer declined or a failed update left
// behind leaves both as the gate set them, and the gate then ends the studio.
//
//     CUpdateFlow flow(vantor, files, set_up);
//     action button:    if (const auto refusal = flow.Act()) show it; else draw flow.State()
//     on a timer while flow.Ticking():  if (flow.Tick()) draw; if (flow.Done()) close
//     close request:    switch (flow.Leaving()) { ... }
#include <cstdint>
#include <filesystem>
#include <optional>
#include <thread>
#include <vector>

#include "core/device/vantor.h"
#include "core/firmware/firmware_image.h"
#include "core/firmware/firmware_update.h"
#include "core/firmware/hub_set_up.h"

class CUpdateFlow {
public:
    enum class State { offer, updating, failed, complete, setting_up, waiting_for_hub, set_up_failed };
    // While the set-up waits for the hub, how often it is looked for.
    static constexpr std::uint64_t kLookForHubMs = CFirmwareUpdate::kLookForHubMs;
    // What a request to close the dialog leads to.
    enum class Leave {
        at_once,
        set_up_first,         // complete: the hub is set up instead, and the dialog closes after
        ask_declining,        // the offer: asked first, since the studio then ends
        ask_leaving_failure,  // a failed update: asked first, since the studio then ends
    };

    // `files` is the folder holding the two firmware files.
    CUpdateFlow(CVantor& link, const std::filesystem::path& files, CHubSetUp& set_up);
    CUpdateFlow(const CUpdateFlow&) = delete;
    CUpdateFlow& operator=(const CUpdateFlow&) = delete;
    // Stops a transfer or set-up still running.
    ~CUpdateFlow();

    State Shown() const { return state_; }
    // Whether the hub is in the update's hands: from the press that starts the transfer
    // until the hub is set up after it. The offer holds nothing, so a newer studio may
    // end this one then; from the first block on, ending it could leave the hub without
    // working firmware.
    bool UnderWay() const { return state_ != State::offer && !done_; }

    // The offer's look at the files, sending nothing: what Act would refuse, or nothing,
    // and Files() names what the update sends.
    std::optional<FirmwareFileError> CheckFiles() { return transfer_.Prepare(); }
    const std::vector<FirmwareFileFacts>& Files() const { return transfer_.Files(); }

    // The action button: in the offer, checks both files and starts the update unless
    // one of them cannot be sent (returned; nothing was sent and the offer stays); after
    // a failure, tries again from the first step once the hub is there; once complete or
    // after a silent set-up, sets the hub up. Otherwise nothing.
    std::optional<FirmwareFileError> Act();
    // Sets the hub up; from complete or set_up_failed. Waits for the hub first when it is
    // away.
    void StartSetUp();

    // One tick: follows the transfer or the set-up. True when what the dialog shows
    // changed (its state, the stage of a running update, or whether the hub is there
    // after a failure).
    bool Tick();
    // The stage the running update has reached.
    FirmwareStage Stage() const { return stage_; }
    // Whether the hub restarts meanwhile, as the last tick saw it.
    bool Restarting() const { return restarting_; }
    // Whether ticks are needed: while something runs or a failed update waits for the hub.
    bool Ticking() const;
    // The hub is set up after the update: the dialog closes, the update accepted.
    bool Done() const { return done_; }

    // After a failure: whether the hub is there to try again, and what failed where.
    bool HubThere() const { return hub_there_; }
    FirmwareFailure Failure() const { return transfer_.Failure(); }
    // Width of the progress fill, in pixels of the 305-pixel bar.
    std::uint32_t FillWidth() const { return ProgressFillWidth(transfer_.progress, transfer_.packetnum); }
    // How far the running stage is, in percent.
    std::uint32_t Percent() const { return ProgressPercent(transfer_.progress, transfer_.packetnum); }

    // The dialog's own close button does nothing while the hub is being written or set up,
    // or the set-up waits for it.
    bool CloseButtonWorks() const;
    Leave Leaving() const;

    // Ends the transfer and the set-up, and waits for them (the dialog closes).
    void Stop();

    // What the transfer reports as it runs.
    const CFirmwareUpdate& Transfer() const { return transfer_; }

private:
    // The set-up ended: done, unless the hub was away, which it then waits for.
    bool SetUpEnded();
    // Looks for the hub now and then; true once the updated hub is there again.
    bool HubBack();

    CVantor& link_;
    CFirmwareUpdate transfer_;
    CHubSetUp& set_up_;
    std::thread transfer_thread_;
    State state_ = State::offer;
    FirmwareStage stage_ = FirmwareStage::boot_loader;
    bool restarting_ = false;
    bool hub_there_ = false;
    bool done_ = false;
    std::uint64_t looked_ms_ = 0;
};
