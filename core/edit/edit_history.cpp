/*
 * Gathers the records the edit layer reports into steps and plays them back through that layer. A
 * record joins the open step, and closing the step cuts off what could be redone, appends the step
 * and moves the done index to the end. Undo and redo move that index by one and hand over the
 * step's records. After each of these the image is copied, and a later full read is compared with
 * the copy to decide whether the steps still fit the hub.
 */
#include "core/edit/edit_history.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/device/vantor.h"
#include "core/edit/edits.h"
#include "core/image/brightness.h"
#include "core/image/element.h"
#include "core/image/key_code.h"

bool EditStep::Holds(EditKind kind) const
{
    return std::any_of(records.begin(), records.end(), [kind](const EditRecord& r) { return r.kind == kind; });
}

CEditHistory::CEditHistory(CEdits& edits) : edits_(edits)
{
    // Add runs inside the setter that made the record, with the link's report and image locks
    // held.
    edits_.SetRecorder([this](const EditRecord& record) { Add(record); });
}

CEditHistory::~CEditHistory()
{
    // The recorder captured `this`, so it is emptied before the history goes; the edit layer must
    // outlive the history.
    edits_.SetRecorder({});
}

void CEditHistory::BeginStep()
{
    Close();
    in_gesture_ = true;
}

void CEditHistory::EndStep()
{
    in_gesture_ = false;
    Close();
}

void CEditHistory::Add(const EditRecord& record)
{
    if (playing_)
        return;
    if (!open_)
        open_.emplace();
    // A drag that makes 40 into 41 and then 41 into 55 ends as one record from 40 to 55. The mode
    // is compared too, so a Load and an Apply in one gesture stay apart.
    auto same = std::find_if(open_->records.begin(), open_->records.end(), [&](const EditRecord& r) {
        return r.kind == record.kind && r.index == record.index && r.mode == record.mode &&
            r.offset == record.offset && r.before.size() == record.before.size();
    });
    if (same != open_->records.end())
        same->after = record.after;
    else
        open_->records.push_back(record);
    if (!in_gesture_)
        Close();
}

void CEditHistory::Close()
{
    if (!open_)
        return;
    EditStep step = std::move(*open_);
    // Moving the step out leaves the optional engaged, and NextUndo and NextRedo answer null while
    // it is.
    open_.reset();
    // A drag from 40 to 55 and back to 40 falls out here, before the redo tail is cut, so it costs
    // no redo.
    std::erase_if(step.records, [](const EditRecord& r) { return !r.Changed(); });
    if (step.records.empty())
        return;
    // With five steps and `done` at 3, steps 3 and 4 are dropped.
    held_.steps.erase(held_.steps.begin() + static_cast<std::ptrdiff_t>(held_.done), held_.steps.end());
    held_.steps.push_back(std::move(step));
    if (held_.steps.size() > kMaxSteps)
        held_.steps.pop_front();
    // Taken after the trim, since dropping the oldest step shifts every index down by one.
    held_.done = held_.steps.size();
    Settle();
    // The worker's full read of a hub found again after the edit's send failed can land
    // between the edit and this close: the step ends with what it wrote all the same,
    // which is what the edits waiting for the hub put back after that read.
    std::uint8_t* ends = ImageBytes(*held_.ends_with);
    for (const EditRecord& record : held_.steps.back().records) {
        if (record.offset + record.after.size() <= sizeof(SVantor_Flash))
            std::memcpy(ends + record.offset, record.after.data(), record.after.size());
    }
    if (changed)
        changed();
}

const EditStep* CEditHistory::NextUndo() const
{
    // An open step hides both answers, because closing it may add a step and drop the redo tail.
    return CanUndo() && !open_ ? &held_.steps[held_.done - 1] : nullptr;
}

const EditStep* CEditHistory::NextRedo() const
{
    return CanRedo() && !open_ ? &held_.steps[held_.done] : nullptr;
}

std::optional<EditStep> CEditHistory::Undo()
{
    // An undo in mid-gesture first closes what the gesture has done so far, so that part is what
    // gets undone.
    Close();
    if (!CanUndo())
        return std::nullopt;
    const EditStep& step = held_.steps[--held_.done];
    playing_ = true;
    // Last record first, since stretches may overlap: after 1 to 2 and then 2 to 3 on the same
    // byte, undoing in forward order would leave 2.
    for (auto record = step.records.rbegin(); record != step.records.rend(); ++record)
        edits_.Undo(*record);
    playing_ = false;
    Settle();
    if (changed)
        changed();
    return step;
}

std::optional<EditStep> CEditHistory::Redo()
{
    Close();
    if (!CanRedo())
        return std::nullopt;
    // The step at `done` is played and the index then passes it: with two of three done, step 2 is
    // played and `done` becomes 3.
    const EditStep& step = held_.steps[held_.done++];
    playing_ = true;
    for (const EditRecord& record : step.records)
        edits_.Redo(record);
    playing_ = false;
    Settle();
    if (changed)
        changed();
    return step;
}

void CEditHistory::Settle()
{
    // The lock keeps other threads from changing the image halfway through the copy.
    const auto image = edits_.Link().LockImage();
    held_.ends_with = edits_.Image();
}

void CEditHistory::AfterFullRead()
{
    if (!held_.ends_with)
        return;
    bool same = false;
    {
        const auto image = edits_.Link().LockImage();
        // One differing byte is enough to clear the history, even in a setting no step touched.
        // The lock ends with this block, before `changed` can be called.
        same = std::memcmp(&*held_.ends_with, &edits_.Image(), sizeof(SVantor_Flash)) == 0;
    }
    if (!same)
        Clear();
}

void CEditHistory::AfterCutShortRead()
{
    // A Load still open as a gesture becomes the last step done and so can be found below.
    Close();
    if (!CanUndo() || !held_.steps[held_.done - 1].Holds(EditKind::setup)) {
        Clear();
        return;
    }
    {
        const auto image = edits_.Link().LockImage();
        const std::uint8_t* held = ImageBytes(edits_.Image());
        // Only `after` is rewritten. If a byte was 1, the Load wanted 2 and the read found 1, the
        // record now runs from 1 to 1, and undo still writes 1.
        for (EditRecord& record : held_.steps[held_.done - 1].records) {
            if (record.offset + record.after.size() <= sizeof(SVantor_Flash))
                std::memcpy(record.after.data(), held + record.offset, record.after.size());
        }
    }
    Settle();
    if (changed)
        changed();
}

void CEditHistory::Clear()
{
    // The copied image goes too, so a full read changes nothing here until a step is closed again.
    held_ = {};
    open_.reset();
    if (changed)
        changed();
}

void CEditHistory::Swap(EditSteps& other)
{
    in_gesture_ = false;
    // Closed before the exchange, so the open step stays with the image it was made on.
    Close();
    std::swap(held_, other);
    if (changed)
        changed();
}

// The log's words; the screens' are the Qt layer's (ui/screens/element_names.h).
namespace {

const char* const kModeNames[kLedModes] = {"Light", "Green", "Orange", "Red"};

std::string ElementName(int index, int mode)
{
    const int number = index - kFirstButton;
    switch (KindOf(index)) {
    case ElementKind::round_button:
        return "button " + std::to_string(number + 1);
    case ElementKind::small_button:
        return index == kFirstSmallButton ? "small button left" : "small button right";
    case ElementKind::side_key:
        return index == kFirstSideKey ? "side key left" : "side key right";
    case ElementKind::rotary_switch:
        return std::string(index == kLeftRotarySwitch ? "left" : "right") + " rotary position " +
            std::to_string(mode + 1);
    case ElementKind::extra_led:
        return "extra LED " + std::to_string(index - kFirstExtraLed + 1);
    case ElementKind::none:
    case ElementKind::rpm_strip:
        break;
    }
    return "element " + std::to_string(index);
}

std::string ModeName(int mode)
{
    return mode >= 0 && mode < kLedModes ? kModeNames[mode] : "Light";
}

}  // namespace

std::optional<StepSubject> SubjectOf(const EditStep& step)
{
    if (step.records.empty())
        return std::nullopt;
    const EditRecord& first = step.records.front();
    // Only a key change has a key code as its first byte; for other kinds that byte means
    // something else.
    const bool key = first.kind == EditKind::key && !first.after.empty();
    return StepSubject{first.kind, first.index, first.mode, key ? first.after.front() : kNoKey};
}

std::string StepLogName(const EditStep& step)
{
    const std::optional<StepSubject> subject = SubjectOf(step);
    if (!subject)
        return {};
    switch (subject->kind) {
    case EditKind::key: {
        // Keys are named from 1, so code 2, if it has a key position, reads "key 3".
        const std::string key = KeyPositionOf(subject->key) ? "key " + std::to_string(subject->key + 1) : "no key";
        return ElementName(subject->index, subject->mode) + ", " + key;
    }
    case EditKind::led_colour:
        if (KindOf(subject->index) == ElementKind::extra_led)
            return ElementName(subject->index, 0) + ", colour";
        return ElementName(subject->index, 0) + ", " + ModeName(subject->mode) + " colour";
    case EditKind::effect:
        return ElementName(subject->index, 0) + ", " + ModeName(subject->mode) + " blinking";
    case EditKind::keypad_mode:
        return "Haltech keypad mode";
    case EditKind::brightness:
        return subject->mode == static_cast<int>(Brightness::rpm_leds) ? "RPM LED brightness"
                                                                       : "Button LED brightness";
    case EditKind::power_up_lock:
        return "power-up lock";
    case EditKind::owner_name:
        return "owner name";
    case EditKind::rpm_map:
        return "RPM light map";
    case EditKind::rpm_thresholds:
        return "RPM thresholds";
    case EditKind::flash_level:
        return "shift warning";
    case EditKind::setup:
        return "setup load";
    }
    return {};
}
