#pragma once
// One palette slot on screen: a 36 x 36 frame named with the slot's number and, inside
// it, the slot's colour as a 26 x 26 swatch (hidden while the slot is empty). The frame
// offers "Add" on its context menu, the swatch "Delete". The main window's palette
// handlers are bound to the frame, the swatch and both menu items, and tell the slot
// what it holds.
#include <QObject>
#include <QPoint>
#include <optional>

#include "core/image/flash.h"

class MyLabel;
class QAction;
class QMenu;
class QWidget;
struct Sslot;

class Ccolor_slot : public QObject {
    Q_OBJECT
public:
    // Set before Set(): the colour panel's base, the slot's place in it and its number,
    // which names its frame and swatch.
    QWidget* parent = nullptr;
    QPoint location;
    int number = 0;

    MyLabel* base = nullptr;
    MyLabel* slot = nullptr;
    QMenu* menu_add = nullptr;
    QAction* item_add = nullptr;
    QMenu* menu_delete = nullptr;
    QAction* item_delete = nullptr;

    // Builds the slot; it shows nothing until it is told what it holds.
    void Set();
    // Shows what the slot holds. An empty slot hides its swatch and shows the plain
    // frame; a slot with a colour shows its swatch and keeps the frame's picture.
    void Show(const Sslot& held);
    // The colour shown; none while the slot is empty.
    std::optional<SLedData> shown;

    // The frame's two looks: the plain one, and the ring of the slot last acted on.
    void ShowPlain();
    void ShowRing();

signals:
    // A choice of "Add" or "Delete" on the slot's menus.
    void AddChosen();
    void DeleteChosen();
};
