#include "app/link_worker.h"

#include "device/clock.h"
#include "device/command_items.h"
#include "device/discovery.h"
#include "device/hid_monitor.h"
#include "device/transport.h"
#include "device/vantor.h"
#include "firmware/hub_set_up.h"

void EnsureHaltechEnabled(CVantor& link, SVantor_Flash& image)
{
    link.GetHaltechEnable();
    if (image.haltech.haltech_enable != 1) {
        image.haltech.haltech_enable = 1;
        link.SetHaltechEnable(1);
    }
}

void ReadConfiguration(CVantor& link)
{
    Clock& clock = TheClock();
    link.GetKey();
    clock.SleepMs(kReadPauseMs);
    link.GetHEffect();
    clock.SleepMs(kReadPauseMs);
    link.GetHLED();
    clock.SleepMs(kReadPauseMs);
    link.GetHMode();
    clock.SleepMs(kReadPauseMs);
    link.GetRpmInterval();
    for (int chunk = 0; chunk < kRpmChunks; ++chunk) {
        link.GetRpm(chunk);
        clock.SleepMs(kReadPauseMs);
    }
    link.GetUserNameBlock();
    link.GetDistributor();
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

std::string VersionText(std::int32_t release)
{
    // Appended rather than "V" + ...: GCC 12 sees a false overlap in that insert at -O3.
    std::string text = "V";
    text += std::to_string(release >> 8);
    return text;
}

CLinkWorker::CLinkWorker(CVantor& link, SVantor_Flash& image, std::atomic<bool>& data_ready)
    : link_(link), image_(image), data_ready_(data_ready)
{
}

CLinkWorker::~CLinkWorker() { Stop(); }

void CLinkWorker::Start(std::function<void()> report)
{
    report_ = std::move(report);
    stop_ = false;
    thread_ = std::thread([this] { LinkDoWork(); });
}

void CLinkWorker::Stop()
{
    if (!thread_.joinable())
        return;
    stop_ = true;
    {
        // A worker waiting for a report or a reply gives up within one read slice.
        const auto lease = link_.TakeHub();
        thread_.join();
    }
}

void CLinkWorker::LinkDoWork()
{
    while (!stop_) {
        if (Pass() && !report_waiting_.exchange(true) && report_)
            report_();
        // While the search goes on only a udev event can bring the hub: wait for one
        // rather than wake every 10 ms, where the transport can.
        if (still_searching_ && WaitForHidChange(TheTransport(), kSearchWaitMs))
            continue;
        TheClock().SleepMs(kLoopPauseMs);
    }
}

bool CLinkWorker::Pass()
{
    if (link_.updating || gated_) {
        // A paused worker does not search, so its loop keeps the plain pause rather than
        // a wait for udev that returns at once once the periodic listing is overdue.
        still_searching_ = false;
        return false;
    }
    const bool searching = !link_.opened;
    link_.ReadInputQueued(kReportWaitMs);
    if (!searching) {
        hub_refused_ = false;
        still_searching_ = false;
        return true;
    }
    const bool refused = !link_.opened && ::HubRefused(TheTransport());
    const bool refused_changed = hub_refused_.exchange(refused) != refused;
    // Only a discovery opens the link, so a link open after one is a new connection,
    // however long the UI takes to clear the pair, even when it clears the pair of the
    // previous connection just now.
    if (link_.opened)
        NewConnection();
    // A search that goes on would only report what the last report showed.
    const bool due = link_.opened || !still_searching_ || refused_changed;
    still_searching_ = !link_.opened;
    return due;
}

void CLinkWorker::NewConnection()
{
    const std::int32_t release = link_.rev;
    if (release == kVantorRelease) {
        reading_ = true;
        if (!link_.updating && !gated_) {
            FullRead(link_, image_);
            data_ready_ = true;
        }
        reading_ = false;
    }
    connection_release_ = release;
    ++connections_;
}

std::optional<std::int32_t> CLinkWorker::TakeConnection()
{
    const std::uint64_t made = connections_;
    if (made == connections_handled_)
        return std::nullopt;
    connections_handled_ = made;
    link_.connected = false;
    link_.lost = false;
    return connection_release_.load();
}

void CLinkWorker::WaitUntilOffHub()
{
    // The lease ends any exchange of the worker within one read slice; a full read that
    // had begun before `updating` was set then runs out with failing commands.
    const auto lease = link_.TakeHub();
    while (reading_)
        TheClock().SleepMs(1);
}

bool CLinkWorker::RunFirmwareGate(const std::function<void(CHubSetUp& set_up)>& dialog)
{
    gated_ = true;
    link_.updating = true;
    WaitUntilOffHub();
    // The reads of earlier connections set `replied` too; only this update may.
    link_.replied = false;
    CHubSetUp set_up(link_, [this](const CHubSetUp::Step& step) { PostUpdate(link_, image_, step); });
    dialog(set_up);
    const bool completed = link_.replied && !link_.updating;
    if (completed) {
        // A dialog that closed before it set the hub up leaves that to the gate.
        if (set_up.Poll() == CHubSetUp::State::idle)
            set_up.RunHere();
        // The worker resumes below: nothing else may be reading the hub by then.
        set_up.Stop();
        data_ready_ = true;
    } else {
        // The program ends: the worker stays paused and the hub hears nothing more.
        link_.updating = true;
    }
    gated_ = false;
    return completed;
}
