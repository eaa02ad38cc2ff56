#pragma once
// The amber of every text and mark that tells the user something is not as it should be
// (a hub that refused access, a setting the hub did not answer for, an edit waiting for
// the hub), and the line that says it beside what it is about.
#include <QColor>
#include <QPoint>

class MyLabel;
class QWidget;

inline const QColor kNoticeAmber(255, 190, 0);

// A hidden label at `at` on `on`, in the panels' text size and the notice amber, that
// sizes itself to its text.
MyLabel* MakeNoticeLabel(QWidget* on, QPoint at);
