#include "ui/window/cover.h"

#include <QEvent>

#include "ui/controls/my_label.h"

CCover::CCover(MyLabel* panel, QRect area, const QPixmap& ground) : QObject(panel), panel_(panel)
{
    QWidget* parent = panel->parentWidget();
    shade_ = new MyLabel(parent);
    shade_->setGeometry(area);
    // The piece of the ground under the area, as the parent draws it stretched.
    shade_->SetImage(ground.scaled(parent->size()).copy(area));
    shade_->setVisible(panel->isVisibleTo(parent));
    shade_->stackUnder(panel);
    panel->installEventFilter(this);
}

// A panel is raised after it is shown: the shade follows each change of its place.
bool CCover::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == panel_) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::ZOrderChange:
            if (!panel_->isHidden()) {
                shade_->show();
                shade_->stackUnder(panel_);
            }
            break;
        case QEvent::Hide:
            if (panel_->isHidden())
                shade_->hide();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
