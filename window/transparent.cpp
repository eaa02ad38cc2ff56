#include "window/transparent.h"

#include <QApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {
// Watches every paint inside one window and, once the event loop is idle again, renders
// what was painted and reshapes the mask there. Live views repaint small areas many times
// a second, so only the painted area is rendered and scanned; a widget shown, hidden,
// moved or resized may uncover any part of the window, so that renders the whole window.
// Qt paints nothing in a part of the window that the mask cuts away, so a picture that
// turns from the key colour to solid in place shows once its control is shown again.
// The mask is set only when it changed, so repaints caused by the mask itself settle.
class KeyColourMask : public QObject {
public:
    explicit KeyColourMask(QWidget* window)
        : QObject(window)
        , window_(window)
    {
        refresh_.setSingleShot(true);
        refresh_.setInterval(0);
        connect(&refresh_, &QTimer::timeout, this, &KeyColourMask::Refresh);
        qApp->installEventFilter(this);
    }

    void Refresh()
    {
        if (!window_)
            return;
        const QRect area = dirty_.boundingRect() & window_->rect();
        dirty_ = QRegion();
        if (area.isEmpty())
            return;
        rendering_ = true;
        QImage image(area.size(), QImage::Format_RGB32);
        window_->render(&image, {}, QRegion(area),
                        QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
        rendering_ = false;
        QRegion shape = window_->mask().isEmpty() ? QRegion(window_->rect()) : window_->mask();
        shape -= area;
        shape += OpaqueRegion(image).translated(area.topLeft());
        if (shape != window_->mask())
            window_->setMask(shape);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (rendering_)
            return false;
        if (type != QEvent::Paint && type != QEvent::Show && type != QEvent::Hide && type != QEvent::Move &&
            type != QEvent::Resize)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != window_)
            return false;
        if (type == QEvent::Paint) {
            const QPoint offset = widget->mapTo(window_, QPoint());
            dirty_ += static_cast<QPaintEvent*>(event)->region().translated(offset);
        } else {
            dirty_ = window_->rect();
        }
        // A window is shaped before it first appears, so it never flashes the key colour.
        if (widget == window_ && type == QEvent::Show)
            Refresh();
        else
            refresh_.start();
        return false;
    }

private:
    QPointer<QWidget> window_;
    QTimer refresh_;
    QRegion dirty_;
    bool rendering_ = false;
};
}  // namespace

// Built row by row as runs of non-key pixels; a row whose runs equal those of the row
// above only makes that band taller, so a picture with few shapes gives few rectangles.
QRegion OpaqueRegion(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const QRgb key = kTransparencyKey & RGB_MASK;
    QList<QRect> rects;
    qsizetype band_begin = 0;
    QList<QRect> runs;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        runs.clear();
        for (int x = 0; x < rgb.width();) {
            if ((row[x] & RGB_MASK) == key) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < rgb.width() && (row[x] & RGB_MASK) != key)
                ++x;
            runs.append(QRect(start, y, x - start, 1));
        }
        const qsizetype band_size = rects.size() - band_begin;
        bool same = y > 0 && band_size == runs.size();
        for (qsizetype i = 0; same && i < runs.size(); ++i) {
            const QRect& above = rects[band_begin + i];
            same = above.left() == runs[i].left() && above.right() == runs[i].right();
        }
        if (same) {
            for (qsizetype i = band_begin; i < rects.size(); ++i)
                rects[i].setHeight(rects[i].height() + 1);
        } else {
            band_begin = rects.size();
            rects.append(runs);
        }
    }
    QRegion region;
    region.setRects(rects.constData(), static_cast<int>(rects.size()));
    return region;
}

void Transparent(QWidget* window)
{
    QPalette colours = window->palette();
    colours.setColor(QPalette::Window, QColor(kTransparencyKey));
    window->setPalette(colours);
    window->setAutoFillBackground(true);
    new KeyColourMask(window);
}
