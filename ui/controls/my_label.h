#pragma once
// The building block of every screen: text, picture tile, button, swatch, panel
// background and hot area. It draws its own text from the top-left corner and hands
// every mouse, key and focus event to the handlers bound to its signals together
// with itself. A row of labels shares one handler through connections that capture
// each label's number.
#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <functional>
#include <optional>

#include "ui/controls/digit_glyphs.h"

class MyLabel : public QLabel {
    Q_OBJECT
public:
    explicit MyLabel(QWidget* parent = nullptr);

    // Drawn stretched over the whole label, after the back colour. A label that covers
    // its whole rectangle, with a picture without see-through pixels or an opaque back
    // colour, is opaque: Qt paints nothing beneath it, so what lies beneath is neither
    // drawn nor, for a picture from a file, decoded while it stays covered.
    void SetImage(const QPixmap& picture);
    // Shows images/<file>. The file is checked at once but decoded (through
    // LoadPicture) only when the label is first drawn or its Image() is asked for: most
    // labels belong to panels that a start never shows.
    void SetImage(const QString& file);
    // Shows what `paint` paints, which may have see-through pixels, painted as a picture
    // from a file is decoded: when the label is first drawn or its Image() is asked for.
    // `paint` gives the same picture each time it is called.
    void SetImage(std::function<QPixmap()> paint);
    const QPixmap& Image() const;
    // Lets go of a picture the label can make again (decoded from its file, or painted),
    // until it is next drawn or asked for: a closed panel holds none of its pixels.
    void DropImage();

    void SetBackColor(const QColor& colour);
    QColor BackColor() const { return back_colour_; }
    void SetForeColor(const QColor& colour);
    QColor ForeColor() const { return fore_colour_; }

    // With auto-size on, every text or font change sizes the label to its text.
    void SetAutoSize(bool on);
    bool AutoSize() const { return auto_size_; }
    // Hides QLabel::setText so that auto-size follows the text; call it through a
    // MyLabel pointer.
    void setText(const QString& text);

    // What a click in the middle does: the button-down and then the button-up handlers
    // run with a left click at the centre. Enter and Space do this on a label the
    // keyboard reaches (one whose focus policy takes Tab).
    void Press();
    // Whether the label has the focus from the keyboard, and so draws the focus mark; a
    // click that gives it the focus shows none.
    bool ShowsFocusMark() const { return keyboard_focus_ && hasFocus(); }

signals:
    void MouseDown(QWidget* sender, QMouseEvent* event);
    void MouseUp(QWidget* sender, QMouseEvent* event);
    void MouseMove(QWidget* sender, QMouseEvent* event);
    void MouseEnter(QWidget* sender, QEvent* event);
    void MouseLeave(QWidget* sender, QEvent* event);
    void MouseWheel(QWidget* sender, QWheelEvent* event);
    void KeyDown(QWidget* sender, QKeyEvent* event);
    void KeyUp(QWidget* sender, QKeyEvent* event);
    void LostFocus(QWidget* sender, QFocusEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The digits' glyphs when the text is a plain number, else null.
    const DigitGlyphs* NumberGlyphs();
    void FitText();
    void FollowOpacity();

    std::optional<DigitGlyphs> digits_;
    // Whether digits_ was looked up for the current font (it stays empty for a face
    // without its own digits).
    bool digits_looked_up_ = false;
    // Null until the file is decoded or the painting painted (a picture never decodes to
    // null).
    mutable QPixmap image_;
    // Whether image_ (or the file it is decoded from) has no see-through pixel.
    bool picture_opaque_ = false;
    // The file image_ shows, or what paints it; neither for a picture set as such.
    QString image_file_;
    std::function<QPixmap()> paint_;
    QColor back_colour_{Qt::transparent};
    QColor fore_colour_{Qt::white};
    bool auto_size_ = false;
    bool pressed_ = false;
    // Whether the focus last came by the keyboard (or by a handler acting for it).
    bool keyboard_focus_ = false;
};
