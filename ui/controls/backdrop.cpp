#include "ui/controls/backdrop.h"

#include "ui/controls/my_label.h"

QPixmap Backdrop(const MyLabel* label, QWidget* ground)
{
    const QRect area(label->mapTo(ground, QPoint()), label->size());
    const qreal ratio = label->devicePixelRatioF();
    QPixmap picture(area.size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    ground->render(&picture, QPoint(), QRegion(area), QWidget::DrawWindowBackground);
    return picture;
}

void KeepOverBackdrop(MyLabel* label, QWidget* ground, QRect& copied_at)
{
    label->setAttribute(Qt::WA_OpaquePaintEvent);
    const QRect place(label->mapTo(ground, QPoint()), label->size());
    if (place.isEmpty() || place == copied_at)
        return;
    copied_at = place;
    label->SetImage(Backdrop(label, ground));
}
