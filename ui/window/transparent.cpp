#include "ui/window/transparent.h"

#include <QApplication>
#include <QBackingStore>
#include <QEvent>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {
constexpr QRgb kKeyRgb = kTransparencyKey & RGB_MASK;

// The key colour, or nothing at all where a translucent window shows through.
bool SeeThrough(QRgb pixel)
{
    return (pixel & RGB_MASK) == kKeyRgb || qAlpha(pixel) == 0;
}

// Counted without an early exit, so the compiler looks at several pixels at once: most
// rows of a window or a repaint are see-through or solid throughout.
int SeeThroughPixels(const QRgb* row, int width)
{
    int keys = 0;
    for (int x = 0; x < width; ++x)
        keys += SeeThrough(row[x]);
    return keys;
}

// Watches every paint inside one window and, right after the window's next repaint (or
// once the event loop is idle again, where a change brings no repaint), looks at what was
// painted and reshapes the mask there. Live views repaint small areas many times
// a second and a dragged colour wheel cursor moves on every pointer move, so only the
// painted area and the old and new places of a control shown, hidden, moved or resized
// are looked at; the window itself shown or resized renders the whole window.
// Inside the mask Qt repaints whatever a control shown, hidden, moved or resized uncovers,
// and that paint is read from the window's backing store; only the part of such a change
// that the mask cuts away, where Qt paints nothing, is rendered afresh. So a panel shown
// over an opaque part costs one paint, not a paint and a render.
// The mask is set only when it changed, so repaints caused by the mask itself settle.
class KeyColourMask : public QObject {
public:
    explicit KeyColourMask(QWidget* window) : QObject(window), window_(window), repaints_(this)
    {
        refresh_.setSingleShot(true);
        refresh_.setInterval(0);
        connect(&refresh_, &QTimer::timeout, this, &KeyColourMask::Refresh);
        qApp->installEventFilter(this);
        window->installEventFilter(&repaints_);
    }

    void Refresh()
    {
        if (!window_)
            return;
        QRegion shape = Shape();
        const QRegion painted = std::exchange(painted_, QRegion()) & window_->rect();
        const QRegion unpainted = std::exchange(unpainted_, QRegion()) & window_->rect();
        // Asked only after a paint: before the window's first one its store may not be
        // set up yet.
        const QImage* shown = painted.isEmpty() ? nullptr : BackingStore();
        const QRegion from_store = shown ? painted & shape : QRegion();
        const QRegion rendered = (painted | unpainted) - from_store;
        if (from_store.isEmpty() && rendered.isEmpty())
            return;
        if (!rendered.isEmpty())
            Render(rendered);
        QRegion opaque;
        using Source = std::pair<QRegion, const QImage*>;
        for (const auto& [area, picture] : {Source{from_store, shown}, Source{rendered, &picture_}}) {
            for (const QRect& part : area) {
                const QImage pixels(picture->constScanLine(part.y()) + part.x() * 4, part.width(), part.height(),
                                    picture->bytesPerLine(), picture->format());
                opaque += OpaqueRegion(pixels).translated(part.topLeft());
            }
        }
        // Where the store can be read, renders are rare (a change the mask cut away), and a
        // picture of the whole window held between them would hold as much memory as the
        // store itself.
        if (BackingStore())
            picture_ = QImage();
        // A live view's repaint inside the opaque part stays opaque: the mask holds.
        if (rendered.isEmpty() && opaque == from_store)
            return;
        shape -= from_store | rendered;
        shape += opaque;
        if (shape != window_->mask())
            window_->setMask(shape);
    }

private:
    QRegion Shape() const { return window_->mask().isEmpty() ? QRegion(window_->rect()) : window_->mask(); }

    // The window's backing store when its pixels can be read in place: where the window is
    // opaque Qt has just painted it there, which a live view's repaint (a number inside an
    // opaque panel, many times a second) then only needs scanning.
    const QImage* BackingStore() const
    {
        // A store that has not been sized for a paint yet has no picture to hand out.
        if (!window_->backingStore() || window_->backingStore()->size() != window_->size())
            return nullptr;
        QPaintDevice* device = window_->backingStore()->paintDevice();
        if (!device || device->devType() != QInternal::Image)
            return nullptr;
        const auto* shown = static_cast<const QImage*>(device);
        if (shown->depth() != 32 || shown->devicePixelRatio() != 1 || shown->size() != window_->size())
            return nullptr;
        return shown;
    }

    // Renders `area` into picture_. The areas themselves are rendered, in one pass, not
    // the box around them: a colour drag repaints small areas far apart (the wheel's cursor
    // and a swatch, or a whole grid of them), whose box would take in much of the window.
    // The picture has the window's size and is drawn only there; where the store cannot be
    // read it is kept, so a drag allocates nothing.
    void Render(const QRegion& area)
    {
        if (picture_.size() != window_->size())
            picture_ = QImage(window_->size(), QImage::Format_ARGB32_Premultiplied);
        // A translucent window's background leaves what lay there before; an opaque one
        // covers it.
        if (window_->testAttribute(Qt::WA_TranslucentBackground)) {
            for (const QRect& part : area) {
                for (int y = part.top(); y <= part.bottom(); ++y)
                    std::fill_n(reinterpret_cast<QRgb*>(picture_.scanLine(y)) + part.left(), part.width(), 0);
            }
        }
        rendering_ = true;
        window_->render(&picture_, area.boundingRect().topLeft(), area,
                        QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
        rendering_ = false;
    }

    // Where a control's pixels may change when it is shown, hidden, moved or resized:
    // its place before and after, in the window's coordinates.
    QRect ChangedArea(const QWidget* widget, const QEvent* event) const
    {
        const QPoint origin = widget->parentWidget()->mapTo(window_, QPoint());
        const QRect now = widget->geometry().translated(origin);
        QRect before = now;
        if (event->type() == QEvent::Move)
            before.moveTopLeft(static_cast<const QMoveEvent*>(event)->oldPos() + origin);
        if (event->type() == QEvent::Resize && static_cast<const QResizeEvent*>(event)->oldSize().isValid())
            before.setSize(static_cast<const QResizeEvent*>(event)->oldSize());
        return now | before;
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
            painted_ += static_cast<QPaintEvent*>(event)->region().translated(offset);
        } else if (widget == window_) {
            // The window placed or dragged on the screen shows what it showed; the mask is
            // in its own coordinates.
            if (type == QEvent::Move)
                return false;
            // Rendered whole, which takes in every paint so far, such as a control's
            // picture of what lies beneath it, rendered while the window was built and
            // before it had a store to read.
            unpainted_ = window_->rect();
            painted_ = QRegion();
        } else {
            unpainted_ += QRegion(ChangedArea(widget, event)) - Shape();
        }
        // A window is shaped before it first appears, so it never flashes the key colour.
        // Otherwise one look once the loop is idle covers every paint until then.
        if (widget == window_ && type == QEvent::Show)
            Refresh();
        else if (!refresh_.isActive())
            refresh_.start();
        return false;
    }

private:
    // Hands the window its repaints and looks at what they painted right after, in the
    // same pass of the event loop: a live view repaints a dozen times a second, and a pass
    // of the loop of its own for the look costs a poll and a look for X events each time.
    // Installed when the mask is made, so filters installed on the window later still see
    // every repaint first.
    class Repaints : public QObject {
    public:
        explicit Repaints(KeyColourMask* mask) : mask_(mask) {}

    protected:
        bool eventFilter(QObject* window, QEvent* event) override
        {
            if (event->type() != QEvent::UpdateRequest)
                return false;
            window->event(event);
            if (mask_->refresh_.isActive()) {
                mask_->refresh_.stop();
                mask_->Refresh();
            }
            return true;
        }

    private:
        KeyColourMask* mask_;
    };

    QPointer<QWidget> window_;
    Repaints repaints_;
    QTimer refresh_;
    // Painted since the last look; and changed where the mask cut the window away, or
    // before the window was first painted.
    QRegion painted_;
    QRegion unpainted_;
    QImage picture_;
    bool rendering_ = false;
};
}  // namespace

// Built row by row as runs of opaque pixels; a row whose runs equal those of the row
// above only makes that band taller, so a picture with few shapes gives few rectangles.
QRegion OpaqueRegion(const QImage& image)
{
    // The window's backing store and the rendered picture are read in place, which a live
    // view scanning its repaints many times a second would otherwise pay a copy for. An
    // opaque pixel reads alike premultiplied or not, and a fully transparent one is 0.
    const QImage::Format format = image.format();
    const bool in_place = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
        format == QImage::Format_ARGB32_Premultiplied;
    const QImage rgb = in_place ? image : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = rgb.width(), height = rgb.height();
    const auto row_at = [&rgb](int y) { return reinterpret_cast<const QRgb*>(rgb.constScanLine(y)); };
    // A live view's repaint is solid throughout.
    int first_keyed = 0;
    while (first_keyed < height && SeeThroughPixels(row_at(first_keyed), width) == 0)
        ++first_keyed;
    if (first_keyed == height)
        return width > 0 ? QRegion(rgb.rect()) : QRegion();

    // The solid rows above are one band already.
    QList<QRect> rects;
    if (first_keyed > 0)
        rects.append(QRect(0, 0, width, first_keyed));
    qsizetype band_begin = 0;
    QList<QRect> runs;
    for (int y = first_keyed; y < height; ++y) {
        const QRgb* row = row_at(y);
        runs.clear();
        const int keys = SeeThroughPixels(row, width);
        if (keys == 0) {
            runs.append(QRect(0, y, width, 1));
        } else if (keys != width) {
            for (int x = 0; x < width;) {
                if (SeeThrough(row[x])) {
                    ++x;
                    continue;
                }
                const int start = x;
                while (x < width && !SeeThrough(row[x]))
                    ++x;
                runs.append(QRect(start, y, x - start, 1));
            }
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
    if (KeyColourDrawnTransparent()) {
        window->setAttribute(Qt::WA_TranslucentBackground);
        colours.setColor(QPalette::Window, Qt::transparent);
    } else {
        colours.setColor(QPalette::Window, QColor(kTransparencyKey));
        window->setAutoFillBackground(true);
    }
    window->setPalette(colours);
    new KeyColourMask(window);
}
