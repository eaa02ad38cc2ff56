#include "ui/screens/haltech_panel.h"

#include "core/screens/key_senders.h"
#include "ui/access/access_events.h"
#include "ui/colour/drawing.h"
#include "ui/controls/fixed_labels.h"
#include "ui/controls/fonts.h"
#include "ui/controls/label_layout.h"
#include "ui/controls/my_label.h"

#include <QColor>
#include <QCoreApplication>
#include <QPainter>
#include <array>

namespace {
constexpr QSize kPanelSize(382, 267);
constexpr QSize kKeySize(61, 52);
constexpr QSize kLampSize(15, 8);
// Key tiles 71 pixels apart across, rows 86 pixels apart; each key's lamps in a row 18
// pixels above its tile, 21 pixels apart.
constexpr QPoint kFirstKey(19, 33);
constexpr QPoint kKeyStep(71, 86);
constexpr QPoint kFirstLamp(21, 15);
constexpr int kLampStep = 21;
constexpr int kLampsPerKey = 3;

const QColor kLampColours[kLampsPerKey] = {QColor(0, 128, 0), QColor(255, 165, 0), QColor(255, 0, 0)};

const QColor kGround(28, 28, 28);

// The key's number sits in the tile's top-left corner, clear of the middle where a
// pressed key shows its colour. The panel's ground fills the rounded corners: an opaque
// tile (as a lamp, always filled with its colour or black) repaints alone when its key
// changes, without the panel and the window beneath.
QPixmap Tile(const QColor& border, const QColor& top, const QColor& bottom, int code, const QColor& number)
{
    QPixmap tile(kKeySize);
    tile.fill(kGround);
    QPainter painter(&tile);
    painter.drawImage(QPoint(), PaintLabelA(3, 1, kKeySize.width(), kKeySize.height(), border, top, bottom));
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(StudioFont(StudioFace::Normal, 8));
    painter.setPen(number);
    painter.drawText(QRect(QPoint(6, 3), kKeySize - QSize(12, 6)), Qt::AlignLeft | Qt::AlignTop,
                     QString::number(KeyNumber(code)));
    return tile;
}
}  // namespace

void CHaltech_Panel::Set()
{
    base = MakeLabel(parent, location);
    base->resize(kPanelSize);
    base->SetImage(QPixmap::fromImage(
        PaintLabelA(9, 1, kPanelSize.width(), kPanelSize.height(), QColor(71, 71, 71), kGround, kGround)));
    for (int j = 0; j < kKeypadKeys; ++j) {
        pressed_[j] = Tile(QColor(111, 188, 255), QColor(55, 162, 255), QColor(55, 162, 255), j, Qt::white);
        released_[j] =
            Tile(QColor(105, 105, 105), QColor(73, 73, 73), QColor(46, 46, 46), j, QColor(170, 170, 170));
    }

    for (int j = 0; j < kKeypadKeys; ++j) {
        key[j] = MakeLabel(base, GridPosition(kFirstKey, kKeyStep, kKeysPerRow, j));
        key[j]->resize(kKeySize);
        key[j]->setToolTip(
            QCoreApplication::translate("HaltechPanel", "Key %1: blue while pressed").arg(KeyNumber(j)));
        const QPoint lamps = GridPosition(kFirstLamp, kKeyStep, kKeysPerRow, j);
        for (int c = 0; c < kLampsPerKey; ++c) {
            MyLabel*& lamp = led[kLampsPerKey * j + c];
            lamp = MakeLabel(base, lamps + QPoint(kLampStep * c, 0));
            lamp->resize(kLampSize);
        }
    }
    // An idle hub reports nothing but zeros, which is no change to redraw on: the monitor
    // starts as the released, unlit keypad.
    Update(std::array<std::int32_t, kKeypadKeys>{}, std::array<std::int32_t, kLampEntries>{});
    base->raise();
}

void CHaltech_Panel::Update(std::span<const std::int32_t, kKeypadKeys> key_buffer,
                            std::span<const std::int32_t, kLampEntries> led_buffer)
{
    // A label repaints only where its look changes: a key pressed alone repaints its tile.
    // A key whose tile or lamps change is read again by a screen reader following it.
    bool changed[kKeypadKeys] = {};
    for (int j = 0; j < kKeypadKeys; ++j) {
        const QPixmap& tile = key_buffer[j] != 0 ? pressed_[j] : released_[j];
        if (key[j]->Image().cacheKey() != tile.cacheKey()) {
            key[j]->SetImage(tile);
            changed[j] = true;
        }
    }
    for (std::size_t i = 0; i < kLampEntries; ++i) {
        const QColor colour = led_buffer[i] != 0 ? kLampColours[i % kLampsPerKey] : QColor(Qt::black);
        if (led[i]->BackColor() != colour) {
            led[i]->SetBackColor(colour);
            changed[i / kLampsPerKey] = true;
        }
    }
    if (!QAccessible::isActive())
        return;
    QAccessible::State pressed;
    pressed.pressed = true;
    for (int j = 0; j < kKeypadKeys; ++j) {
        if (changed[j]) {
            TellNameChanged(key[j]);
            TellStateChanged(key[j], pressed);
        }
    }
}
