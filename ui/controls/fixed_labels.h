#pragma once
// A screen's fixed labels declared as data: where each sits, how large it is, its
// picture, its texts and its font, built by one call.
//
//     const FixedLabel labels[] = {
//         {.entry = 1, .at = {1090, 10}, .size = {45, 28}, .picture = "min_normal.png"},
//         {.entry = 4, .at = {205, 20}, .text = QT_TRANSLATE_NOOP("HomePanel", "Vantor")},
//     };
//     BuildLabels(l, base, labels, "HomePanel");
#include <QColor>
#include <QPoint>
#include <QSize>
#include <span>

#include "ui/controls/fonts.h"

class MyLabel;
class QWidget;

struct FixedLabel {
    // Its place in the screen's array l.
    int entry;
    // The entry of its parent in l; -1: the screen's base.
    int parent = -1;
    QPoint at{};
    // An empty size sizes the label to its text.
    QSize size{};
    // A file in images/, or nullptr.
    const char* picture = nullptr;
    // English, translated in the context BuildLabels is given; or nullptr.
    const char* text = nullptr;
    StudioFace face = StudioFace::Normal;
    // 0: the label keeps its default font.
    double points = 0;
    QColor colour = Qt::white;
};

// A new label on `on` at `at`, shown with its parent.
MyLabel* MakeLabel(QWidget* on, QPoint at);

// Creates l[entry] for every row of `table`, in its order; a row's parent must come
// before it. The rows' texts are translated in `context`, the one their
// QT_TRANSLATE_NOOP names.
void BuildLabels(std::span<MyLabel*> l, QWidget* base, std::span<const FixedLabel> table, const char* context);
