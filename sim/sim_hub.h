#pragma once
// A simulated hub behind the same transport as the real one: it answers discovery, keeps
// its own configuration, answers every read, takes every write, streams live input, and
// paces reports like a full-speed USB interrupt endpoint. Its defaults are a sane hub;
// a test changes one thing ("the normal hub, except it never answers 17/25").
//
//     SimHub hub;                 // or SimHub hub(config);
//     vantor.UseTransport(hub);   // vantor now finds this hub
//     hub.Change([](SimConfig& c) { c.silent.insert(SimCode(kRead, item::kHaltechEnable)); });
//
// All time goes through TheClock(): under a ManualClock a test runs instantly.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/device/discovery.h"
#include "core/device/hid_data.h"
#include "core/device/transport.h"
#include "core/image/flash.h"
#include "sim/sim_content.h"

// command and subcommand as one key.
constexpr std::uint16_t SimCode(std::uint8_t command, std::uint8_t subcommand)
{
    return static_cast<std::uint16_t>(command << 8 | subcommand);
}

// Why a listed hub fails to open.
enum class SimOpenFault {
    none,
    // No permission on its node.
    refused,
    // Anything else: a stale node, an I/O error, a report descriptor that cannot be read.
    broken,
};

// What a firmware handler makes the hub do in answer to one group-16 report.
struct SimFirmwareAnswer {
    std::vector<HidData_t> replies;
    // The release the hub reports from now on (for instance once it runs another stage).
    std::optional<std::uint16_t> release;
    // The hub drops off the bus and comes back after SimConfig::restart_ms.
    bool restart = false;
};

struct SimConfig {
    std::string path = "sim:vantor-hub";
    std::uint16_t vendor_id = kVantorVendor;
    std::uint16_t product_id = kVantorProduct;
    std::uint16_t release = kVantorRelease;
    SVantor_Flash image = SimDefaultImage();

    // One report per USB frame of this length, each way; 0 sends and takes at once.
    std::uint32_t report_interval_ms = 1;
    // A live input report every this many ms; 0: none.
    std::uint32_t live_period_ms = 10;
    HidData_t live_report = SimLiveReport();
    // Animate the live input (SimDemoLiveReport) instead of repeating live_report.
    bool live_demo = false;
    // Reports each open handle holds before new ones are dropped, as Linux hidraw does.
    std::size_t input_queue = 64;
    // Between taking a request and sending its reply, for every request.
    std::uint32_t reply_delay_ms = 0;

    // Faults.
    // The hub is unplugged as the n-th report is sent to it (1-based; 0: never): that
    // write fails and the report is not received.
    std::uint64_t unplug_at_report = 0;
    // The hub is unplugged as a report of this code is sent to it.
    std::optional<std::uint16_t> unplug_at_command;
    // The next write of each of these codes stalls as a USB endpoint that never takes the
    // report does: it fails after the kernel's time-out, the hub does not receive it, and
    // the hub stays plugged in. Each code fails once and is then taken off the set.
    std::set<std::uint16_t> stall_write_once;
    // The same for the next write report (group 18) of whatever item.
    bool stall_next_write = false;
    std::uint32_t stalled_write_ms = 5000;
    // Discovery lists the hub but opening it fails.
    SimOpenFault open_fault = SimOpenFault::none;
    // Requests of these codes get no reply.
    std::set<std::uint16_t> silent;
    // Extra delay before the reply to these codes.
    std::map<std::uint16_t, std::uint32_t> delay_ms;
    // Reports the hub sends just before each reply to these codes.
    std::map<std::uint16_t, std::vector<HidData_t>> stray_before;
    // The part numbers of GetHLED's three replies, in the order sent.
    std::vector<std::uint32_t> hled_parts = {0, 1, 2};

    // Group 16 (firmware transfer); without a handler the hub ignores those reports.
    // Called with the hub locked: it answers through its result and must not call the
    // SimHub. Its replies go out after reply_delay_ms, paced like any other report.
    std::function<SimFirmwareAnswer(const HidData_t& request)> firmware;
    std::uint32_t restart_ms = 0;
};

// One report the hub received, at the time its transfer completed.
struct SimReceived {
    std::uint64_t at_ms;
    HidData_t report;
};

class SimHub final : public HidTransport {
public:
    explicit SimHub(SimConfig config = {});
    ~SimHub() override;
    SimHub(const SimHub&) = delete;
    SimHub& operator=(const SimHub&) = delete;

    std::vector<HidDeviceInfo> Enumerate() override;
    std::unique_ptr<HidDevice> Open(const std::string& path) override;
    bool Refused() const override;
    // The simulated bus announces nothing: returns at once.
    void WaitForChange(std::uint32_t) override {}

    // Changes the configuration while the hub runs; live input restarts its period.
    void Change(const std::function<void(SimConfig&)>& change);
    SVantor_Flash Image() const;
    std::uint16_t Release() const;

    // Every report received since the start or the last ClearReceived, in order.
    std::vector<SimReceived> Received() const;
    void ClearReceived();
    // Reports the hub sent, and those of them dropped by a full input queue.
    std::uint64_t Sent() const;
    std::uint64_t Dropped() const;
    // Times something tried to open the hub, whether or not it opened.
    std::uint64_t OpenAttempts() const;

    // The hub sends this report now (after what it already queued to send).
    void Inject(const HidData_t& report);
    // Open handles fail from now on and discovery no longer finds the hub.
    void Unplug();
    void Replug();
    // Unplugged and plugged in again before anyone looks: open handles fail, and the
    // next discovery finds the hub.
    void UnplugAndReplug();
    bool Plugged() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};
