#include "ui/controls/my_label.h"

#include "ui/controls/focus_mark.h"
#include "ui/controls/picture.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {
// Multi-line text laid out from the top-left corner, never wrapped.
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs;

bool IsPressKey(const QKeyEvent* event)
{
    const int key = event->key();
    const bool press = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    // Held down, the key would press again and again: a light switch would flicker.
    return press && !event->isAutoRepeat() && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}
}  // namespace

MyLabel::MyLabel(QWidget* parent) : QLabel(parent)
{
    setGeometry(0, 0, 100, 23);
    // Hover moves reach the handlers without a held button, as the wheel cursor needs.
    setMouseTracking(true);
    // The label draws its text itself, as plain text; QLabel then skips guessing at
    // markup each time a live view sets it.
    setTextFormat(Qt::PlainText);
    // A label made after its parent was shown appears like one made before.
    if (parent)
        show();
}

void MyLabel::SetImage(const QPixmap& picture)
{
    image_ = picture;
    image_file_.clear();
    paint_ = nullptr;
    picture_opaque_ = !picture.isNull() && !picture.hasAlphaChannel();
    FollowOpacity();
    update();
}

void MyLabel::SetImage(const QString& file)
{
    // Buttons set their picture on every hover and report, mostly to the one they show.
    if (file == image_file_)
        return;
    picture_opaque_ = CheckPicture(file);
    image_ = QPixmap();
    image_file_ = file;
    paint_ = nullptr;
    FollowOpacity();
    update();
}

void MyLabel::SetImage(std::function<QPixmap()> paint)
{
    picture_opaque_ = false;
    image_ = QPixmap();
    image_file_.clear();
    paint_ = std::move(paint);
    FollowOpacity();
    update();
}

const QPixmap& MyLabel::Image() const
{
    if (image_.isNull() && !image_file_.isEmpty())
        image_ = LoadPicture(image_file_);
    else if (image_.isNull() && paint_)
        image_ = paint_();
    return image_;
}

void MyLabel::DropImage()
{
    if (!image_file_.isEmpty() || paint_)
        image_ = QPixmap();
}

void MyLabel::SetBackColor(const QColor& colour)
{
    back_colour_ = colour;
    FollowOpacity();
    update();
}

void MyLabel::FollowOpacity()
{
    setAttribute(Qt::WA_OpaquePaintEvent, picture_opaque_ || back_colour_.alpha() == 255);
}

void MyLabel::SetForeColor(const QColor& colour)
{
    fore_colour_ = colour;
    update();
}

void MyLabel::SetAutoSize(bool on)
{
    auto_size_ = on;
    FitText();
}

void MyLabel::setText(const QString& text)
{
    // A live view sets its texts on every report, mostly to what they already show.
    if (text == this->text())
        return;
    QLabel::setText(text);
    FitText();
}

const DigitGlyphs* MyLabel::NumberGlyphs()
{
    if (!DigitGlyphs::PlainNumber(text()))
        return nullptr;
    if (!digits_looked_up_) {
        digits_looked_up_ = true;
        digits_ = DigitGlyphs::Of(font());
    }
    return digits_ ? &*digits_ : nullptr;
}

void MyLabel::FitText()
{
    if (!auto_size_)
        return;
    // No text takes no room, and needs no font loaded to tell.
    QSizeF size(0, 0);
    if (const DigitGlyphs* digits = NumberGlyphs())
        size = digits->Size(text());
    else if (!text().isEmpty())
        size = QFontMetricsF(font()).boundingRect(QRectF(0, 0, 1e6, 1e6), kTextFlags, text()).size();
    resize(static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height())));
}

void MyLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (back_colour_.alpha() != 0)
        painter.fillRect(rect(), back_colour_);
    if (const QPixmap& image = Image(); !image.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), image);
    }
    if (!text().isEmpty()) {
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(font());
        painter.setPen(fore_colour_);
        // The alignment setting is ignored on purpose: screens place their texts by the
        // top-left corner of the label.
        if (const DigitGlyphs* digits = NumberGlyphs()) {
            painter.drawGlyphRun(QPointF(), digits->Run(text()));
        } else {
            painter.drawText(QRectF(rect()), kTextFlags, text());
        }
    }
}

void MyLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        digits_.reset();
        digits_looked_up_ = false;
        FitText();
    }
    QLabel::changeEvent(event);
}

// Mouse events are always accepted: a press on a label belongs to that label and never
// reaches the label underneath, so a child never drags or clicks its parent.
void MyLabel::mousePressEvent(QMouseEvent* event)
{
    if (keyboard_focus_) {
        keyboard_focus_ = false;
        HideFocusMark(this);
    }
    pressed_ = true;
    event->accept();
    emit MouseDown(this, event);
}

void MyLabel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const bool click = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = event->buttons() != Qt::NoButton && pressed_;
    // Focus first, so that a button-up handler that moves the focus has the last word.
    // Named labels (elements of a row) leave the focus alone: an open panel that closes
    // on focus loss stays open while its own elements are clicked.
    if (click && objectName().isEmpty())
        setFocus(Qt::MouseFocusReason);
    emit MouseUp(this, event);
}

void MyLabel::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    emit MouseMove(this, event);
}

void MyLabel::enterEvent(QEnterEvent* event)
{
    emit MouseEnter(this, event);
}

void MyLabel::leaveEvent(QEvent* event)
{
    emit MouseLeave(this, event);
}

void MyLabel::wheelEvent(QWheelEvent* event)
{
    // An unbound label passes the wheel on to its parent, so a handler on a list's base
    // also hears turns made over the list's rows.
    if (!isSignalConnected(QMetaMethod::fromSignal(&MyLabel::MouseWheel))) {
        event->ignore();
        return;
    }
    event->accept();
    emit MouseWheel(this, event);
}

void MyLabel::keyPressEvent(QKeyEvent* event)
{
    emit KeyDown(this, event);
    // A key the label has no use for goes on to its parents, as with any widget.
    if (!IsPressKey(event) || !(focusPolicy() & Qt::TabFocus)) {
        event->ignore();
        return;
    }
    const QPointer<MyLabel> pressed(this);
    Press();
    // Handlers park the focus on a panel's ground to close an open list; a keyboard user
    // would be left nowhere, so the focus comes back to what was pressed.
    const QWidget* now = QApplication::focusWidget();
    if (pressed && pressed->isVisible() && (!now || !(now->focusPolicy() & Qt::TabFocus)))
        pressed->setFocus(Qt::TabFocusReason);
}

void MyLabel::Press()
{
    const QPoint centre = rect().center();
    QMouseEvent down(QEvent::MouseButtonPress, centre, mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    emit MouseDown(this, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, centre, mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    emit MouseUp(this, &up);
}

void MyLabel::keyReleaseEvent(QKeyEvent* event)
{
    emit KeyUp(this, event);
}

void MyLabel::focusInEvent(QFocusEvent* event)
{
    QLabel::focusInEvent(event);
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        keyboard_focus_ = true;
        break;
    case Qt::MouseFocusReason:
        keyboard_focus_ = false;
        break;
    // Back from a menu or another window, or moved by a handler, the focus shows as it
    // did before.
    default:
        break;
    }
    if (keyboard_focus_)
        ShowFocusMark(this);
    else
        HideFocusMark(this);
}

void MyLabel::focusOutEvent(QFocusEvent* event)
{
    QLabel::focusOutEvent(event);
    HideFocusMark(this);
    // A context menu borrows the keyboard only while it is open and then hands it back;
    // a panel that closes on focus loss must stay open under its own slot's menu.
    if (event->reason() != Qt::PopupFocusReason)
        emit LostFocus(this, event);
}
