/*
 * Carries the RPM editor's changes through the edit layer and keeps a copy of their result until
 * the editor is left. Each map edit ends in KeepUnsent, AfterFullRead writes that copy back over a
 * fresh read, and Leave sends the image and forgets the copy.
 */
#include "core/edit/rpm_edit_session.h"

#include <algorithm>
#include <iterator>

#include "core/device/vantor.h"
#include "core/edit/edits.h"
#include "core/image/address.h"

CRpmEditSession::CRpmEditSession(CEdits& edits, Map& snapshot) : edits_(edits), snapshot_(snapshot)
{}

void CRpmEditSession::Press(GridCell cell)
{
    first_ = cell;
}

bool CRpmEditSession::Extend(GridCell cell)
{
    if (cell == last_)
        return false;
    last_ = cell;
    return true;
}

SLedData CRpmEditSession::FirstColour() const
{
    const auto image = edits_.Link().LockImage();
    return *RpmCell(edits_.Image(), first_.row, first_.column);
}

EditRecord CRpmEditSession::Light(std::uint8_t value)
{
    EditRecord record = edits_.SetRpmValue(Selected(), value);
    KeepUnsent();
    return record;
}

EditRecord CRpmEditSession::Colour(std::uint16_t hue, std::uint8_t sat)
{
    EditRecord record = edits_.SetRpmColour(Selected(), hue, sat);
    KeepUnsent();
    return record;
}

EditRecord CRpmEditSession::Clear()
{
    EditRecord record = edits_.SetRpmValue(CellsBetween({0, 0}, {kRpmColumns - 1, kRpmRows - 1}), 0);
    KeepUnsent();
    return record;
}

EditRecord CRpmEditSession::Undo()
{
    EditRecord record = edits_.SetRpmMap(snapshot_);
    KeepUnsent();
    return record;
}

// Copies the whole map and the flash setting, not just the cells touched, so putting the copy back
// also restores cells the user never edited to what they held here.
void CRpmEditSession::KeepUnsent()
{
    Unsent unsent{};
    {
        const auto image = edits_.Link().LockImage();
        const SVantor_Flash& flash = edits_.Image();
        std::copy(std::begin(flash.rpm_map), std::end(flash.rpm_map), unsent.map.begin());
        unsent.flash = flash.rpm_interval_extra;
    }
    unsent_ = unsent;
}

bool CRpmEditSession::AfterFullRead()
{
    {
        // The snapshot has to be taken before the unsent edits go back; otherwise Undo would
        // return to those edits instead of the map just read.
        const auto image = edits_.Link().LockImage();
        const SVantor_Flash& flash = edits_.Image();
        std::copy(std::begin(flash.rpm_map), std::end(flash.rpm_map), std::begin(snapshot_));
    }
    if (!unsent_)
        return false;
    edits_.SetRpmMap(unsent_->map);
    edits_.SetFlashLevel(unsent_->flash);
    return true;
}

void CRpmEditSession::Leave(std::span<const std::string, kThresholdBoxes> thresholds)
{
    // SetThresholds runs first, as the argument, so the image holds the new thresholds before the
    // send starts. An incomplete set of boxes still lets the map go out.
    edits_.SendRpm(edits_.SetThresholds(thresholds).complete);
    unsent_.reset();
}
