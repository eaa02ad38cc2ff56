/*
 * Moves single reports between the program's threads and the hub, and decides whose turn it is to
 * read. A send takes the report lock, then the I/O mutex; a read first needs the right to consume,
 * then takes the I/O mutex for one slice at a time. A failed transfer goes through Fail, which
 * drops the handle and clears opened, so the next ReadInput or ReadInputQueued step runs
 * discovery. TakeHub raises takers_, which readers on other threads notice through HandedOver.
 */
#include "core/device/vantor.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/device/clock.h"
#include "core/device/discovery.h"
#include "core/device/system_hid.h"

// The constructor only keeps a reference to the image and a pointer to the transport; it does not
// search for a hub.
CVantor vantor{flash, SystemHid()};

CVantor::CVantor(SVantor_Flash& image, HidTransport& transport) : image_(image), transport_(&transport)
{}

void CVantor::UseTransport(HidTransport& transport)
{
    transport_ = &transport;
}

bool CVantor::Refused() const
{
    return transport_.load()->Refused();
}

void CVantor::WaitForChange(std::uint32_t max_ms)
{
    transport_.load()->WaitForChange(max_ms);
}

bool CVantor::FindHub()
{
    // rev is atomic, so discovery works on a plain copy, which is stored back even when no hub was
    // found.
    std::int32_t found_rev = rev;
    std::string busy;
    const bool found = GetHandle(*transport_.load(), found_rev, handle, &busy) == 1;
    rev = found_rev;
    SetBusyWith(std::move(busy));
    return found;
}

bool CVantor::GetVantorHandle()
{
    std::lock_guard io(io_mutex_);
    return FindHub();
}

bool CVantor::Discover()
{
    std::lock_guard io(io_mutex_);
    const bool found = FindHub();
    // connected before opened: whoever sees the link open also sees the new connection.
    if (found)
        connected = true;
    opened = found;
    return found;
}

std::string CVantor::BusyWith() const
{
    std::lock_guard guard(busy_mutex_);
    return busy_with_;
}

void CVantor::SetBusyWith(std::string holder)
{
    std::lock_guard guard(busy_mutex_);
    busy_with_ = std::move(holder);
}

// Called with the I/O mutex held. The handle is closed here rather than left for the
// next discovery to overwrite.
void CVantor::Fail()
{
    // The reason must be fetched before the reset, since it comes from the device object that the
    // reset destroys.
    failure_ = handle ? handle->Error() : std::string();
    handle.reset();
    opened = false;
    connected = false;
    lost = true;
}

LinkResult CVantor::Write()
{
    std::lock_guard report(report_mutex_);
    // Byte 0 stays zero as the report id; the report itself starts at byte 1.
    std::array<std::uint8_t, kWireBytes> wire{};
    std::memcpy(wire.data() + 1, &out_report, kReportBytes);

    // Counted before locking, so a reader between slices lets the writer go first; uncounted with
    // the mutex held, so that reader cannot miss the notify below.
    ++writers_waiting_;
    std::unique_lock io(io_mutex_);
    --writers_waiting_;
    LinkResult result;
    if (!handle) {
        result = LinkResult::Failed(LinkResult::Kind::no_hub);
        Fail();
        transferred = 0;
    } else {
        const int sent = handle->Write(wire);
        if (sent != static_cast<int>(wire.size())) {
            Fail();
            // Fail has to run first, as it fills failure_. A device error (sent = -1) keeps the
            // system's words; a short count without words gets its own text.
            result =
                LinkResult::Failed(LinkResult::Kind::write_failed,
                                   failure_.empty() && sent >= 0 ? "only part of the report went out" : failure_);
        }
        transferred = static_cast<std::uint32_t>(std::max(sent, 0));
    }
    io.unlock();
    io_free_.notify_all();
    return result;
}

bool CVantor::HandedOver() const
{
    // takers_ rises as soon as TakeHub starts, before lease_holder_ changes, so other threads
    // already give way while the taker is still waiting.
    return takers_.load() > 0 && lease_holder_.load() != std::this_thread::get_id();
}

CVantor::ConsumerLock CVantor::Consume()
{
    const auto self = std::this_thread::get_id();
    std::unique_lock lock(consumer_mutex_);
    // A hand-over also ends the wait, so a queued thread returns empty-handed. A thread that
    // already consumes passes at once, which lets ReadInputQueued keep its turn across its
    // ReadReport calls.
    const auto turn = [&] { return HandedOver() || consumer_depth_ == 0 || consumer_ == self; };
    if (!turn()) {
        ++consumers_waiting_;
        consumer_free_.wait(lock, turn);
        --consumers_waiting_;
    }
    if (HandedOver())
        return ConsumerLock();
    consumer_ = self;
    ++consumer_depth_;
    return ConsumerLock(this);
}

int CVantor::WaitingConsumers() const
{
    std::lock_guard lock(consumer_mutex_);
    return consumers_waiting_;
}

CVantor::ConsumerLock::~ConsumerLock()
{
    if (!link_)
        return;
    {
        std::lock_guard lock(link_->consumer_mutex_);
        if (--link_->consumer_depth_ == 0)
            link_->consumer_ = std::thread::id();
    }
    link_->consumer_free_.notify_all();
}

CVantor::ReadResult CVantor::ReadReport(std::optional<std::uint32_t> wait_ms)
{
    const auto consumer = Consume();
    if (!consumer)
        return ReadResult::none;
    const std::uint64_t deadline = wait_ms ? TheClock().NowMs() + *wait_ms : 0;
    for (;;) {
        if (HandedOver())
            return ReadResult::none;
        int slice = kReadSliceMs;
        if (wait_ms) {
            const std::uint64_t now = TheClock().NowMs();
            // With wait_ms = 10 and no report, full waits run 4, 4 and 2 ms; a last read with
            // slice 0 then takes only what is queued. Without wait_ms the slice stays at 4 and no
            // deadline ends the loop.
            slice = static_cast<int>(std::min<std::uint64_t>(slice, deadline > now ? deadline - now : 0));
        }
        std::array<std::uint8_t, kReportBytes> buffer{};
        // Stays -1 when there is no handle, so reading a closed link counts as a failure.
        int got = -1;
        {
            std::unique_lock io(io_mutex_);
            io_free_.wait(io, [this] { return writers_waiting_.load() == 0; });
            if (handle)
                got = handle->Read(buffer, slice);
            if (got < 0)
                Fail();
        }
        if (got < 0) {
            transferred = 0;
            return ReadResult::failed;
        }
        if (got > 0) {
            // A short report leaves no stale bytes behind; byte 64 never comes from the hub.
            in_report = HidData_t{};
            std::memcpy(&in_report, buffer.data(), std::min<std::size_t>(got, kReportBytes));
            transferred = static_cast<std::uint32_t>(got);
            return ReadResult::report;
        }
        if (wait_ms && slice == 0)
            return ReadResult::none;
    }
}

bool CVantor::Read()
{
    return ReadReport(std::nullopt) == ReadResult::report;
}

CVantor::ReadResult CVantor::ReadWithin(std::uint32_t wait_ms)
{
    return ReadReport(wait_ms);
}

bool CVantor::Drain()
{
    const auto consumer = Consume();
    if (!consumer)
        return true;
    // A hub keeps sending while we drain, so stop after what two full queues hold.
    for (int i = 0; i < 2 * kQueuedReports; ++i) {
        const auto result = ReadReport(0);
        if (result != ReadResult::report)
            return result != ReadResult::failed;
    }
    return true;
}

void CVantor::ReadInput()
{
    const auto consumer = Consume();
    if (!consumer)
        return;
    if (!opened) {
        Discover();
        return;
    }
    if (Read()) {
        std::lock_guard guard(input_mutex_);
        ApplyLiveInput(in_report, input);
    }
}

CVantor::InputStep CVantor::ReadInputQueued(std::uint32_t wait_ms)
{
    InputStep step;
    const auto consumer = Consume();
    if (!consumer)
        return step;
    // Looked at only now: while this thread waited its turn, another one may have
    // closed the link.
    if (!opened) {
        step.searched = true;
        step.found = Discover();
        return step;
    }
    // Stops after what two full queues hold, without reading a report it would not take.
    for (auto result = ReadReport(wait_ms); result == ReadResult::report; result = ReadReport(0)) {
        ++step.reports;
        {
            std::lock_guard guard(input_mutex_);
            ApplyLiveInput(in_report, input);
        }
        if (step.reports == 2 * kQueuedReports)
            break;
    }
    return step;
}

LiveInput CVantor::CopyInput() const
{
    std::lock_guard guard(input_mutex_);
    return input;
}

CVantor::HubLease CVantor::TakeHub()
{
    const auto self = std::this_thread::get_id();
    std::unique_lock lock(consumer_mutex_);
    ++takers_;
    // Whoever waits to consume looks again and steps back; a reader notices within a slice.
    consumer_free_.notify_all();
    // A thread already consuming does not wait for itself. If another thread holds a lease, that
    // holder goes on reading, as lease_holder_ still names it, and the newcomer waits here for
    // depth 0.
    consumer_free_.wait(lock, [&] { return consumer_depth_ == 0 || consumer_ == self; });
    consumer_ = self;
    ++consumer_depth_;
    return HubLease(this, lease_holder_.exchange(self));
}

CVantor::HubLease::HubLease(HubLease&& other) noexcept
    : link_(std::exchange(other.link_, nullptr)),
      previous_(other.previous_)
{}

CVantor::HubLease::~HubLease()
{
    if (!link_)
        return;
    {
        std::lock_guard lock(link_->consumer_mutex_);
        // For a lease nested in another on the same thread, this names that thread again; depth
        // and takers_ each drop from 2 to 1, so the outer lease still holds the hub.
        link_->lease_holder_ = previous_;
        if (--link_->consumer_depth_ == 0)
            link_->consumer_ = std::thread::id();
        --link_->takers_;
    }
    link_->consumer_free_.notify_all();
}

std::unique_lock<std::recursive_mutex> CVantor::LockReport()
{
    // Recursive, so Write can take the lock again on a thread that already holds it from here.
    return std::unique_lock(report_mutex_);
}

std::unique_lock<std::recursive_mutex> CVantor::LockImage()
{
    return std::unique_lock(image_mutex_);
}

void CVantor::Reset()
{
    const auto consumer = Consume();
    // Report before I/O, the same order as in Write, so the two cannot deadlock on each other.
    std::lock_guard report(report_mutex_);
    std::lock_guard io(io_mutex_);
    handle.reset();
    SetBusyWith({});
    rev = 0;
    replied = false;
    updating = false;
    connected = false;
    lost = true;
    opened = false;
    transferred = 0;
    out_report = HidData_t{};
    in_report = HidData_t{};
    std::lock_guard guard(input_mutex_);
    input = LiveInput{};
}
