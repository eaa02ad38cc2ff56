#pragma once
// The arrow keys inside a grid of controls laid out row by row: an arrow gives the focus
// to the next shown cell that way, stopping at the grid's edge. The grid is one stop of
// its screen's Tab order, the cell that had the focus last.
#include <QObject>
#include <functional>
#include <vector>

class QWidget;

class FocusGrid : public QObject {
    Q_OBJECT
public:
    // The cells take the focus by Tab from then on.
    FocusGrid(std::vector<QWidget*> cells, int columns, QObject* parent = nullptr);

    // The Tab order's stop: the cell that had the focus last, or the first.
    QWidget* Current() const { return cells_[static_cast<std::size_t>(current_)]; }

    // After an arrow, with or without Shift, gave the focus to cell `cell`.
    std::function<void(int cell, bool shift)> moved;
    // Whenever cell `cell` takes the focus, by a key or otherwise.
    std::function<void(int cell)> entered;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The next shown cell from `from` by `step` within its row or column, or -1.
    int Next(int from, int dx, int dy) const;

    std::vector<QWidget*> cells_;
    int columns_;
    int current_ = 0;
};
