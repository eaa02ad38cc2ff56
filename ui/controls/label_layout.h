#pragma once
// Small steps every screen repeats when it lays out its labels.
#include <QPoint>
#include <QString>

class QFont;
class QWidget;

// `text` broken into lines wherever the next word, or in Chinese the next character,
// would reach past `width` pixels in `font`; a space where a line breaks becomes the
// break, and a word wider than `width` keeps a line of its own.
QString BrokenToWidth(const QString& text, const QFont& font, int width);

// Moves `control` so that it is centred across its parent's width; its top stays.
void CentreHorizontally(QWidget* control);

// Moves `control` so that its right edge lies `margin` pixels left of its parent's
// right edge; its top stays. Call after every change of its width.
void AlignRight(QWidget* control, int margin);

// Position n (0-based) of a row of like elements laid out left to right in rows of
// `columns`: the first at `first`, each next one `step.x()` further right, each row
// `step.y()` further down.
constexpr QPoint GridPosition(QPoint first, QPoint step, int columns, int n)
{
    return {first.x() + step.x() * (n % columns), first.y() + step.y() * (n / columns)};
}
