#include "ui/controls/focus_mark.h"

#include <QEvent>
#include <QPainter>
#include <QPen>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace {
constexpr qreal kOutline = 2;
constexpr qreal kRadius = 5;
const QColor kInnerShade(0, 0, 0, 170);

// The mark as a widget of its own beside its control, so the control draws nothing
// more for it; it moves and resizes with the control and takes no pointer.
class FocusFrame : public QWidget {
public:
    FocusFrame()
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

    void Follow(QWidget* control)
    {
        if (control_)
            control_->removeEventFilter(this);
        control_ = control;
        if (!control) {
            hide();
            return;
        }
        if (parentWidget() != control->parentWidget())
            setParent(control->parentWidget());
        control->installEventFilter(this);
        Place();
        show();
        raise();
    }

    const QWidget* Control() const { return control_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        DrawFocusMark(painter, rect());
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == control_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
            Place();
        return QWidget::eventFilter(watched, event);
    }

private:
    void Place()
    {
        setGeometry(control_->geometry().adjusted(-kFocusMarkMargin, -kFocusMarkMargin, kFocusMarkMargin,
                                                  kFocusMarkMargin));
    }

    QPointer<QWidget> control_;
};

// Made with the first mark; it goes with the parent it was last given.
QPointer<FocusFrame> the_frame;
}  // namespace

void DrawFocusMark(QPainter& painter, const QRect& area)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // Each pen is centred on its line: half its width in from the edge keeps the whole
    // line inside the area.
    const QRectF outer = QRectF(area).adjusted(kOutline / 2, kOutline / 2, -kOutline / 2, -kOutline / 2);
    painter.setPen(QPen(kFocusAccent, kOutline));
    painter.drawRoundedRect(outer, kRadius, kRadius);
    const QRectF inner = outer.adjusted(kOutline * 0.75, kOutline * 0.75, -kOutline * 0.75, -kOutline * 0.75);
    painter.setPen(QPen(kInnerShade, 1));
    painter.drawRoundedRect(inner, kRadius - 1, kRadius - 1);
    painter.restore();
}

void ShowFocusMark(QWidget* control)
{
    if (!control->parentWidget())
        return;
    if (!the_frame)
        the_frame = new FocusFrame;
    the_frame->Follow(control);
}

void HideFocusMark(const QWidget* control)
{
    if (the_frame && the_frame->Control() == control)
        the_frame->Follow(nullptr);
}

const QWidget* FocusMarked()
{
    return the_frame && the_frame->isVisible() ? the_frame->Control() : nullptr;
}
