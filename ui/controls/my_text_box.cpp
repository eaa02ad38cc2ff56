/*
 * Gives a frameless dark line edit whose mouse, hover, key and focus events reach bound handlers
 * as signals that carry the box itself. Each override pairs QLineEdit's own handling with one
 * emit, and the order of the two decides what a handler finds. On a mouse or key press it runs
 * before the box reacts; in the other events it runs afterwards, when text and cursor are up to
 * date.
 */
#include "ui/controls/my_text_box.h"

#include "ui/controls/fonts.h"

#include <QEnterEvent>
#include <QPalette>

MyTextBox::MyTextBox(QWidget* parent) : QLineEdit(parent)
{
    setFrame(false);
    setMaxLength(20);
    setFont(StudioFont(StudioFace::Normal, 9));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette colours = palette();
    // A palette keeps its colours per group, so all three are set; otherwise the box would change
    // its look when its window loses the focus or it is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Base, QColor(19, 19, 19));
        colours.setColor(group, QPalette::Window, QColor(19, 19, 19));
        colours.setColor(group, QPalette::Text, Qt::white);
    }
    setPalette(colours);
    setAutoFillBackground(true);
    if (parent)
        show();
}

void MyTextBox::mousePressEvent(QMouseEvent* event)
{
    emit MouseDown(this, event);
    QLineEdit::mousePressEvent(event);
}

void MyTextBox::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    emit MouseUp(this, event);
}

void MyTextBox::mouseMoveEvent(QMouseEvent* event)
{
    QLineEdit::mouseMoveEvent(event);
    emit MouseMove(this, event);
}

void MyTextBox::enterEvent(QEnterEvent* event)
{
    QLineEdit::enterEvent(event);
    emit MouseEnter(this, event);
}

void MyTextBox::leaveEvent(QEvent* event)
{
    QLineEdit::leaveEvent(event);
    emit MouseLeave(this, event);
}

void MyTextBox::keyPressEvent(QKeyEvent* event)
{
    // Handlers run first so that one can move the focus on Enter before the box sees it.
    emit KeyDown(this, event);
    QLineEdit::keyPressEvent(event);
}

void MyTextBox::keyReleaseEvent(QKeyEvent* event)
{
    QLineEdit::keyReleaseEvent(event);
    emit KeyUp(this, event);
}

void MyTextBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // The box's own edit menu borrows the keyboard and hands it back: no end of editing.
    if (event->reason() != Qt::PopupFocusReason)
        emit LostFocus(this, event);
}
