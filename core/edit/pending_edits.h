#pragma once
// Edits the hub has not taken: a write that failed leaves its edit in the image and
// here, in the order made, until the same hub is back and takes it, or another hub
// (or a firmware update) makes it meaningless. A later edit of the same setting stands
// in for an earlier one; one that reaches the hub ends the wait of its setting.
//
// Shared by the UI thread and the RPM send's thread: every call takes the list's lock.
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "core/device/link_result.h"
#include "core/edit/edit_record.h"

struct PendingEdit {
    EditRecord record;
    // Why it has not reached the hub.
    LinkResult why;
};

class CPendingEdits {
public:
    // The hub the image now mirrors, as its identification tells it; none when unknown.
    void SetHub(std::optional<std::uint16_t> identity);
    std::optional<std::uint16_t> Hub() const;

    // `record`'s setting did not reach the hub; an earlier wait of the same setting ends.
    void Add(const EditRecord& record, LinkResult why);
    // `record`'s setting reached the hub as it now stands in the image.
    void Reached(const EditRecord& record);

    bool Empty() const;
    std::vector<PendingEdit> List() const;
    // Whether an edit of this kind, element and mode waits.
    bool Waits(EditKind kind, int index, int mode) const;
    // The waiting edits of element `index`, in order.
    std::vector<PendingEdit> Of(int index) const;
    // Called after every change of the list, on the thread that changed it, outside the
    // list's lock. Set before the edits begin.
    std::function<void()> changed;
    // Ends every wait and returns what waited, in order, with the hub they were made on.
    struct Taken {
        std::vector<PendingEdit> edits;
        std::optional<std::uint16_t> hub;
    };
    Taken TakeAll();

private:
    mutable std::mutex mutex_;
    std::vector<PendingEdit> edits_;
    std::optional<std::uint16_t> hub_;
    // The hub the waiting edits were made on, fixed by the first of them.
    std::optional<std::uint16_t> made_on_;
};

// Whether two records name the same setting on the wire.
bool SameSetting(const EditRecord& a, const EditRecord& b);
