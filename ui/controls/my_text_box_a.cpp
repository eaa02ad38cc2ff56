#include "ui/controls/my_text_box_a.h"

#include "ui/controls/digit_text.h"

#include <QKeyEvent>

MyTextBoxA::MyTextBoxA(QWidget* parent) : MyTextBox(parent)
{}

// Digits need no composing, and a composed text would reach the box without passing the
// key filter, so input methods are told to leave the box to plain key presses.
QVariant MyTextBoxA::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImEnabled)
        return false;
    return MyTextBox::inputMethodQuery(query);
}

void MyTextBoxA::keyPressEvent(QKeyEvent* event)
{
    emit KeyDown(this, event);
    // Control chords are shortcuts (copy, paste, select all); with Alt, or as AltGr
    // (Control+Alt), a key types its character like any other.
    const Qt::KeyboardModifiers held = event->modifiers();
    const bool shortcut = (held & Qt::ControlModifier) && !(held & Qt::AltModifier);
    if (!IsAcceptedKey(event->key(), event->text(), shortcut)) {
        event->accept();
        if (!shortcut && !event->text().isEmpty() && event->text().at(0).isPrint())
            emit Refused(this, event->text());
        return;
    }
    // KeyDown went out above; MyTextBox's handler would send it a second time.
    QLineEdit::keyPressEvent(event);  // NOLINT(bugprone-parent-virtual-call)
}

void MyTextBoxA::keyReleaseEvent(QKeyEvent* event)
{
    const QString normal = NormaliseDigits(text());
    if (normal != text()) {
        setText(normal);
        end(false);
    }
    MyTextBox::keyReleaseEvent(event);
}
