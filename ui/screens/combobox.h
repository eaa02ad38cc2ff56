#pragma once
// A drop-down list: the main entry shows the current text and an arrow; a click on it
// opens the list of entries over it, which takes the keyboard focus and hides again
// when it loses it. More than five entries scroll with a bar or the wheel. The owner
// binds the entries' button-up to its own choice handler.
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QStringList>
#include <memory>
#include <vector>

#include "ui/screens/item.h"

class MyLabel;
class QFocusEvent;
class QMouseEvent;
class QWheelEvent;
class QWidget;

class Ccombobox : public QObject {
    Q_OBJECT
public:
    // Set before Set(): where the list goes, the size and place of one entry and of the
    // closed list, and the entry texts.
    QWidget* parent = nullptr;
    QSize size;
    QPoint location;
    QStringList str;
    int id = 0;

    Nitem::Citem item1;
    std::vector<std::unique_ptr<Nitem::Citem>> item;
    // The open list's frame, its visible window, the column of entries and the bar.
    MyLabel* base = nullptr;
    MyLabel* box = nullptr;
    MyLabel* list = nullptr;
    MyLabel* bar = nullptr;
    bool mouse_down = false;
    QPoint mouse_location_to_controller;

    void Set();
    // Rebuilds the entries from str.
    void Update();

    void OnShowBase(QWidget* sender, QMouseEvent* event);
    void OnHideBase(QWidget* sender, QFocusEvent* event);
    void OnBarDown(QWidget* sender, QMouseEvent* event);
    void OnBarMove(QWidget* sender, QMouseEvent* event);
    void OnBarUp(QWidget* sender, QMouseEvent* event);
    void OnBarWheel(QWidget* sender, QWheelEvent* event);

private:
    // Puts the bar y pixels down its way and the entries where that shows them.
    void ScrollTo(int y);
};
