#include "ui/controls/label_layout.h"

#include "ui/controls/my_label.h"

void SetTexts(MyLabel* label, const QString& chinese, const QString& english)
{
    label->setText(chinese);
    if (!english.isEmpty())
        label->setText(english);
}

void CentreHorizontally(QWidget* control)
{
    control->move(control->parentWidget()->width() / 2 - control->width() / 2, control->y());
}

void AlignRight(QWidget* control, int margin)
{
    control->move(control->parentWidget()->width() - margin - control->width(), control->y());
}
