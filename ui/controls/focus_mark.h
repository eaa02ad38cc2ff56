#pragma once
// The mark of the control that has the keyboard focus: a rounded outline in the studio's
// accent blue (the border of a marked key) with a dark line inside it, so that it reads
// over the dark panels and over the light and coloured pictures alike. Every focusable
// control draws it the same way, over what it shows.
#include <QColor>

class QPainter;
class QRect;

inline const QColor kFocusAccent(111, 188, 255);

// Draws the mark just inside `area`.
void DrawFocusMark(QPainter& painter, const QRect& area);
