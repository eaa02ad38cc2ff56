/*
 * Covers the path from a pointer position to a cell of the RPM grid, from the cell to its entry
 * and image field, and from two corners to a range of cells. Cells are written column first,
 * whereas RpmCell takes the row first, so the cases use unequal numbers to expose a swap.
 * Positions outside the grid are pulled to its edge, but cells outside it have no entry.
 */
#include "core/rpm/grid_cell.h"

#include <cstddef>
#include <string>

#include <gtest/gtest.h>

#include "core/image/address.h"

namespace {

// The kind of press decides who owns a gap: 40, 35 belongs to cell 1,1 when the press began on the
// background, but to cell 0,0 when it is a drag from a cell. Both kinds end at the nearest edge
// cell outside the grid, so a drag never loses its corner.
TEST(GridCell, PointerToCell)
{
    struct Case {
        std::string name;
        int x;
        int y;
        GridPress press;
        GridCell want;
    };
    constexpr GridPress cell = GridPress::on_cell;
    constexpr GridPress gap = GridPress::on_background;
    const Case cases[] = {
        {"in the gaps right of and below cell 0,0", 40, 35, gap, {1, 1}},
        {"on the disc of cell 0,0", 12, 12, cell, {0, 0}},
        {"top-left corner of the background", 0, 0, gap, {0, 0}},
        {"last pixel of cell 0,0 seen from the background", 29, 29, gap, {0, 0}},
        {"first gap pixel", 30, 30, gap, {1, 1}},
        {"dragged into a gap from a cell", 40, 35, cell, {0, 0}},
        {"below the last row", 200, 420, gap, {4, 9}},
        {"bottom edge of the background", 389, 439, gap, {8, 9}},
        {"dragged right of and below the grid", 900, 900, cell, {8, 9}},
        {"dragged left of and above the grid", -300, -200, cell, {0, 0}},
        {"background left of and above the grid", -100, -100, gap, {0, 0}},
        {"last cell", 375, 365, cell, {8, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CellAt(c.x, c.y, c.press), c.want);
    }
}

// Entry = row x 9 + column, and the offset is 262 + 4 x entry: {8, 9} gives 89 and 618. Column and
// row need separate bounds, as {9, 0} would otherwise become entry 9, which is {0, 1}.
TEST(GridCell, EntriesAndTheirImageFields)
{
    struct Case {
        GridCell cell;
        std::optional<int> want_entry;
        std::ptrdiff_t want_offset;
    };
    const Case cases[] = {
        {{0, 0}, 0, 262},
        {{0, 1}, 9, 298},
        {{8, 9}, 89, 618},
        {{9, 0}, std::nullopt, -1},
        {{0, 10}, std::nullopt, -1},
        {{-1, 1}, std::nullopt, -1},
    };
    SVantor_Flash image{};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cell.column) + "," + std::to_string(c.cell.row));
        EXPECT_EQ(RpmEntry(c.cell), c.want_entry);
        const SLedData* field = RpmCell(image, c.cell.row, c.cell.column);
        const std::ptrdiff_t offset =
            field ? reinterpret_cast<const std::uint8_t*>(field) - ImageBytes(image) : -1;
        EXPECT_EQ(offset, c.want_offset);
        if (c.want_entry) {
            EXPECT_EQ(field, &image.rpm_map[*c.want_entry]);
        }
    }
}

// A CellRange is left, top, right, bottom, all inclusive. Each side is sorted on its own, so the
// crossed corners {5, 1} and {2, 7} give {2, 1, 5, 7}.
TEST(GridCell, CellsBetweenTwoCorners)
{
    struct Case {
        std::string name;
        GridCell a;
        GridCell b;
        CellRange want;
    };
    const Case cases[] = {
        {"in order", {0, 0}, {3, 2}, {0, 0, 3, 2}},
        {"reversed", {3, 2}, {0, 0}, {0, 0, 3, 2}},
        {"crossed", {5, 1}, {2, 7}, {2, 1, 5, 7}},
        {"one cell", {4, 4}, {4, 4}, {4, 4, 4, 4}},
        {"the whole grid, reversed", {8, 9}, {0, 0}, {0, 0, 8, 9}},
        {"corners outside keep the grid's cells", {-2, 3}, {12, 40}, {0, 3, 8, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CellRange range = CellsBetween(c.a, c.b);
        EXPECT_EQ(range, c.want);
        EXPECT_FALSE(range.Empty());
        // The first corner belongs to the range unless it lies outside the grid. Checking its
        // column is enough for this table, where {-2, 3} is the one such corner.
        EXPECT_TRUE(range.Contains(c.a) || c.a.column < 0 || c.a.column > 8);
        EXPECT_FALSE(range.Contains({range.right + 1, range.top}));
        EXPECT_FALSE(range.Contains({range.left, range.bottom + 1}));
    }

    // Wholly outside the grid: no cell, as the editor's "no highlight" corners need.
    EXPECT_TRUE(CellsBetween({10, 10}, {10, 10}).Empty());
    // Pulling both corners to the edge would wrongly select cell 8,9, so Contains is tried on all
    // 90 cells as well as Empty.
    for (int n = 0; n < kRpmRows * kRpmColumns; ++n)
        EXPECT_FALSE(CellsBetween({10, 10}, {10, 10}).Contains({n % kRpmColumns, n / kRpmColumns}));
}

}  // namespace
