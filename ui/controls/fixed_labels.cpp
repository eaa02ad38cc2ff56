/*
 * Turns a table of label descriptions into widgets, storing each in the caller's array so that
 * later rows can use it as their parent.
 */
#include "ui/controls/fixed_labels.h"

#include "ui/controls/my_label.h"

#include <QCoreApplication>

MyLabel* MakeLabel(QWidget* on, QPoint at)
{
    auto* label = new MyLabel(on);
    label->move(at);
    return label;
}

void BuildLabels(std::span<MyLabel*> l, QWidget* base, std::span<const FixedLabel> table, const char* context)
{
    for (const FixedLabel& row : table) {
        MyLabel* label = MakeLabel(row.parent < 0 ? base : l[row.parent], row.at);
        // QSize counts as empty when either side is zero or less, so {45, 0} is sized to its text
        // too.
        if (row.size.isEmpty())
            label->SetAutoSize(true);
        else
            label->resize(row.size);
        if (row.picture)
            label->SetImage(QString::fromLatin1(row.picture));
        if (row.points > 0)
            label->setFont(StudioFont(row.face, row.points));
        label->SetForeColor(row.colour);
        if (row.text)
            label->setText(QCoreApplication::translate(context, row.text));
        l[row.entry] = label;
    }
}
