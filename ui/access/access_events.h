#pragma once
// The events that let a screen reader follow what a screen redraws. Each costs nothing
// while no assistive technology listens (QAccessible::isActive()).
#include <QAccessible>

class QWidget;

// `control`'s value, name or states, as its description reads them, have changed.
void TellValueChanged(QWidget* control);
void TellNameChanged(QWidget* control);
void TellStateChanged(QWidget* control, QAccessible::State changed);

// A status object (role StatusBar or AlertMessage) says something new: its name changed,
// and a shown alert shows again, which readers speak at once.
void TellStatus(QWidget* status);
