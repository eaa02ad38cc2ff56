#pragma once
// The RPM map grid: 10 rows (RPM steps, the highest at the top) by 9 columns (the LEDs of
// the bar), cells 30 x 30 on a pitch of 45 across and 40 down in a 390 x 440 background.
#include <optional>

#include "core/image/counts.h"

inline constexpr int kRpmCellPitchX = 45;
inline constexpr int kRpmCellPitchY = 40;
inline constexpr int kRpmCellSize = 30;

struct GridCell {
    int column;
    int row;
    bool operator==(const GridCell&) const = default;
};

// Where the press that the pointer belongs to started: on a cell (its frame or disc), or
// on the background between and below the cells.
enum class GridPress { on_cell, on_background };

// The cell for pointer (x, y) in the grid background's coordinates, limited to the grid.
// A press on the background counts the gap right of a cell and below it for the next
// cell; a press on a cell counts the pointer's pitch box.
GridCell CellAt(int x, int y, GridPress press);

// The map entry of a cell: entries run row by row, 9 to a row; none outside the grid.
std::optional<int> RpmEntry(GridCell cell);

// The cells of the grid in the rectangle between two corners, inclusive, the corners in
// either order. A corner may lie outside the grid: only the grid's cells inside the
// rectangle count, so a rectangle wholly outside it holds none.
struct CellRange {
    int left;
    int top;
    int right;
    int bottom;
    bool Empty() const { return left > right || top > bottom; }
    bool Contains(GridCell cell) const;
    bool operator==(const CellRange&) const = default;
};
CellRange CellsBetween(GridCell a, GridCell b);
