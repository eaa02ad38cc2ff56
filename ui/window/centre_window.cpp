/*
 * Centres the window by its size at the call; with neither parent nor screen it stays put.
 */
#include "ui/window/centre_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void CentreWindow(QWidget* window)
{
    QRect placed(QPoint(), window->size());
    if (const QWidget* parent = window->parentWidget()) {
        // The parent may be a nested control, whose own geometry is not in screen coordinates.
        placed.moveCenter(parent->window()->geometry().center());
    } else {
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen)
            return;
        placed.moveCenter(screen->availableGeometry().center());
    }
    window->move(placed.topLeft());
}
