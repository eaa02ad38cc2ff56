/*
 * Builds the hidden amber notice line from a plain label.
 */
#include "ui/controls/notice_label.h"

#include "ui/controls/fixed_labels.h"
#include "ui/controls/fonts.h"
#include "ui/controls/my_label.h"

MyLabel* MakeNoticeLabel(QWidget* on, QPoint at)
{
    MyLabel* label = MakeLabel(on, at);
    label->setFont(StudioFont(StudioFace::Normal, 10.5));
    label->SetForeColor(kNoticeAmber);
    label->SetAutoSize(true);
    // MyLabel's constructor shows a label that has a parent.
    label->hide();
    return label;
}
