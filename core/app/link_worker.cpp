#include "core/app/link_worker.h"

#include "core/device/clock.h"
#include "core/device/command_items.h"
#include "core/device/discovery.h"
#include "core/device/hub_lock.h"
#include "core/device/vantor.h"
#include "core/firmware/hub_set_up.h"
#include "core/log/log.h"
#include "core/rpm/shift_lights.h"

#include <pthread.h>

#include <utility>

std::string VersionText(std::int32_t release)
{
    // Appended rather than "V" + ...: GCC 12 sees a false overlap in that insert at -O3.
    std::string text = "V";
    text += std::to_string(release >> 8);
    return text;
}

CLinkWorker::CLinkWorker(CVantor& link, SVantor_Flash& image, std::atomic<bool>& data_ready)
    : link_(link),
      image_(image),
      data_ready_(data_ready)
{}

CLinkWorker::~CLinkWorker()
{
    Stop();
}

void CLinkWorker::Start(std::function<void()> report)
{
    report_ = std::move(report);
    stop_ = false;
    thread_ = std::thread([this] {
        // Named so a profile or the process's task list tells the worker's share from the UI's.
        pthread_setname_np(pthread_self(), "link worker");
        LinkDoWork();
    });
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
        if (Pass())
            Report();
        Clock& clock = TheClock();
        const std::uint64_t paused_at = clock.NowMs();
        // While the search goes on only a change of the device set can bring the hub:
        // wait for one rather than wake every 10 ms, where the transport can tell.
        if (still_searching_)
            link_.WaitForChange(kSearchWaitMs);
        // Whatever ended the wait, the pass keeps at least its pause: a hub that is
        // listed but fails to open would otherwise be listed and opened again at once,
        // over and over.
        const std::uint64_t waited = clock.NowMs() - paused_at;
        if (waited < kLoopPauseMs)
            clock.SleepMs(static_cast<std::uint32_t>(kLoopPauseMs - waited));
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
    // The pass takes what the hub queued during the pause and does not wait for more:
    // a wait for the next report would wake the worker every read slice, and the pause
    // already paces the live view.
    const CVantor::InputStep step = link_.ReadInputQueued(0);
    if (!step.searched) {
        hub_refused_ = false;
        still_searching_ = false;
        // A link that failed in this pass shows the overlay at once.
        if (!link_.opened)
            return true;
        if (TakeWaitingRead()) {
            ReadWhole();
            return true;
        }
        // A hub repeats the same values a hundred times a second while nothing changes;
        // each report would wake the UI thread for nothing.
        if (step.reports != 0) {
            const LiveInput input = link_.CopyInput();
            if (std::exchange(input_passed_, input) != input)
                newest_ = DecodeLiveInput(input);
        }
        // A pass that brought nothing new may still owe the screens the last speed.
        const auto strip_row = [this](int rpm) {
            const auto image_lock = link_.LockImage();
            return ShiftRow(ImageThresholds(image_), rpm);
        };
        if (!pace_.Due(newest_, TheClock().NowMs(), strip_row))
            return false;
        const std::lock_guard lock(view_mutex_);
        view_ = newest_;
        ++views_;
        return true;
    }
    {
        // The hub the read waited for is gone; the next connection is read anew.
        const std::lock_guard lock(hold_mutex_);
        read_waiting_ = false;
    }
    const bool refused = !step.found && link_.Refused();
    const bool refused_changed = hub_refused_.exchange(refused) != refused;
    const std::string busy = step.found ? std::string() : link_.BusyWith();
    bool busy_changed = false;
    {
        const std::lock_guard lock(busy_mutex_);
        busy_changed = std::exchange(hub_busy_with_, busy) != busy;
    }
    // Only a discovery opens the link, so a link this pass's discovery opened is a new
    // connection, however long the UI takes to clear the pair, even when it clears the
    // pair of the previous connection just now. The link's flags cannot tell: another
    // thread's failed exchange may have closed the link after this pass began, and a
    // flag read then would take the reopened link for the old one.
    if (step.found)
        NewConnection();
    // A search that goes on would only report what the last report showed.
    const bool due = step.found || !still_searching_ || refused_changed || busy_changed;
    still_searching_ = !step.found;
    return due;
}

void CLinkWorker::Report()
{
    if (!report_waiting_.exchange(true) && report_)
        report_();
}

void CLinkWorker::Keep(HubRead read)
{
    const std::lock_guard lock(read_mutex_);
    reading_now_.reset();
    {
        const auto image_lock = link_.LockImage();
        // A copy: the packed field may sit at an odd address, where no reference may point.
        const std::uint16_t id = image_.device_id;
        last_identity_ = read.answers.identity ? std::optional(id) : std::nullopt;
    }
    last_read_ = std::move(read);
}

void CLinkWorker::NewConnection()
{
    const std::int32_t release = link_.rev;
    Log(LogCategory::link, LogLevel::info, "hub connected, firmware release " + VersionText(release));
    if (release == kVantorRelease && BeginRead())
        ReadWhole();
    connection_release_ = release;
    ++connections_;
}

bool CLinkWorker::BeginRead()
{
    const std::lock_guard lock(hold_mutex_);
    if (held_) {
        Log(LogCategory::link, LogLevel::info, "the hub's read waits: the studio shows a document");
        read_waiting_ = true;
        return false;
    }
    reading_ = true;
    return true;
}

bool CLinkWorker::TakeWaitingRead()
{
    const std::lock_guard lock(hold_mutex_);
    if (held_ || !read_waiting_)
        return false;
    read_waiting_ = false;
    reading_ = true;
    return true;
}

void CLinkWorker::ReadWhole()
{
    if (!link_.updating && !gated_) {
        // The screens say what the read waits for while it runs: a hub that leaves
        // requests unanswered holds it for ten seconds each.
        Keep(FullRead(link_, image_, [this](const ReadStep& step) {
            {
                const std::lock_guard lock(read_mutex_);
                reading_now_ = ReadingNow{step.setting, TheClock().NowMs()};
            }
            Report();
        }));
        data_ready_ = true;
    }
    reading_ = false;
}

bool CLinkWorker::HoldReads()
{
    const std::lock_guard lock(hold_mutex_);
    if (reading_)
        return false;
    held_ = true;
    return true;
}

void CLinkWorker::ReleaseReads()
{
    const std::lock_guard lock(hold_mutex_);
    held_ = false;
}

bool CLinkWorker::ReadWaiting() const
{
    const std::lock_guard lock(hold_mutex_);
    return read_waiting_;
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

std::string CLinkWorker::HubBusyWith() const
{
    const std::lock_guard lock(busy_mutex_);
    return hub_busy_with_;
}

std::optional<CLinkWorker::ReadingNow> CLinkWorker::Reading() const
{
    const std::lock_guard lock(read_mutex_);
    return reading_now_;
}

HubRead CLinkWorker::LastRead() const
{
    const std::lock_guard lock(read_mutex_);
    return last_read_;
}

std::optional<std::uint16_t> CLinkWorker::LastIdentity() const
{
    const std::lock_guard lock(read_mutex_);
    return last_identity_;
}

std::optional<LiveView> CLinkWorker::TakeNewView()
{
    const std::lock_guard lock(view_mutex_);
    if (views_ == views_taken_)
        return std::nullopt;
    views_taken_ = views_;
    return view_;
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
    // Whatever the answer, the update goes ahead: this program holds the hub already.
    const auto update_lock = LockUpdate();
    WaitUntilOffHub();
    // The reads of earlier connections set `replied` too; only this update may.
    link_.replied = false;
    CHubSetUp set_up(link_, [this](const CHubSetUp::Step& step) { Keep(PostUpdate(link_, image_, step).read); });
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
