#pragma once
// A frameless window of one colour over the whole primary screen, shown: what the
// see-through parts of a window in front of it let through, for tests that read the
// screen back.
#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>
#include <memory>

inline std::unique_ptr<QWidget> ShowScreenBackdrop(const QColor& colour)
{
    auto backdrop = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
    backdrop->setGeometry(QGuiApplication::primaryScreen()->geometry());
    backdrop->setPalette(QPalette(colour));
    backdrop->setAutoFillBackground(true);
    backdrop->show();
    return backdrop;
}
