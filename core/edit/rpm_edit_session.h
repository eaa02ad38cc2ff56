#pragma once
// What the RPM light map editor holds between a full read and the moment it is left:
// the rectangle of cells the user picked, the map as last read (Undo's snapshot), and
// the edits the hub has not heard of yet. Every change still goes through the edit
// layer; this object only decides which cells a change covers and keeps the unsent
// edits over a full read, since the hub hears of them only when the editor is left.
//
// The snapshot is kept in an array the caller owns (the studio's is `_rpm_map_temp`),
// so that it outlives the editor and starts all zero like the studio's.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <type_traits>

#include "core/edit/edit_record.h"
#include "core/image/flash.h"
#include "core/rpm/grid_cell.h"
#include "core/rpm/threshold_correction.h"

class CEdits;

class CRpmEditSession {
public:
    using Map = SLedData[std::extent_v<decltype(SVantor_Flash::rpm_map)>];

    CRpmEditSession(CEdits& edits, Map& snapshot);

    // --- the rectangle ---------------------------------------------------------------
    // The corner where a press on the grid started; the other corner stays where it was
    // until the pointer moves or the button is released.
    void Press(GridCell cell);
    // The corner under the pointer while the button is held, or at the release. False
    // when it was there already.
    bool Extend(GridCell cell);
    GridCell First() const { return first_; }
    GridCell Last() const { return last_; }
    CellRange Selected() const { return CellsBetween(first_, last_); }
    // The image's colour of the cell where the press started.
    SLedData FirstColour() const;

    // --- edits of the map, each kept until the editor is left --------------------------
    EditRecord Light(std::uint8_t value);
    EditRecord Colour(std::uint16_t hue, std::uint8_t sat);
    EditRecord Clear();
    // Back to the map of the last full read; thresholds and flash stay as they are.
    EditRecord Undo();
    // Keeps what the editor's edits left in the image until it is sent; the flash
    // slider calls it after each move.
    void KeepUnsent();

    // After a full read: its map becomes the snapshot, then unsent edits (the hub went
    // away while the editor was open) go back over what was read. True when there were
    // some, so the threshold boxes keep what the user typed.
    bool AfterFullRead();
    // The editor holds edits the hub has not been sent yet.
    bool HasUnsent() const { return unsent_.has_value(); }
    // Forgets them: they were made for another hub, or one a firmware update has reset.
    void DropUnsent() { unsent_.reset(); }
    // Save or back: the boxes' texts into the thresholds, then the map, and the
    // thresholds with the flash setting when every box held a number, go to the hub.
    void Leave(std::span<const std::string, kThresholdBoxes> thresholds);

private:
    CEdits& edits_;
    Map& snapshot_;
    GridCell first_{0, 0};
    GridCell last_{0, 0};
    struct Unsent {
        std::array<SLedData, std::extent_v<Map>> map;
        std::uint8_t flash;
    };
    std::optional<Unsent> unsent_;
};
