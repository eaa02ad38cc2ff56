/*
 * Maps pointer positions to grid cells, cells to map entries, and two corners to a clipped
 * rectangle.
 */
#include "core/rpm/grid_cell.h"

#include <algorithm>

GridCell CellAt(int x, int y, GridPress press)
{
    // Shifting by the gap (15 across, 10 down) moves a gap into the cell after it.
    const bool gap = press == GridPress::on_background;
    const int shift_x = gap ? kRpmCellPitchX - kRpmCellSize : 0;
    const int shift_y = gap ? kRpmCellPitchY - kRpmCellSize : 0;
    // At x = 35, in the gap after column 0, a background press gives 50 / 45 = 1 and a cell press
    // 35 / 45 = 0.
    return {std::clamp((x + shift_x) / kRpmCellPitchX, 0, kRpmColumns - 1),
            std::clamp((y + shift_y) / kRpmCellPitchY, 0, kRpmRows - 1)};
}

std::optional<int> RpmEntry(GridCell cell)
{
    if (cell.column < 0 || cell.column >= kRpmColumns || cell.row < 0 || cell.row >= kRpmRows)
        return std::nullopt;
    return cell.row * kRpmColumns + cell.column;
}

bool CellRange::Contains(GridCell cell) const
{
    return cell.column >= left && cell.column <= right && cell.row >= top && cell.row <= bottom;
}

CellRange CellsBetween(GridCell a, GridCell b)
{
    // Each side is limited in one direction only, so columns 10 to 12 give left 10, right 8, which
    // is Empty.
    return {std::max(std::min(a.column, b.column), 0), std::max(std::min(a.row, b.row), 0),
            std::min(std::max(a.column, b.column), kRpmColumns - 1),
            std::min(std::max(a.row, b.row), kRpmRows - 1)};
}
