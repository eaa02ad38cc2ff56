#pragma once
// The RPM map grid: one cell per map entry, 10 rows (RPM steps, the highest at the top)
// by 9 columns (the LEDs of the bar). Each cell is a frame holding a disc in the entry's
// colour, black for an LED that is off; the selection shows as highlighted frames. The
// grid only shows the image; the editor's edits change it.
#include <QPixmap>
#include <QPoint>
#include <array>
#include <cstdint>

#include "core/edit/edit_record.h"
#include "core/image/flash.h"
#include "core/rpm/grid_cell.h"

class CVantor;
class MyLabel;
class QWidget;

class Cmap {
public:
    // The discs show `image`, read under the image lock of `link`.
    Cmap(SVantor_Flash& image, CVantor& link);

    static constexpr int row = kRpmRows;
    static constexpr int column = kRpmColumns;
    static constexpr int max = row * column;

    // False until the first Select: the colour tools have nothing to act on before.
    bool begin = false;
    // Set by the owner before Set().
    QWidget* parent = nullptr;
    QPoint location{145, 105};
    // The background, 390 x 440: the cells and the 50 empty pixels below the last row.
    MyLabel* base = nullptr;
    // The cell frames and their discs, by entry number.
    MyLabel* lbase[max] = {};
    MyLabel* l[max] = {};
    // The normal and the highlighted frame.
    QPixmap bmp1;
    QPixmap bmp2;

    void Set();
    // Every method below takes the corners in either order.
    // Repaints the discs of the rectangle from the image.
    void Update(int x1, int y1, int x2, int y2);
    // Repaints the discs of the cells that `edit` changed, each from the image.
    void Repaint(const EditRecord& edit);
    // Highlights the rectangle and shows every other cell normal. Corners may lie outside
    // the grid: Select(10, 10, 10, 10) highlights nothing.
    void Select(int x1, int y1, int x2, int y2);

    // Whether the frame of cell (x, y) is highlighted.
    bool Selected(int x, int y) const;

private:
    SVantor_Flash& image_;
    CVantor& link_;
    std::array<bool, max> highlighted_{};
};
