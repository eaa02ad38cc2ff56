#include "ui/controls/backdrop.h"

#include "ui/controls/my_label.h"

#include <QPainter>

#include <vector>

QPixmap Beneath(const QWidget* label)
{
    QWidget* window = label->window();
    const QRect area(label->mapTo(window, QPoint()), label->size());
    const qreal ratio = label->devicePixelRatioF();
    QPixmap picture(area.size() * ratio);
    picture.setDevicePixelRatio(ratio);
    // Where the window is opaque so is the copy, and so the label drawn over it.
    picture.fill(window->testAttribute(Qt::WA_TranslucentBackground) ? Qt::transparent : Qt::black);
    // Painted as Qt paints the window, back to front: each widget on the way from the
    // window down to the label paints itself, then those of its children stacked below
    // the next one on the way, each with all of its own children.
    // Each layer is rendered apart and laid over those beneath: a widget rendered into
    // a picture that holds something already clears it where the widget is see-through.
    // Only the window is asked for its background; a control that fills its own does so
    // anyway, and one that does not would be filled with the window's colour.
    QPainter painter(&picture);
    const auto paint = [&](QWidget* widget, QWidget::RenderFlags flags) {
        const QRect part = QRect(widget->mapFrom(window, area.topLeft()), area.size()) & widget->rect();
        if (part.isEmpty())
            return;
        QPixmap layer(part.size() * ratio);
        layer.setDevicePixelRatio(ratio);
        layer.fill(Qt::transparent);
        widget->render(&layer, QPoint(), QRegion(part), flags);
        painter.drawPixmap(widget->mapTo(window, part.topLeft()) - area.topLeft(), layer);
    };
    std::vector<QWidget*> way;
    for (QWidget* widget = label->parentWidget(); widget;
         widget = widget->isWindow() ? nullptr : widget->parentWidget())
        way.insert(way.begin(), widget);
    for (std::size_t level = 0; level < way.size(); ++level) {
        const QObject* next = level + 1 < way.size() ? way[level + 1] : static_cast<const QObject*>(label);
        paint(way[level], way[level]->isWindow() ? QWidget::DrawWindowBackground : QWidget::RenderFlags());
        for (QObject* child : way[level]->children()) {
            if (child == next)
                break;
            auto* below = qobject_cast<QWidget*>(child);
            if (below && !below->isWindow() && !below->isHidden())
                paint(below, QWidget::DrawChildren);
        }
    }
    painter.end();
    return picture;
}

bool BackdropCopy::Follow(const QWidget* label)
{
    const QRect place(label->mapTo(label->window(), QPoint()), label->size());
    if (place.isEmpty() || place == copied_at_)
        return false;
    copied_at_ = place;
    picture_ = Beneath(label);
    return true;
}

void KeepOverBackdrop(MyLabel* label, BackdropCopy& copy)
{
    if (copy.Follow(label))
        label->SetImage(copy.Picture());
}
