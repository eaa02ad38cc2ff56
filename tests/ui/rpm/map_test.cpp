// The map grid on the normal simulated hub: what each cell shows, and that every
// operation touches exactly its rectangle of the image and nothing on the wire.
#include "ui/rpm/map.h"

#include "core/edit/edits.h"
#include "tests/ui/screens/screen_fixture.h"
#include "ui/controls/my_label.h"

namespace {

// Drives the map grid over an image of known colours and reads the result back from the pixels and
// frame pictures it shows. Entries run row by row, nine to a row, so entry n is column n % 9 and
// row n / 9. Tests change the image, directly or through edits, and then call Update or Repaint
// for the discs; Select changes the frames. SetUp ends by dropping the writes recorded so far, so
// an empty Writes() later means that the grid sent nothing.
class MapTest : public ScreenTest {
protected:
    // Entry n gets hue 4n, so the last one, 89, has 356 and stays within the colour circle. Every
    // third entry has value 0 and is therefore off.
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A map in which every entry differs from its neighbours in hue and value.
        for (int n = 0; n < Cmap::max; ++n)
            flash.rpm_map[n] = {static_cast<std::uint16_t>(n * 4), static_cast<std::uint8_t>(n % 101),
                                static_cast<std::uint8_t>(n % 3 == 0 ? 0 : 100)};
        map.parent = base.get();
        map.Set();
        ClearWrites();
    }

    // Pixel (9, 9) is the middle of the 18 by 18 disc, clear of the corners, which hold the
    // frame's fill.
    QColor Shown(int x, int y) const { return map.l[y * Cmap::column + x]->Image().toImage().pixelColor(9, 9); }
    QColor Shown(int n) const { return Shown(n % Cmap::column, n / Cmap::column); }

    // The cells whose frames are highlighted, as (column, row) bits in entry order.
    std::vector<int> Highlighted() const
    {
        std::vector<int> cells;
        for (int n = 0; n < Cmap::max; ++n) {
            const bool on = map.Selected(n % Cmap::column, n / Cmap::column);
            // Equal cache keys mean that the label shows the very picture the map holds, so this
            // checks the drawn frame against what Selected reports.
            EXPECT_EQ(map.lbase[n]->Image().cacheKey(), on ? map.bmp2.cacheKey() : map.bmp1.cacheKey());
            if (on)
                cells.push_back(n);
        }
        return cells;
    }

    Cmap map{flash, vantor};
};

TEST_F(MapTest, CellsStandOnTheirPitchAndShowTheirEntries)
{
    EXPECT_EQ(map.base->geometry(), QRect(145, 105, 390, 440));
    // The first cell, the start of the second row, one in the middle and the last. Cell 89 is
    // column 8, row 9, at (360, 360), so its right edge meets the grid's width of 390.
    for (int n : {0, 9, 40, 89}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(map.lbase[n]->geometry(), QRect(45 * (n % 9), 40 * (n / 9), 30, 30));
        EXPECT_EQ(map.l[n]->parentWidget(), map.lbase[n]);
        EXPECT_EQ(map.l[n]->geometry(), QRect(6, 6, 18, 18));
    }
    for (int n = 0; n < Cmap::max; ++n) {
        SCOPED_TRACE(n);
        const QColor want = flash.rpm_map[n].val == 0 ? QColor(Qt::black) : ScreenColour(flash.rpm_map[n]);
        EXPECT_EQ(Shown(n), want);
    }
    // A disc paints the square it covers in the frame's own fill, around the circle, so
    // it can repaint alone.
    for (int n : {0, 89}) {
        const QImage disc = map.l[n]->Image().toImage();
        const QImage frame = map.lbase[n]->Image().toImage();
        // With this attribute Qt does not draw what lies beneath first, so any pixel the disc left
        // unpainted could show stale content.
        EXPECT_TRUE(map.l[n]->testAttribute(Qt::WA_OpaquePaintEvent));
        for (QPoint corner : {QPoint(0, 0), QPoint(17, 0), QPoint(0, 17), QPoint(17, 17)})
            EXPECT_EQ(disc.pixelColor(corner), frame.pixelColor(corner + QPoint(6, 6)));
    }
    EXPECT_TRUE(Highlighted().empty());
}

TEST_F(MapTest, UpdateRepaintsItsRectangleWithCornersInEitherOrder)
{
    // The whole image turns blue but only the updated cells may show it. No starting cell looks
    // the same: hue 240 belongs to entry 60, whose value is 0.
    for (SLedData& entry : flash.rpm_map)
        entry = {240, 100, 100};
    // Corners (5, 4) and (2, 1) span columns 2 to 5 and rows 1 to 4, 16 cells.
    map.Update(5, 4, 2, 1);
    for (int n = 0; n < Cmap::max; ++n) {
        const int x = n % 9, y = n / 9;
        const bool inside = x >= 2 && x <= 5 && y >= 1 && y <= 4;
        SCOPED_TRACE(n);
        EXPECT_EQ(Shown(n) == QColor(Qt::blue), inside);
    }
    map.Update(8, 9, 0, 0);
    for (int n = 0; n < Cmap::max; ++n)
        EXPECT_EQ(Shown(n), QColor(Qt::blue)) << n;
    EXPECT_TRUE(Writes().empty());
}

TEST_F(MapTest, SelectHighlightsOnlyTheGridsCellsInTheRectangle)
{
    struct Case {
        std::string name;
        int x1, y1, x2, y2;
        std::vector<int> want;
    };
    // The cases run on one grid in turn, so each Select must also clear the highlight before it.
    // Corners (7, 8) and (12, 15) are cut to columns 7 and 8, rows 8 and 9; (10, 10) lies wholly
    // outside and selects nothing.
    const Case cases[] = {
        {"press on 0,0, release over 3,2", 0, 0, 3, 2, {0, 1, 2, 3, 9, 10, 11, 12, 18, 19, 20, 21}},
        {"the same dragged back up", 3, 2, 0, 0, {0, 1, 2, 3, 9, 10, 11, 12, 18, 19, 20, 21}},
        {"one cell", 8, 9, 8, 9, {89}},
        {"corners beyond the right and bottom", 7, 8, 12, 15, {79, 80, 88, 89}},
        {"no highlight", 10, 10, 10, 10, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        map.Select(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(Highlighted(), c.want);
        EXPECT_TRUE(map.begin);
    }
}

TEST_F(MapTest, EditsChangeOnlyTheirRectangleAndEachCellShowsItsOwnEntry)
{
    map.Select(1, 1, 2, 3);
    const SVantor_Flash before = flash;
    const CellRange rectangle = CellsBetween({2, 3}, {1, 1});

    // The edit changes the image and returns what Repaint has to redraw.
    map.Repaint(edits.SetRpmValue(rectangle, 100));
    for (int n = 0; n < Cmap::max; ++n) {
        const int x = n % 9, y = n / 9;
        const bool inside = x >= 1 && x <= 2 && y >= 1 && y <= 3;
        SCOPED_TRACE(n);
        EXPECT_EQ(flash.rpm_map[n].val, inside ? 100 : before.rpm_map[n].val);
        EXPECT_EQ(flash.rpm_map[n].hue, before.rpm_map[n].hue);
        EXPECT_EQ(flash.rpm_map[n].sat, before.rpm_map[n].sat);
        EXPECT_EQ(Shown(n), ScreenColour(flash.rpm_map[n]));
    }

    // A new colour keeps every value, and a cell that is off stays drawn off.
    map.Repaint(edits.SetRpmValue(CellsBetween({1, 1}, {1, 1}), 0));
    map.Repaint(edits.SetRpmColour(rectangle, 120, 100));
    for (int n = 0; n < Cmap::max; ++n) {
        const int x = n % 9, y = n / 9;
        const bool inside = x >= 1 && x <= 2 && y >= 1 && y <= 3;
        SCOPED_TRACE(n);
        EXPECT_EQ(flash.rpm_map[n].hue, inside ? 120 : before.rpm_map[n].hue);
        EXPECT_EQ(flash.rpm_map[n].sat, inside ? 100 : before.rpm_map[n].sat);
        // Cell (1, 1) was switched off just before, the other five keep the 100 of the first edit,
        // and the rest hold their starting values.
        EXPECT_EQ(flash.rpm_map[n].val, x == 1 && y == 1 ? 0 : inside ? 100 : before.rpm_map[n].val);
        EXPECT_EQ(Shown(n), ScreenColour(flash.rpm_map[n]));
    }
    EXPECT_EQ(Shown(1, 1), ScreenColour({120, 100, 0}));
    // Compares the thresholds and the one byte that follows them in the image.
    EXPECT_EQ(std::memcmp(&before.rpm_interval, &flash.rpm_interval, sizeof flash.rpm_interval + 1), 0);
    EXPECT_TRUE(Writes().empty());
}

}  // namespace
