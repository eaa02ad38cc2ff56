#pragma once
// The link worker: one background thread that keeps the studio connected to the hub,
// takes its live input and reads the hub's whole configuration once per new connection.
// It touches no control. After each pass it asks for a progress report; the main
// window handles it on the UI thread (LinkProgressChanged) through the Take... calls
// below, which are safe against the worker setting things meanwhile.
//
// Toolkit-free, so the threaded tests also run under ThreadSanitizer.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "core/app/live_pace.h"
#include "core/device/live_input.h"
#include "core/device/live_view.h"
#include "core/device/read_sequences.h"
#include "core/image/flash.h"

class CHubSetUp;
class CVantor;

inline constexpr std::uint32_t kLoopPauseMs = 10;
// A request unanswered for this long is shown as waiting for an answer.
inline constexpr std::uint64_t kAnswerAwaitedMs = 1000;
// The longest wait for a udev event between two discoveries while no hub is open.
inline constexpr std::uint32_t kSearchWaitMs = 250;

// Renders the version label's text for a release: "V" and the high byte, "V4" for 0x0400.
std::string VersionText(std::int32_t release);

class CLinkWorker {
public:
    // `data_ready` is the main window's: set after each full read, cleared by the
    // refresh that follows.
    CLinkWorker(CVantor& link, SVantor_Flash& image, std::atomic<bool>& data_ready);
    ~CLinkWorker();
    CLinkWorker(const CLinkWorker&) = delete;
    CLinkWorker& operator=(const CLinkWorker&) = delete;

    // Runs LinkDoWork on its own thread; `report` is called on that thread when a
    // progress report is due and none is waiting to be taken.
    void Start(std::function<void()> report);
    // Takes the hub from the worker (so a wait for the hub ends at once) and joins it.
    void Stop();

    // The loop: a pass, a progress report, the loop pause; until Stop.
    void LinkDoWork();
    // One pass without the pause: discovery while the link is closed, else every report
    // queued by now (the newest live input wins), and the full read on a new connection.
    // Returns whether a progress report is due: not while a firmware update runs, nor
    // for a pass with nothing new to show (a search that goes on, a hub that sent
    // nothing since the last pass or only the live input it sent before, a live view
    // that LivePace holds back).
    bool Pass();

    // --- the UI thread's side ------------------------------------------------------
    // Called first by the progress handler, so the next pass reports again.
    void ReportTaken() { report_waiting_ = false; }
    // A connection the UI has not handled yet: clears the connected/lost pair and
    // returns the release of the hub last connected.
    std::optional<std::int32_t> TakeConnection();
    // Test-and-clear of data_ready.
    bool TakeDataReady() { return data_ready_.exchange(false); }
    // The live input as the screens show it, decoded by the worker, when a pass has
    // brought a view due by LivePace since this call returned last: a hub streams the
    // same values a hundred times a second while nothing changes, and redrawing the
    // screens for each would cost far more than the link itself.
    std::optional<LiveView> TakeNewView();
    // The last discovery listed the hub but could not open it (on Linux: no access to
    // its hidraw node).
    bool HubRefused() const { return hub_refused_; }
    // The other program (vantorctl) that held the hub when the last discovery passed it
    // over; empty when none did.
    std::string HubBusyWith() const;

    // What a new connection's read is asking the hub for, while it runs.
    struct ReadingNow {
        HubSetting setting;
        // When its request went out, by TheClock().
        std::uint64_t since_ms;
    };
    std::optional<ReadingNow> Reading() const;
    // What the last read of a whole hub (a new connection's, or the one after a firmware
    // update) brought back, and what it went without.
    HubRead LastRead() const;
    // The hub the last read found, by its identification; none when it did not say.
    std::optional<std::uint16_t> LastIdentity() const;

    // While the studio shows a document in the image, a new connection's full read would
    // write the hub's setup over it: the read waits instead, and the live input goes on.
    // Returns false, holding nothing, while a read is under way (it is writing the image
    // already).
    bool HoldReads();
    // Ends the hold; a read that waited runs on the worker's next pass.
    void ReleaseReads();
    // The hub is connected and its read waits for the hold to end, or for the pass that
    // runs it.
    bool ReadWaiting() const;

    // The firmware gate for a hub with another release: pauses the worker, waits until
    // it has let go of the hub, and runs `dialog` (modal; returns when closed), which
    // runs PostUpdate through `set_up` once the update has completed. Holds the update
    // lock meanwhile (hub_lock.h), so no other program opens the restarting hub. Decides on this
    // update only: `replied` is cleared before the dialog, and an update counts as
    // completed when the dialog leaves `replied` set and `updating` cleared. Then sets
    // data_ready (running PostUpdate itself, with the hub held, if the dialog did not)
    // and returns true; false otherwise, leaving `updating` set. The worker stays paused
    // until the gate returns.
    bool RunFirmwareGate(const std::function<void(CHubSetUp& set_up)>& dialog);

private:
    void NewConnection();
    // Whether a read may start now; false, with the read kept waiting, while held.
    bool BeginRead();
    // A read that waited, once the hold has ended; false when there is none to run.
    bool TakeWaitingRead();
    // The full read into the image, unless an update runs; ends `reading_`.
    void ReadWhole();
    void WaitUntilOffHub();
    // Asks for a progress report unless one is waiting to be taken.
    void Report();
    void Keep(HubRead read);

    CVantor& link_;
    SVantor_Flash& image_;
    std::atomic<bool>& data_ready_;

    // Connections made by the worker; the UI remembers how many it has handled, so a
    // connection made while it clears the pair is still handled.
    std::atomic<std::uint64_t> connections_{0};
    std::atomic<std::int32_t> connection_release_{0};
    std::uint64_t connections_handled_ = 0;
    // The newest live view, counted by the passes that brought a new one.
    mutable std::mutex view_mutex_;
    LiveView view_{};
    // The screens start from the view of a hub at rest, which the first call hands on.
    std::uint64_t views_ = 1;
    // The UI thread's: the count of the view TakeNewView returned last.
    std::uint64_t views_taken_ = 0;
    // Set from before the worker looks at `updating` for a full read until the read
    // is over, so the gate can wait for a full read that started before it paused
    // the worker.
    std::atomic<bool> reading_{false};
    // The gate's own pause, from before the dialog until the post-update sequence is
    // over: a completed transfer clears `updating` while the dialog is still open.
    std::atomic<bool> gated_{false};
    // The hold and the read it keeps waiting; whether a read is under way is decided
    // under the same lock, so a hold never begins in the middle of one.
    mutable std::mutex hold_mutex_;
    bool held_ = false;
    bool read_waiting_ = false;
    std::atomic<bool> hub_refused_{false};
    mutable std::mutex busy_mutex_;
    std::string hub_busy_with_;
    std::atomic<bool> report_waiting_{false};
    mutable std::mutex read_mutex_;
    std::optional<ReadingNow> reading_now_;
    HubRead last_read_;
    std::optional<std::uint16_t> last_identity_;
    // The worker's own: the last pass searched and found nothing to open.
    bool still_searching_ = false;
    // The worker's own: the live input as the last pass left it, decoded, and which of
    // its views the screens are handed.
    LiveInput input_passed_{};
    LiveView newest_{};
    LivePace pace_;
    std::atomic<bool> stop_{false};
    std::function<void()> report_;
    std::thread thread_;
};
