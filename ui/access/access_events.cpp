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
    // A value in words alone (a key, a colour) reaches AT-SPI as the description.
    QAccessibleEvent event(control, QAccessible::DescriptionChanged);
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
    // Qt 6.4 has no announcement: an alert that shows again is what readers speak, as
    // a live region's change.
    if (described && described->role == QAccessible::AlertMessage && status->isVisible()) {
        QAccessibleEvent shown(status, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}
