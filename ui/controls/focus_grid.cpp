/*
 * Moves the keyboard focus between cells by watching their events through one event filter. An
 * arrow press is turned into a step, Next finds the target, and the focus event that follows
 * updates current_ and calls entered. The grid keeps plain pointers, so the cells must stay alive
 * while it is in use.
 */
#include "ui/controls/focus_grid.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

FocusGrid::FocusGrid(std::vector<QWidget*> cells, int columns, QObject* parent)
    : QObject(parent),
      cells_(std::move(cells)),
      columns_(columns)
{
    for (QWidget* cell : cells_) {
        // A cell that already accepts focus, by click for instance, keeps its own policy.
        if (cell->focusPolicy() == Qt::NoFocus)
            cell->setFocusPolicy(Qt::TabFocus);
        cell->installEventFilter(this);
    }
}

// Steps over hidden cells until it finds a shown one or leaves the grid. With 7 cells in 3
// columns, down from cell 5 goes to row 2, column 2, index 8, which is past the end and gives -1.
// One of dx and dy must be nonzero, or a hidden start would loop forever.
int FocusGrid::Next(int from, int dx, int dy) const
{
    const int count = static_cast<int>(cells_.size());
    int column = from % columns_;
    int row = from / columns_;
    for (;;) {
        column += dx;
        row += dy;
        const int at = row * columns_ + column;
        if (column < 0 || column >= columns_ || row < 0 || at >= count)
            return -1;
        if (!cells_[static_cast<std::size_t>(at)]->isHidden())
            return at;
    }
}

bool FocusGrid::eventFilter(QObject* watched, QEvent* event)
{
    const auto found = std::find(cells_.begin(), cells_.end(), watched);
    if (found == cells_.end())
        return QObject::eventFilter(watched, event);
    const int cell = static_cast<int>(found - cells_.begin());
    if (event->type() == QEvent::FocusIn) {
        current_ = cell;
        if (entered)
            entered(cell);
    }
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Arrows on the numeric keypad carry this modifier and should act like the others.
    const Qt::KeyboardModifiers held = key->modifiers() & ~Qt::KeypadModifier;
    // Other chords, such as Ctrl with an arrow, go on to the cell itself.
    if (held != Qt::NoModifier && held != Qt::ShiftModifier)
        return false;
    int dx = 0;
    int dy = 0;
    switch (key->key()) {
    case Qt::Key_Left:
        dx = -1;
        break;
    case Qt::Key_Right:
        dx = 1;
        break;
    case Qt::Key_Up:
        dy = -1;
        break;
    case Qt::Key_Down:
        dy = 1;
        break;
    default:
        return false;
    }
    // At the edge the arrow ends there: it never reaches a control outside the grid.
    const int next = Next(cell, dx, dy);
    if (next < 0)
        return true;
    cells_[static_cast<std::size_t>(next)]->setFocus(Qt::TabFocusReason);
    if (moved)
        moved(next, held == Qt::ShiftModifier);
    return true;
}
