#include "ui/rpm/map.h"

#include "core/device/image_access.h"
#include "ui/colour/drawing.h"
#include "ui/controls/my_label.h"
#include "ui/screens/selection.h"

#include <QColor>
#include <QPainter>
#include <QRect>
#include <cstddef>
#include <cstring>

namespace {
// The last row ends at 390; the 50 pixels below it are background where a press still
// counts for that row.
constexpr QSize kBackground(390, 440);
constexpr int kDisc = 18;
constexpr int kDiscInset = (kRpmCellSize - kDisc) / 2;

const QColor kCellFill(19, 19, 19);

// A disc on the square of frame it covers, so that a disc repaints without the frame and
// the panels behind it: a colour drag repaints all 90 on every pointer move.
QPixmap Disc(const QColor& colour)
{
    QPixmap disc(kDisc, kDisc);
    disc.fill(kCellFill);
    QPainter painter(&disc);
    painter.drawImage(0, 0, PaintCircle(kDisc, 0, colour, colour));
    return disc;
}

QPixmap Frame(const QColor& border)
{
    return QPixmap::fromImage(PaintLabelA(2, 1, kRpmCellSize, kRpmCellSize, border, kCellFill, kCellFill));
}

// Runs `paint(entry, cell)` over the grid's cells between the two corners.
template <typename Paint> void ForCells(int x1, int y1, int x2, int y2, Paint paint)
{
    const CellRange range = CellsBetween({x1, y1}, {x2, y2});
    for (int y = range.top; y <= range.bottom; ++y) {
        for (int x = range.left; x <= range.right; ++x)
            paint(y * kRpmColumns + x);
    }
}

// Paints discs, drawing each colour once for a run of like cells: a selection being
// recoloured is one colour throughout.
class DiscPainter {
public:
    void Paint(MyLabel* disc, const QColor& colour)
    {
        if (picture_.isNull() || colour != colour_) {
            colour_ = colour;
            picture_ = Disc(colour);
        }
        disc->SetImage(picture_);
    }

private:
    QColor colour_;
    QPixmap picture_;
};
}  // namespace

Cmap::Cmap(SVantor_Flash& image, CVantor& link) : image_(image), link_(link)
{}

void Cmap::Set()
{
    base = new MyLabel(parent);
    base->setGeometry(QRect(location, kBackground));
    bmp1 = Frame(QColor(45, 45, 45));
    bmp2 = Frame(QColor(150, 150, 150));
    for (int n = 0; n < max; ++n) {
        lbase[n] = new MyLabel(base);
        lbase[n]->setGeometry(kRpmCellPitchX * (n % column), kRpmCellPitchY * (n / column), kRpmCellSize,
                              kRpmCellSize);
        lbase[n]->SetImage(bmp1);
        l[n] = new MyLabel(lbase[n]);
        l[n]->setGeometry(kDiscInset, kDiscInset, kDisc, kDisc);
    }
    Update(0, 0, column - 1, row - 1);
}

void Cmap::Update(int x1, int y1, int x2, int y2)
{
    DiscPainter painter;
    ForCells(x1, y1, x2, y2,
             [&](int n) { painter.Paint(l[n], ScreenColour(ReadField(link_, image_.rpm_map[n]))); });
}

void Cmap::Repaint(const EditRecord& edit)
{
    constexpr std::size_t kCellBytes = sizeof(SLedData);
    DiscPainter painter;
    for (int n = 0; n < max; ++n) {
        // Where cell n lies in the edit's stretch of the image, if it lies there at all.
        const std::size_t at = offsetof(SVantor_Flash, rpm_map) + kCellBytes * static_cast<std::size_t>(n);
        if (at < edit.offset || at + kCellBytes > edit.offset + edit.after.size())
            continue;
        const std::size_t from = at - edit.offset;
        // A cell whose bytes stayed keeps its picture, which is what it would be painted.
        if (std::memcmp(edit.before.data() + from, edit.after.data() + from, kCellBytes) == 0)
            continue;
        painter.Paint(l[n], ScreenColour(ReadField(link_, image_.rpm_map[n])));
    }
}

void Cmap::Select(int x1, int y1, int x2, int y2)
{
    begin = true;
    const CellRange range = CellsBetween({x1, y1}, {x2, y2});
    for (int n = 0; n < max; ++n) {
        const bool highlight = range.Contains({n % column, n / column});
        // Only frames that change are given a picture: each one costs a repaint.
        if (highlight == highlighted_[n])
            continue;
        highlighted_[n] = highlight;
        lbase[n]->SetImage(highlight ? bmp2 : bmp1);
    }
}

bool Cmap::Selected(int x, int y) const
{
    const std::optional<int> n = RpmEntry({x, y});
    return n && highlighted_[static_cast<std::size_t>(*n)];
}
