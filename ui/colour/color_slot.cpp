/*
 * Builds one palette slot's widgets and menus, then repaints them as its contents change. Set must
 * run first, once parent, location and number are filled in, because Show, ShowPlain and ShowRing
 * use the labels it creates without checking them. A menu choice only emits AddChosen or
 * DeleteChosen; the picture changes when Show is called with the new contents.
 */
#include "ui/colour/color_slot.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include "core/colour/palette_store.h"
#include "ui/colour/drawing.h"
#include "ui/controls/fonts.h"
#include "ui/controls/my_label.h"

namespace {
constexpr int kFrame = 36;
constexpr int kSwatch = 26;

// `text` is the item's English, marked by QT_TRANSLATE_NOOP in this file's context.
QMenu* MakeMenu(MyLabel* owner, const char* text, QAction*& item)
{
    auto* menu = new QMenu(owner);
    menu->setStyleSheet(
        QStringLiteral("QMenu { background: rgb(64, 64, 64); border: none; padding: 2px; }"
                       "QMenu::item { background: rgb(44, 44, 44); color: white; padding: 4px 18px; }"
                       "QMenu::item:selected { background: rgb(53, 53, 53); }"));
    menu->setFont(StudioFont(StudioFace::Normal, 9));
    item = menu->addAction(QCoreApplication::translate("ColorSlot", text));
    owner->setContextMenuPolicy(Qt::CustomContextMenu);
    // The click arrives in the owner's coordinates, while popup needs screen coordinates. With the
    // menu as context, the connection ends when the menu is destroyed.
    QObject::connect(owner, &QWidget::customContextMenuRequested, menu,
                     [owner, menu](const QPoint& at) { menu->popup(owner->mapToGlobal(at)); });
    return menu;
}
}  // namespace

void Ccolor_slot::Set()
{
    const QString name = QString::number(number);
    base = new MyLabel(parent);
    base->setObjectName(name);
    base->setGeometry(location.x(), location.y(), kFrame, kFrame);
    slot = new MyLabel(base);
    slot->setObjectName(name);
    // Centred in the frame: 5 + 26 + 5 = 36.
    slot->setGeometry(5, 5, kSwatch, kSwatch);
    // The shown swatch covers the frame's middle, so a right click there offers Delete; once it is
    // hidden, the same click reaches the frame and offers Add.
    menu_add = MakeMenu(base, QT_TRANSLATE_NOOP("ColorSlot", "Add"), item_add);
    menu_delete = MakeMenu(slot, QT_TRANSLATE_NOOP("ColorSlot", "Delete"), item_delete);
    connect(item_add, &QAction::triggered, this, &Ccolor_slot::AddChosen);
    connect(item_delete, &QAction::triggered, this, &Ccolor_slot::DeleteChosen);
}

void Ccolor_slot::Show(const Sslot& held)
{
    shown = held.empty ? std::nullopt : std::optional<SLedData>(held.color);
    if (held.empty) {
        slot->hide();
        ShowPlain();
        return;
    }
    slot->SetImage(QPixmap::fromImage(PaintCircle(kSwatch, 1, Qt::white, ScreenColour(held.color))));
    slot->show();
}

void Ccolor_slot::ShowPlain()
{
    base->SetImage(QStringLiteral("slot.png"));
}

void Ccolor_slot::ShowRing()
{
    base->SetImage(QPixmap::fromImage(PaintCircle(kFrame, 1, Qt::white, Qt::transparent)));
}
