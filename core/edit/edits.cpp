/*
 * Changes settings in the held image and passes the changes on to the hub. A setter takes both
 * locks, records the bytes before and after its write, sends the record if its kind goes out at
 * once, and hands it to the recorder. A send that fails leaves the edit waiting, and a later read
 * of the same hub writes it back into the image and sends it again. Undo and redo write recorded
 * bytes and use the same send. The RPM map goes out on a thread of its own, which takes both locks
 * when it fails, so the code here joins it before taking them.
 */
#include "core/edit/edits.h"

#include <algorithm>
#include <cstring>

#include "core/device/clock.h"
#include "core/device/vantor.h"
#include "core/edit/edit_history.h"
#include "core/edit/setup_items.h"
#include "core/image/address.h"
#include "core/image/element.h"
#include "core/image/key_code.h"
#include "core/image/limits.h"
#include "core/log/log.h"

namespace {

// Both locks, in the order the write commands take them, so an edit's write and its send
// are one step for every other thread.
struct EditLocks {
    // Members are initialised in the order they are declared, so `report` must stay above `image`
    // whatever this list says. The mutexes are recursive, which lets ToggleKey hold them while
    // SetKey takes them again.
    explicit EditLocks(CVantor& link) : report(link.LockReport()), image(link.LockImage()) {}
    std::unique_lock<std::recursive_mutex> report;
    std::unique_lock<std::recursive_mutex> image;
};

std::vector<std::uint8_t> BytesAt(const SVantor_Flash& image, std::size_t offset, std::size_t size)
{
    const std::uint8_t* from = ImageBytes(image) + offset;
    return {from, from + size};
}

// Records the stretch [field, field + size) around `write`.
template <typename Write>
EditRecord Recorded(SVantor_Flash& image, EditKind kind, int index, int mode, const void* field, std::size_t size,
                    Write write)
{
    // The offset is a pointer difference, so `field` must lie inside `image`.
    const auto offset = static_cast<std::size_t>(static_cast<const std::uint8_t*>(field) - ImageBytes(image));
    EditRecord record{kind, index, mode, offset, BytesAt(image, offset, size), {}};
    write();
    // Read back from the image, so the record holds what was really stored, even where `write`
    // stores only part of what it was given.
    record.after = BytesAt(image, offset, size);
    return record;
}

// The field comes by reference, so an array keeps its full size here: `rpm_map` is recorded whole
// and not as a pointer.
template <typename Field, typename Write>
EditRecord RecordedField(SVantor_Flash& image, EditKind kind, int index, int mode, Field& field, Write write)
{
    return Recorded(image, kind, index, mode, &field, sizeof field, write);
}

}  // namespace

CEdits::CEdits(SVantor_Flash& image, CVantor& link, EditSink sink) : image_(image), link_(link), sink_(sink)
{}

CEdits::~CEdits()
{
    // Destroying a std::thread that is still joinable ends the program, and the send uses this
    // object.
    WaitForSends();
}

void CEdits::SetSink(EditSink sink)
{
    // A send begun under the old sink ends first, so none of its reports follow the switch.
    WaitForSends();
    sink_ = sink;
}

std::optional<EditRecord> CEdits::SetKey(int index, int keyboard_id, std::uint8_t key)
{
    const EditLocks locks(link_);
    std::uint8_t* entry = AssignedKey(image_, index, keyboard_id);
    if (!entry)
        return std::nullopt;
    const EditRecord record =
        RecordedField(image_, EditKind::key, index, keyboard_id, *entry, [&] { *entry = key; });
    // The result is not looked at: a failed send puts the edit among the waiting ones, and the
    // image keeps it. The recorder hears of the edit either way, so it can be undone while it
    // waits.
    Send(record);
    return Made(record);
}

std::optional<EditRecord> CEdits::ToggleKey(int index, int keyboard_id, std::uint8_t code)
{
    const EditLocks locks(link_);
    const std::uint8_t* entry = AssignedKey(image_, index, keyboard_id);
    // A code without a key position is turned away before anything is written, sent or recorded.
    if (!entry || !KeyPositionOf(code))
        return std::nullopt;
    return SetKey(index, keyboard_id, ToggledKey(*entry, code));
}

std::optional<EditRecord> CEdits::SetLedColour(int index, int led_mode, const SLedData& colour)
{
    const EditLocks locks(link_);
    SLedData* entry = WorkingColour(image_, index, led_mode);
    if (!entry)
        return std::nullopt;
    const EditRecord record =
        RecordedField(image_, EditKind::led_colour, index, led_mode, *entry, [&] { *entry = colour; });
    Send(record);
    return Made(record);
}

std::optional<EditRecord> CEdits::ToggleLight(int index, int led_mode)
{
    const EditLocks locks(link_);
    const SLedData* entry = WorkingColour(image_, index, led_mode);
    if (!entry)
        return std::nullopt;
    // The change is made on a copy, so SetLedColour still finds the old value in the image for
    // `before`. Hue and saturation stay, but an earlier level does not come back: 40 becomes 0,
    // and then 100.
    SLedData toggled = *entry;
    toggled.val = toggled.val != 0 ? 0 : 100;
    return SetLedColour(index, led_mode, toggled);
}

std::optional<EditRecord> CEdits::SetEffect(int index, int led_mode, std::uint8_t effect)
{
    const EditLocks locks(link_);
    std::uint8_t* entry = ButtonEffect(image_, index, led_mode);
    if (!entry)
        return std::nullopt;
    const EditRecord record =
        RecordedField(image_, EditKind::effect, index, led_mode, *entry, [&] { *entry = effect; });
    Send(record);
    return Made(record);
}

EditRecord CEdits::SetKeypadMode(std::uint8_t mode)
{
    const EditLocks locks(link_);
    std::uint8_t& entry = image_.haltech.hmode;
    const EditRecord record = RecordedField(image_, EditKind::keypad_mode, 0, 0, entry, [&] { entry = mode; });
    Send(record);
    return Made(record);
}

EditRecord CEdits::SetBrightness(Brightness which, std::uint8_t level)
{
    const EditLocks locks(link_);
    std::uint8_t& entry = which == Brightness::rpm_leds ? image_.led_brightness : image_.button_brightness;
    // The brightness mode goes into the record because Send passes on only that, and because it
    // keeps the two levels apart as undo records.
    const EditRecord record =
        RecordedField(image_, EditKind::brightness, 0, static_cast<int>(which), entry, [&] { entry = level; });
    Send(record);
    return Made(record);
}

EditRecord CEdits::SetPowerUpLock(std::uint8_t reset)
{
    const EditLocks locks(link_);
    std::uint8_t& entry = image_.keil_reset;
    const EditRecord record = RecordedField(image_, EditKind::power_up_lock, 0, 0, entry, [&] { entry = reset; });
    Send(record);
    return Made(record);
}

CEdits::OwnerNameEdit CEdits::SetOwnerName(std::string_view name)
{
    const OwnerNameField field = OwnerNameFrom(name);
    // A name with a problem returns before the locks, with the image untouched and no record made.
    if (field.problem != OwnerNameProblem::none)
        return {std::nullopt, field.problem, false};
    const EditLocks locks(link_);
    char(&entry)[kOwnerNameField] = image_.factory.user_name;
    // The whole field is overwritten, so no end of a longer old name stays behind a shorter one.
    const EditRecord record = RecordedField(image_, EditKind::owner_name, 0, 0, entry,
                                            [&] { std::memcpy(entry, field.bytes.data(), sizeof entry); });
    Send(record);
    return {Made(record), OwnerNameProblem::none, field.cut};
}

EditRecord CEdits::SetRpmValue(CellRange cells, std::uint8_t value)
{
    const EditLocks locks(link_);
    // Recorded but not sent: the map goes to the hub when SendRpm is called.
    return Made(EditCells(cells, [&](SLedData& cell) { cell.val = value; }));
}

EditRecord CEdits::SetRpmColour(CellRange cells, std::uint16_t hue, std::uint8_t sat)
{
    const EditLocks locks(link_);
    return Made(EditCells(cells, [&](SLedData& cell) {
        cell.hue = hue;
        cell.sat = sat;
    }));
}

template <typename Change> EditRecord CEdits::EditCells(CellRange cells, Change change)
{
    // The record covers the whole map however few cells change. Each cell edit thus has the same
    // offset and size, which lets the history merge a drag over many cells into one record.
    return RecordedField(image_, EditKind::rpm_map, 0, 0, image_.rpm_map, [&] {
        // Both ends count: rows 2 to 3 and columns 4 to 5 change four cells. A range whose top is
        // below its bottom changes nothing, and positions without a cell are skipped.
        for (int row = cells.top; row <= cells.bottom; ++row) {
            for (int column = cells.left; column <= cells.right; ++column) {
                if (SLedData* cell = RpmCell(image_, row, column))
                    change(*cell);
            }
        }
    });
}

EditRecord CEdits::SetRpmMap(std::span<const SLedData, std::extent_v<decltype(SVantor_Flash::rpm_map)>> map)
{
    const EditLocks locks(link_);
    // The span's length is fixed by its type, so a map of another size does not compile and the
    // copy cannot overrun.
    return Made(RecordedField(image_, EditKind::rpm_map, 0, 0, image_.rpm_map,
                              [&] { std::copy(map.begin(), map.end(), image_.rpm_map); }));
}

CEdits::ThresholdEdit CEdits::SetThresholds(std::span<const std::string, kThresholdBoxes> texts)
{
    const EditLocks locks(link_);
    bool complete = false;
    EditRecord record = RecordedField(image_, EditKind::rpm_thresholds, 0, 0, image_.rpm_interval,
                                      [&] { complete = StoreThresholds(image_, texts); });
    // `complete` is set while the record is made; the record is kept and handed to the recorder
    // even when it is false.
    return {Made(std::move(record)), complete};
}

EditRecord CEdits::SetFlashLevel(std::uint8_t level)
{
    const EditLocks locks(link_);
    std::uint8_t& entry = image_.rpm_interval_extra;
    return Made(RecordedField(image_, EditKind::flash_level, 0, 0, entry, [&] { entry = level; }));
}

void CEdits::SendRpm(bool thresholds)
{
    // Without a sink the map stays in the image, and nothing is put among the waiting edits.
    if (sink_ == EditSink::none)
        return;
    // Assigning to a std::thread that is still joinable ends the program. The wait also keeps two
    // sends from mixing their chunks.
    WaitForSends();
    rpm_send_ = std::thread([this, thresholds] {
        LinkResult result;
        // The first chunk that fails ends the loop, and the thresholds are then not sent either.
        for (int chunk = 0; chunk < kRpmChunks && result; ++chunk) {
            result = link_.SetRpm(chunk);
            // The pause follows the last chunk too, so the thresholds' report keeps the same
            // distance.
            TheClock().SleepMs(kRpmChunkPauseMs);
        }
        if (thresholds && result)
            result = link_.SetRpmInterval();
        // After any failure the whole map waits, including the chunks that got through.
        if (!result)
            RpmWaits(thresholds, result);
    });
}

void CEdits::WaitForSends()
{
    // Call this without holding the edit locks: a failing send needs them in RpmWaits, and joining
    // it while holding them would never end. Calling it again with no send under way does nothing.
    if (rpm_send_.joinable())
        rpm_send_.join();
}

EditRecord CEdits::ApplySetup(const SVantor_Flash& setup, SetupParts parts)
{
    const EditLocks locks(link_);
    const bool owner = parts == SetupParts::settings_and_owner;
    // The record spans the whole image, though only the setup's settings, and the owner if asked,
    // are written. The mode keeps which of the two it was, for Play to read.
    return Made(Recorded(image_, EditKind::setup, 0, owner ? 1 : 0, &image_, sizeof image_, [&] {
        ::ApplySetup(setup, image_);
        if (owner)
            ApplyOwner(setup, image_);
    }));
}

void CEdits::LimitToShown()
{
    const EditLocks locks(link_);
    // These limits are neither recorded nor sent: a mode of 5 becomes 1 in the image, and no undo
    // step tells of it.
    image_.haltech.hmode = std::min<std::uint8_t>(image_.haltech.hmode, 1);
    image_.rpm_interval_extra = std::min<std::uint8_t>(image_.rpm_interval_extra, kFlashMax);
}

void CEdits::Undo(const EditRecord& record)
{
    Play(record, record.before);
}

void CEdits::Redo(const EditRecord& record)
{
    Play(record, record.after);
}

void CEdits::Play(const EditRecord& record, const std::vector<std::uint8_t>& bytes)
{
    // A record that would reach past the image is ignored, which keeps the copies below within
    // bounds.
    if (record.offset + bytes.size() > sizeof image_)
        return;
    const EditLocks locks(link_);
    if (record.kind == EditKind::setup) {
        // Only the setup's own settings go back: what the hub reports of itself (its
        // name, its identity) may have been read anew since.
        SVantor_Flash setup{};
        // The recorded bytes go into a scratch image first, so that ApplySetup can pick the
        // settings out of them.
        std::memcpy(ImageBytes(setup) + record.offset, bytes.data(), bytes.size());
        ::ApplySetup(setup, image_);
        if (record.mode == 1) {
            // The setup's write plan the screens run for the step sends every setting but
            // not the owner's name, so an Apply's owner goes back (or again) from here.
            const EditRecord owner = RecordedField(image_, EditKind::owner_name, 0, 0, image_.factory.user_name,
                                                   [&] { ApplyOwner(setup, image_); });
            // Nothing is sent when the owner's name is the same on both sides of the step.
            if (owner.Changed())
                Send(owner);
        }
        return;
    }
    std::memcpy(ImageBytes(image_) + record.offset, bytes.data(), bytes.size());
    // Sent but not passed to Made, so playing a step makes no new record. If the send fails, the
    // edit waits like a fresh one.
    Send(record);
}

EditRecord CEdits::Made(EditRecord record)
{
    // The recorder is called with both locks held by the setter, and is empty while no history
    // listens.
    if (recorder_)
        recorder_(record);
    return record;
}

namespace {

LinkResult Sent(CVantor& link, SVantor_Flash& image, const EditRecord& record)
{
    // Colour, brightness, lock and owner name are sent without a value in the call, so the image
    // must hold the new bytes before this runs.
    const std::uint8_t* value = ImageBytes(image) + record.offset;
    switch (record.kind) {
    case EditKind::key:
        return link.SetKey(*value, record.index, record.mode);
    case EditKind::led_colour:
        return link.SetHLED(*LedNumber(record.index), LedModeSent(record.index, record.mode));
    case EditKind::effect:
        // The hub's effect report counts from the first button, so the element two after
        // kFirstButton goes out as 2.
        return link.SetHEffect(*value, record.index - kFirstButton, record.mode);
    case EditKind::keypad_mode:
        return link.SetHMode(*value);
    case EditKind::brightness:
        return link.SetBrightness(record.mode);
    case EditKind::power_up_lock:
        return link.SetKeilReset();
    case EditKind::owner_name:
        return link.SetUserName();
    case EditKind::rpm_map:
    case EditKind::rpm_thresholds:
    case EditKind::flash_level:
    case EditKind::setup:
        break;
    }
    return LinkResult::Done();
}

std::string Named(const EditRecord& record)
{
    return StepLogName(EditStep{{record}});
}

}  // namespace

// Needs the new value in the image already. Done is also the answer for kinds held back and for no
// sink, so success does not prove that a report went out.
LinkResult CEdits::Send(const EditRecord& record)
{
    // The RPM map, its thresholds and a setup go out by their own sends.
    if (HeldBack(record.kind) || sink_ == EditSink::none)
        return LinkResult::Done();
    LinkResult result = Sent(link_, image_, record);
    if (result) {
        pending_.Reached(record);
        // A setting of one report is the hub's once it took it; the others (both
        // brightnesses, a button's four colours) travel in replies of several.
        if (record.kind == EditKind::power_up_lock)
            answers_.power_up_lock = true;
        else if (record.kind == EditKind::keypad_mode)
            answers_.mode = true;
        else if (record.kind == EditKind::owner_name)
            answers_.owner = true;
    } else {
        // What waits is what the image now holds: an undo sends the record's `before`.
        EditRecord waiting = record;
        // Undoing a change from 40 to 55 leaves 40 in the image. Were the record's own 55 kept, a
        // replay would bring the undone value back.
        waiting.after = BytesAt(image_, record.offset, record.after.size());
        Log(LogCategory::edit, LogLevel::warning, Named(record) + " waits for the hub: " + result.Text());
        pending_.Add(waiting, result);
    }
    return result;
}

void CEdits::RpmWaits(bool thresholds, const LinkResult& why)
{
    const auto waiting = [&](EditKind kind, const void* field, std::size_t size) {
        // The write is empty, so `before` and `after` are equal; a replay needs only `after`. It
        // holds the image as it is at the failure, with any edit made while the send ran.
        EditRecord record = Recorded(image_, kind, 0, 0, field, size, [] {});
        Log(LogCategory::edit, LogLevel::warning, Named(record) + " waits for the hub: " + why.Text());
        pending_.Add(record, why);
    };
    // This runs on the send's thread, after the setters have let go of the locks, so it takes them
    // itself.
    const EditLocks locks(link_);
    waiting(EditKind::rpm_map, image_.rpm_map, sizeof image_.rpm_map);
    if (thresholds) {
        waiting(EditKind::rpm_thresholds, image_.rpm_interval, sizeof image_.rpm_interval);
        waiting(EditKind::flash_level, &image_.rpm_interval_extra, sizeof image_.rpm_interval_extra);
    }
}

CEdits::PendingOutcome CEdits::AfterFullRead(std::optional<std::uint16_t> identity)
{
    // An RPM send that is failing right now must first put its edits among the waiting ones, or
    // the take below would miss them.
    WaitForSends();
    pending_.SetHub(identity);
    CPendingEdits::Taken taken = pending_.TakeAll();
    if (taken.edits.empty())
        return {};
    // Two empty optionals compare equal, so the first test keeps edits from an unknown hub from
    // being replayed onto another unknown one. They are dropped and returned to the caller
    // instead.
    if (taken.hub && taken.hub == identity)
        return {Replay(std::move(taken.edits)), {}};
    for (const PendingEdit& pending : taken.edits)
        Log(LogCategory::edit, LogLevel::warning,
            Named(pending.record) + " was dropped: another hub is connected");
    return {{}, std::move(taken.edits)};
}

void CEdits::SendPending()
{
    // Returning before the take leaves the edits waiting for a time when there is a sink.
    if (sink_ == EditSink::none)
        return;
    WaitForSends();
    Replay(pending_.TakeAll().edits);
    // The replay may have started an RPM send; with this wait it has ended, well or not, when the
    // call returns.
    WaitForSends();
}

std::vector<PendingEdit> CEdits::DropPending()
{
    WaitForSends();
    // Only the waiting list is emptied; the image keeps the values these edits wrote.
    std::vector<PendingEdit> dropped = pending_.TakeAll().edits;
    for (const PendingEdit& pending : dropped)
        Log(LogCategory::edit, LogLevel::warning, Named(pending.record) + " was dropped: the hub was reset");
    return dropped;
}

std::vector<PendingEdit> CEdits::Replay(std::vector<PendingEdit> replayed)
{
    bool rpm = false;
    bool thresholds = false;
    {
        // One hold of the locks covers all the writes and single sends, so no edit from another
        // thread falls between them.
        const EditLocks locks(link_);
        for (const PendingEdit& pending : replayed) {
            const EditRecord& record = pending.record;
            if (record.offset + record.after.size() > sizeof image_)
                continue;
            // A full read has put the hub's older value over the edit, so the waiting value is
            // restored before it is sent.
            std::memcpy(ImageBytes(image_) + record.offset, record.after.data(), record.after.size());
            const bool held = HeldBack(record.kind);
            rpm = rpm || held;
            thresholds =
                thresholds || record.kind == EditKind::rpm_thresholds || record.kind == EditKind::flash_level;
            // A send that fails again adds the edit to the waiting ones anew. That does not
            // disturb this loop, which walks a list already taken out of them.
            if (!held && Send(record))
                Log(LogCategory::edit, LogLevel::info, Named(record) + " reached the hub after waiting");
        }
    }
    // One send serves however many RPM edits waited. It starts after the block above has released
    // the locks, because SendRpm joins an earlier send that may need them.
    if (rpm)
        SendRpm(thresholds);
    // The list holds each edit taken, including those that failed again or were skipped.
    return replayed;
}
