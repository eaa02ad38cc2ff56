/*
 * Keeps the edits that still wait for a hub, at most one for each setting, together with the hub
 * that was known when the list last began to fill. Add, Reached and TakeAll change the list under
 * the mutex and call `changed` only after releasing it, so the callback can read the list without
 * locking the mutex twice.
 */
#include "core/edit/pending_edits.h"

#include <algorithm>

bool SameSetting(const EditRecord& a, const EditRecord& b)
{
    // The values are not compared: two edits that write different bytes to the same place match,
    // and the later one replaces the earlier.
    return a.kind == b.kind && a.index == b.index && a.mode == b.mode && a.offset == b.offset &&
        a.after.size() == b.after.size();
}

void CPendingEdits::SetHub(std::optional<std::uint16_t> identity)
{
    const std::lock_guard lock(mutex_);
    hub_ = identity;
}

std::optional<std::uint16_t> CPendingEdits::Hub() const
{
    const std::lock_guard lock(mutex_);
    return hub_;
}

void CPendingEdits::Add(const EditRecord& record, LinkResult why)
{
    {
        const std::lock_guard lock(mutex_);
        // Fixed only while the list is empty, so a later SetHub does not move waiting edits to
        // another hub.
        if (edits_.empty())
            made_on_ = hub_;
        // The replacement joins at the end, so the order is that of each setting's latest edit.
        std::erase_if(edits_, [&](const PendingEdit& pending) { return SameSetting(pending.record, record); });
        edits_.push_back({record, std::move(why)});
    }
    if (changed)
        changed();
}

void CPendingEdits::Reached(const EditRecord& record)
{
    std::size_t ended = 0;
    {
        const std::lock_guard lock(mutex_);
        ended =
            std::erase_if(edits_, [&](const PendingEdit& pending) { return SameSetting(pending.record, record); });
    }
    if (ended != 0 && changed)
        changed();
}

bool CPendingEdits::Empty() const
{
    const std::lock_guard lock(mutex_);
    return edits_.empty();
}

std::vector<PendingEdit> CPendingEdits::List() const
{
    const std::lock_guard lock(mutex_);
    return edits_;
}

bool CPendingEdits::Waits(EditKind kind, int index, int mode) const
{
    const std::lock_guard lock(mutex_);
    return std::ranges::any_of(edits_, [&](const PendingEdit& pending) {
        return pending.record.kind == kind && pending.record.index == index && pending.record.mode == mode;
    });
}

std::vector<PendingEdit> CPendingEdits::Of(int index) const
{
    const std::lock_guard lock(mutex_);
    std::vector<PendingEdit> of;
    for (const PendingEdit& pending : edits_) {
        if (pending.record.index == index)
            of.push_back(pending);
    }
    return of;
}

CPendingEdits::Taken CPendingEdits::TakeAll()
{
    Taken taken;
    {
        const std::lock_guard lock(mutex_);
        taken = {std::move(edits_), made_on_};
        // A moved-from vector has no promised content, so it is emptied explicitly.
        edits_.clear();
        made_on_.reset();
    }
    if (!taken.edits.empty() && changed)
        changed();
    return taken;
}
