/*
 * Announces each key press through KeyDown, drops the keys IsAcceptedKey refuses, and normalises
 * the digits of the whole text on key release.
 */
#include "controls/my_text_box_a.h"

#include "controls/digit_text.h"

#include <QKeyEvent>

MyTextBoxA::MyTextBoxA(QWidget* parent)
    : MyTextBox(parent)
{
}

void MyTextBoxA::keyPressEvent(QKeyEvent* event)
{
    emit KeyDown(this, event);
    if (!IsAcceptedKey(event->key(), event->text(), event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void MyTextBoxA::keyReleaseEvent(QKeyEvent* event)
{
    const QString normal = NormaliseDigits(text());
    // setText clears the undo history, so unchanged text is left alone.
    if (normal != text()) {
        setText(normal);
        end(false);
    }
    MyTextBox::keyReleaseEvent(event);
}
