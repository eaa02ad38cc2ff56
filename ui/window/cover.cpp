#include "ui/window/cover.h"

#include <QEvent>
#include <QPainter>

#include "ui/controls/my_label.h"

namespace {
// The piece of the ground under its area, as the parent draws it stretched, drawn from
// the ground's own pixels: every cover and the parent share one picture instead of each
// cover holding a copy of its piece.
class GroundPiece final : public MyLabel {
public:
    GroundPiece(QWidget* parent, const QPixmap& ground) : MyLabel(parent), ground_(ground)
    {
        setAttribute(Qt::WA_OpaquePaintEvent, !ground.isNull() && !ground.hasAlphaChannel());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The ground's pixels per pixel of the parent's, across and down.
        const QSizeF scale(ground_.width() / qreal(parentWidget()->width()),
                           ground_.height() / qreal(parentWidget()->height()));
        const QRectF area = geometry();
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QRectF(rect()), ground_,
                           QRectF(area.x() * scale.width(), area.y() * scale.height(),
                                  area.width() * scale.width(), area.height() * scale.height()));
    }

private:
    QPixmap ground_;
};
}  // namespace

CCover::CCover(MyLabel* panel, QRect area, const QPixmap& ground) : QObject(panel), panel_(panel)
{
    QWidget* parent = panel->parentWidget();
    shade_ = new GroundPiece(parent, ground);
    shade_->setGeometry(area);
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
