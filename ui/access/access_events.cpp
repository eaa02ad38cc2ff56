#include "ui/access/access_events.h"

#include <QAccessibleValueChangeEvent>
#include <QWidget>

#include "ui/access/access_description.h"

void TellValueChanged(QWidget* control)
{
    if (!QAccessible::isActive())
        return;
    const AccessDescription* described = DescriptionOf(control);
    if (described && described->current) {
        QAccessibleValueChangeEvent event(control, described->current());
        QAccessible::updateAccessibility(&event);
        return;
    }
    // A value in words alone (a key, a colour) changes as text.
    QAccessibleEvent event(control, QAccessible::ValueChanged);
    QAccessible::updateAccessibility(&event);
}

void TellNameChanged(QWidget* control)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void TellStateChanged(QWidget* control, QAccessible::State changed)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleStateChangeEvent event(control, changed);
    QAccessible::updateAccessibility(&event);
}

void TellStatus(QWidget* status)
{
    if (!QAccessible::isActive())
        return;
    TellNameChanged(status);
    const AccessDescription* described = DescriptionOf(status);
    if (described && described->role == QAccessible::AlertMessage) {
        QAccessibleEvent alert(status, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}
