#pragma once
// Mouse events as the window system delivers them, through the application (so its
// event filters see them too).
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

inline void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
                      Qt::KeyboardModifiers keys = Qt::NoModifier)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, keys);
    QApplication::sendEvent(widget, &event);
}

inline void Press(QWidget* widget, QPoint at)
{
    SendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
}

inline void Release(QWidget* widget, QPoint at)
{
    SendMouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

// A pointer move over `widget`; with the button held it goes to the widget that took the
// press, wherever the pointer is.
inline void Move(QWidget* widget, QPoint at, Qt::MouseButtons held = Qt::LeftButton)
{
    SendMouse(widget, QEvent::MouseMove, at, Qt::NoButton, held);
}

inline void Click(QWidget* widget, QPoint at)
{
    Press(widget, at);
    Release(widget, at);
}

inline void Click(QWidget* widget)
{
    Click(widget, widget->rect().center());
}

// A click in the middle of `widget` with keys such as Shift held.
inline void ClickHolding(QWidget* widget, Qt::KeyboardModifiers keys)
{
    const QPoint at = widget->rect().center();
    SendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, keys);
    SendMouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, keys);
}
