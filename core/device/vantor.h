#pragma once
// The link to the hub: one record, `vantor`, used by the link worker, the UI thread and,
// during a firmware update, the transfer thread.
//
// How the threads share it:
// - Every call on the device handle, discovery included (hidapi keeps a global error
//   string), runs under one I/O mutex: hidapi 0.13 double-frees when a read and a write
//   on one handle meet an unplug. Reads wait for the hub in slices of kReadSliceMs and a
//   waiting writer always goes next, so a write never waits longer than one slice.
// - Filling out_report and sending it is one step. The commands do this themselves;
//   code that fills out_report by hand holds the report lock until Write returns:
//       { auto report = vantor.LockReport(); vantor.out_report.command = 16; ...; vantor.Write(); }
// - One thread at a time consumes incoming reports (Read, ReadWithin, Drain, ReadInput,
//   ReadInputQueued, every read command, and in_report). By default that is the link
//   worker. Another thread that must read from the hub (the firmware transfer, the
//   post-update sequence) takes the hub first:
//       { CVantor::HubLease lease = vantor.TakeHub();  // returns once the worker let go
//         vantor.GetVantorHandle(); vantor.GetKey(); ...
//       }                                                // the worker may read again
//   While a lease is out or being taken, ReadInput and ReadInputQueued return at once
//   without touching the hub, and a read of any other thread gives up within one slice
//   (returning false, link flags untouched). A lease is released on the thread that took
//   it. Stopping the worker works the same way: take the hub, tell the worker to stop,
//   join it, release.
// - Linux hidraw keeps only 64 reports per open handle and drops newer ones when full.
//   Every read command drops what queued up before it sends its request; code that
//   sends its own request after a pause calls Drain() first. The worker takes
//   everything queued in one go, keeping the newest live input, with ReadInputQueued.
// - The image is written by the read commands on whichever thread reads the hub while
//   the UI thread edits it and sends it. Read commands store their replies and write
//   commands copy image bytes under the image lock, so a field never travels half
//   edited, half stored. An edit that may meet a full read holds the lock while it
//   writes the image:
//       { auto image = vantor.LockImage(); flash.button_brightness = level; }
//       vantor.SetBrightness(0);
// - The flags are atomics. The live input array is guarded; other threads take a
//   consistent copy with CopyInput().
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "core/device/command_items.h"
#include "core/device/hid_data.h"
#include "core/device/link_result.h"
#include "core/device/live_input.h"
#include "core/device/transport.h"
#include "core/image/flash.h"

class CVantor {
public:
    // A read waits for the hub this long at a time before it looks for a hand-over or a
    // waiting writer.
    static constexpr int kReadSliceMs = 4;
    // A read command gives up after this many reports that are not its reply.
    static constexpr int kReplyLimit = 1000;
    // What one open handle of Linux hidraw queues before it drops new reports.
    static constexpr int kQueuedReports = 64;

    // `image` is the configuration the commands fill and send; `transport` the bus
    // discovery finds the hub on.
    CVantor(SVantor_Flash& image, HidTransport& transport);
    CVantor(const CVantor&) = delete;
    CVantor& operator=(const CVantor&) = delete;

    std::atomic<std::int32_t> rev{0};
    std::atomic<bool> replied{false};
    std::atomic<bool> updating{false};
    std::atomic<bool> connected{false};
    std::atomic<bool> lost{true};
    std::atomic<bool> opened{false};
    std::atomic<std::uint32_t> transferred{0};
    // Never cleared: a command changes only the fields it names, and the hub receives
    // whatever earlier commands left in the others.
    HidData_t out_report{};
    // The last report read; belongs to the thread that consumes reports.
    HidData_t in_report{};

    // --- transport ---------------------------------------------------------------
    // Puts the link on another bus: the simulated hub of the demo or of a test, chosen
    // by the program's entry point or a test's fixture before the link opens. An open
    // handle stays with the transport that made it.
    void UseTransport(HidTransport& transport);
    // Whether the last discovery listed a hub that the system would not let it open.
    bool Refused() const;
    // Waits at most max_ms for the bus's set of devices to change (transport.h).
    void WaitForChange(std::uint32_t max_ms);
    // Runs discovery again into rev and the handle; touches no flag.
    bool GetVantorHandle();
    // Sends out_report. A failure closes the link: opened and connected false, lost true;
    // the result carries the system's reason.
    LinkResult Write();
    // Waits for the hub's next report into in_report. False when the link failed (then
    // closed as for Write) or another thread is taking the hub.
    bool Read();
    enum class ReadResult { report, none, failed };
    // Waits at most wait_ms (0: only what is queued); `none` also when another thread is
    // taking the hub.
    ReadResult ReadWithin(std::uint32_t wait_ms);
    // Drops every report already queued. False when the link failed meanwhile.
    bool Drain();
    // The other program that held a hub the last discovery passed over (hub_lock.h);
    // empty when there was none.
    std::string BusyWith() const;

    // --- live input ----------------------------------------------------------------
    // One step of the link loop: discovery while the link is closed, else one report,
    // taken as live input when it is one.
    void ReadInput();
    // What one step of the link loop did.
    struct InputStep {
        // The link was closed, so the step ran discovery; `found`: discovery opened it.
        bool searched = false;
        bool found = false;
        // Reports read from an open link.
        int reports = 0;
    };
    // Like ReadInput, but waits at most wait_ms for a first report and then takes every
    // report already queued; the newest live input wins.
    InputStep ReadInputQueued(std::uint32_t wait_ms);
    LiveInput CopyInput() const;

    // --- hand-over -----------------------------------------------------------------
    class HubLease {
    public:
        HubLease(HubLease&& other) noexcept;
        HubLease& operator=(HubLease&&) = delete;
        ~HubLease();

    private:
        friend class CVantor;
        HubLease(CVantor* link, std::thread::id previous) : link_(link), previous_(previous) {}
        CVantor* link_;
        std::thread::id previous_;
    };
    // Blocks until no other thread consumes reports, then makes this thread the only one.
    [[nodiscard]] HubLease TakeHub();
    // How many threads wait for their turn to consume reports: how a test knows that a
    // thread has queued up behind another one's read.
    int WaitingConsumers() const;
    [[nodiscard]] std::unique_lock<std::recursive_mutex> LockReport();
    [[nodiscard]] std::unique_lock<std::recursive_mutex> LockImage();

    // --- commands (see commands.cpp) ---------------------------------------------------
    // Each returns what came of it, named by what it carried; a read that fails keeps
    // its image fields as they were.
    // `brightness_read`, when given, learns whether the first half of the reply came,
    // which carries both brightnesses.
    LinkResult GetLED(bool* brightness_read = nullptr);
    LinkResult GetFunction();
    LinkResult SetBrightness(int mode);
    LinkResult GetCar();
    LinkResult SetCar(int index);
    LinkResult GetName(int index);
    LinkResult SetName(int index);
    LinkResult GetCan();
    LinkResult SetCAN(int index);
    LinkResult GetRpm(int index);
    LinkResult SetRpm(int index);
    LinkResult GetRpmInterval();
    LinkResult SetRpmInterval();
    LinkResult GetUserNameBlock();
    LinkResult SetUserName();
    LinkResult GetDistributor();
    LinkResult SetDistributor();
    LinkResult GetKeilReset();
    LinkResult SetKeilReset();
    LinkResult GetKey();
    LinkResult SetKey(int function, int index, int keyboard_id);
    // `arrived`, when given, learns which of the three replies came.
    LinkResult GetHLED(HledParts* arrived = nullptr);
    LinkResult SetHLED(int index, int led_mode);
    LinkResult GetHEffect();
    LinkResult SetHEffect(int effect, int index, int mode);
    LinkResult GetHMode();
    LinkResult SetHMode(int index);
    LinkResult GetHaltechEnable();
    LinkResult SetHaltechEnable(int index);
    LinkResult GetID();
    // The Haltech reset: keys, extra LEDs, button LEDs and keypad mode back to the
    // defaults, 63 writes with their pauses. Stops at the first that fails.
    LinkResult SetHaltechAll();

    // Back to the start-up state with the handle closed (tests).
    void Reset();

private:
    enum class Wait { reply, gave_up, failed, held };

    // The right to consume reports, held by one thread at a time and re-entrant on it.
    class ConsumerLock {
    public:
        explicit ConsumerLock(CVantor* link = nullptr) : link_(link) {}
        ConsumerLock(ConsumerLock&& other) noexcept : link_(std::exchange(other.link_, nullptr)) {}
        ConsumerLock& operator=(ConsumerLock&&) = delete;
        ~ConsumerLock();
        explicit operator bool() const { return link_ != nullptr; }

    private:
        CVantor* link_;
    };

    ReadResult ReadReport(std::optional<std::uint32_t> wait_ms);
    bool HandedOver() const;
    // Owns the lock unless another thread is taking the hub meanwhile.
    ConsumerLock Consume();
    // Returns whether it opened the link.
    bool Discover();
    // Discovery into rev, the handle and the program holding a hub it passed over;
    // called with the I/O mutex held.
    bool FindHub();
    // Closes the link, keeping the device's reason for the failure.
    void Fail();
    void SetBusyWith(std::string holder);
    LinkResult Request(std::uint8_t command, std::uint8_t subcommand, std::optional<std::uint32_t> arg32b = {});
    // The result a wait for a reply came to.
    LinkResult Waited(Wait wait);
    std::string Failure();
    Wait AwaitReply(std::uint8_t command, std::uint8_t subcommand, std::optional<std::uint32_t> arg32b = {});
    template <typename Store>
    LinkResult ReadItem(LinkAbout what, std::uint8_t command, std::uint8_t subcommand,
                        std::optional<std::uint32_t> arg32b, Store store);
    template <typename Fill> LinkResult Send(LinkAbout what, std::uint8_t subcommand, Fill fill);

    SVantor_Flash& image_;
    std::recursive_mutex image_mutex_;

    std::mutex io_mutex_;
    std::condition_variable io_free_;
    std::atomic<int> writers_waiting_{0};
    std::atomic<HidTransport*> transport_;
    std::unique_ptr<HidDevice> handle;
    // The system's words for the failure that closed the link last; under the I/O mutex.
    std::string failure_;
    // Written under the I/O mutex, read under its own.
    mutable std::mutex busy_mutex_;
    std::string busy_with_;

    std::recursive_mutex report_mutex_;
    mutable std::mutex consumer_mutex_;
    std::condition_variable consumer_free_;
    std::thread::id consumer_;
    int consumer_depth_ = 0;
    int consumers_waiting_ = 0;
    std::atomic<int> takers_{0};
    std::atomic<std::thread::id> lease_holder_{};

    mutable std::mutex input_mutex_;
    LiveInput input{};
};

// The link record of the studio, on the system's hidapi until its entry point or a
// test's fixture hands it another transport.
extern CVantor vantor;
