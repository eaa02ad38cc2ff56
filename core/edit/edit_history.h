#pragma once
// The studio's undo and redo: the edits made on one hub, as steps of records that the
// edit layer plays backwards or forwards again.
//
// One gesture is one step: every record made between BeginStep and EndStep (a press and
// its release, a setup load) joins one step, and records of the same stretch of the
// image merge into one that runs from its first value to its last, so a drag on the
// wheel is one change however many reports it sent. A record made outside a gesture is
// a step of its own. A step that changes nothing is no step.
//
// A new step drops what could be redone. At most kMaxSteps are kept, the oldest going
// first, so memory stays bounded (the largest record is a whole image, for a setup).
//
// The history belongs to one hub: a full read that finds the image the history ends with
// keeps it (the same hub came back unchanged); any other image clears it. A document the
// studio shows in the hub's place has steps of its own, swapped in while it is shown.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/edit/edit_record.h"
#include "core/image/flash.h"

class CEdits;

struct EditStep {
    std::vector<EditRecord> records;
    // Some record is of `kind`.
    bool Holds(EditKind kind) const;
};

// One image's steps, kept aside while the history plays another's.
struct EditSteps {
    std::deque<EditStep> steps;
    // Steps before this index are done; the rest can be redone.
    std::size_t done = 0;
    // The image as the steps end.
    std::optional<SVantor_Flash> ends_with;
};

class CEditHistory {
public:
    static constexpr std::size_t kMaxSteps = 1000;

    // Listens to every record `edits` makes, from now until it is destroyed.
    explicit CEditHistory(CEdits& edits);
    ~CEditHistory();
    CEditHistory(const CEditHistory&) = delete;
    CEditHistory& operator=(const CEditHistory&) = delete;

    // A gesture starts; one still open (its release was lost) ends first.
    void BeginStep();
    void EndStep();

    bool CanUndo() const { return held_.done > 0; }
    bool CanRedo() const { return held_.done < held_.steps.size(); }
    // The step Undo (Redo) would play; null when there is none.
    const EditStep* NextUndo() const;
    const EditStep* NextRedo() const;
    // Plays the last done step backwards (the next undone step forwards) through the edit
    // layer, which sends what the edits sent; RPM and setup records are only written into
    // the image and the step returned says so, for the caller to send them as their
    // screens do. Nothing when there is no such step.
    std::optional<EditStep> Undo();
    std::optional<EditStep> Redo();

    // After a full read into the image: keeps the history when the image is the one the
    // history ends with, else clears it.
    void AfterFullRead();
    // After the read of the hub a Load was cut short on: the Load, the last step done,
    // now runs from the setup before it to what the read found, so the history stays
    // true to the hub and undo goes back to before the Load. Clears the history when the
    // last step done is no Load.
    void AfterCutShortRead();
    void Clear();
    // Puts `other` in place of the steps held, and those into `other`: the studio goes
    // from the hub to a document or back. A gesture still open ends first.
    void Swap(EditSteps& other);

    std::size_t Size() const { return held_.steps.size(); }

    // Called whenever what Undo or Redo would play changes, for the screens that name it.
    std::function<void()> changed;

private:
    void Add(const EditRecord& record);
    void Close();
    // The image as the history now ends.
    void Settle();

    CEdits& edits_;
    EditSteps held_;
    std::optional<EditStep> open_;
    bool in_gesture_ = false;
    // Set while a step is played, whose records are no new edits.
    bool playing_ = false;
};

// What a step changed, for the screens to word: the kind of change and what its first
// record names, the element and its mode (the rotary position of a key, the LED mode of a
// colour or an effect, the brightness mode), with the key that a key change assigned.
struct StepSubject {
    EditKind kind;
    int index;
    int mode;
    // kNoKey for every other kind.
    std::uint8_t key;
    bool operator==(const StepSubject&) const = default;
};
// None for a step without records.
std::optional<StepSubject> SubjectOf(const EditStep& step);

// The step as the diagnostics log names it, in English: "button 3, Green colour", "RPM LED
// brightness". The screens word a step themselves, from its subject.
std::string StepLogName(const EditStep& step);
