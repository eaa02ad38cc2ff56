#pragma once
// The mark of the control that has the keyboard focus: a rounded outline in the studio's
// accent blue (the border of a marked key) with a dark line inside it, so that it reads
// over the dark panels and over the light and coloured pictures alike. It stands a few
// pixels outside the control, over its neighbours, so it hides nothing the control shows;
// one mark serves the whole studio and follows the control that shows it.
#include <QColor>

class QPainter;
class QRect;
class QWidget;

inline const QColor kFocusAccent(111, 188, 255);
// How far the mark stands outside its control.
inline constexpr int kFocusMarkMargin = 4;

// Draws the mark just inside `area`.
void DrawFocusMark(QPainter& painter, const QRect& area);

// The mark around `control`, on its parent.
void ShowFocusMark(QWidget* control);
// Takes the mark away from `control`, where it shows.
void HideFocusMark(const QWidget* control);
// The control the mark shows around; null while it shows nowhere.
const QWidget* FocusMarked();
