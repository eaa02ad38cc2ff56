/*
 * Draws the LED colour panel from state that others set: the LED mode in the shared selection, the
 * two effect flags and a palette kept by pointer. Set() builds the labels once and places the tabs
 * and the effect selector by their measured text widths. Update() then redraws what depends on the
 * mode. ShowSlot reads through the palette pointer, so ShowPalette must come before it.
 */
#include "ui/screens/led_panel.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <algorithm>

#include "core/image/counts.h"
#include "core/screens/side_panel_layout.h"
#include "ui/access/access_events.h"
#include "ui/colour/drawing.h"
#include "ui/controls/fixed_labels.h"
#include "ui/controls/label_layout.h"
#include "ui/controls/my_label.h"
#include "ui/screens/selection.h"
#include "ui/screens/side_panel_access.h"

namespace Nled_panel {

namespace {
constexpr int kTabTop = 10;
constexpr int kTabLeft = 10;
constexpr int kUnderline = 4;
// The tabs' texts are drawn without side bearings; without a gap the four words run
// into one another. Eight pixels keep "Red" clear of the effect selector at 188.
constexpr int kTabGap = 8;
constexpr int kCaptionTop = 10;
constexpr int kDotTop = 14;
const QColor kDotGrey(73, 73, 73);
const QColor kTabGrey(169, 169, 169);

const char* const kTabs[kLedModes] = {
    QT_TRANSLATE_NOOP("LedPanel", "Light"),
    QT_TRANSLATE_NOOP("LedPanel", "Green"),
    QT_TRANSLATE_NOOP("LedPanel", "Orange"),
    QT_TRANSLATE_NOOP("LedPanel", "Red"),
};
}  // namespace

void Cled_panel::Set()
{
    l[0] = MakeLabel(parent, location);
    l[0]->resize(350, 370);

    // The tabs are laid out at the font of the selected tab, so the selected one fits.
    std::array<int, kLedModes> widths{};
    for (int m = 0; m < kLedModes; ++m) {
        MyLabel* tab = MakeLabel(l[0], {});
        // The name is the LED mode, 0 to 3, which is also the tab's offset from l[1].
        tab->setObjectName(QString::number(m));
        tab->SetAutoSize(true);
        tab->setFont(StudioFont(StudioFace::Medium, 10.5));
        tab->setText(QCoreApplication::translate("LedPanel", kTabs[m]));
        widths[m] = tab->width();
        l[1 + m] = tab;
    }
    const std::array<int, kLedModes> lefts = RowLefts<kLedModes>(kTabLeft, widths, {kTabGap, kTabGap, kTabGap});
    for (int m = 0; m < kLedModes; ++m) {
        l[1 + m]->move(lefts[m], kTabTop);
        // The underline keeps the width measured in the selected font, so it does not change when
        // Update() gives the tab the lighter face.
        MyLabel* underline = MakeLabel(l[0], {lefts[m], kTabTop + l[1 + m]->height()});
        underline->resize(widths[m], kUnderline);
        underline->SetBackColor(Qt::white);
        l[5 + m] = underline;
    }

    // The cursor, entry 11, is a child of the wheel, so its position counts from the wheel's
    // corner. Entries 12, 13 and 15 start at 0 because their places depend on a text width and are
    // set below.
    const FixedLabel fixed[] = {
        {.entry = 9, .at = {22, 55}, .size = {32, 18}, .picture = "switch_on.png"},
        {.entry = 10, .at = {90, 90}, .size = {172, 172}, .picture = "palette.png"},
        {.entry = 11, .parent = 10, .at = {33, 33}, .size = {23, 23}},
        {.entry = 14, .at = {kEffectDotLeft, kDotTop}, .size = {kEffectDotUnselected, kEffectDotUnselected}},
        {.entry = 12, .at = {0, kCaptionTop}, .text = QT_TRANSLATE_NOOP("LedPanel", "Constant"), .points = 9},
        {.entry = 15, .at = {0, kDotTop}, .size = {kEffectDotSelected, kEffectDotSelected}},
        {.entry = 13, .at = {0, kCaptionTop}, .text = QT_TRANSLATE_NOOP("LedPanel", "Blinking"), .points = 9},
    };
    BuildLabels(l, l[0], fixed, "LedPanel");
    ShowLightTip();
    PaintCursor(Qt::blue);
    // Blinking is drawn as selected, in line with is_blink's starting value.
    ShowDot(l[14], false);
    ShowDot(l[15], true);
    // The width of "Constant" in the user's language decides where the rest of the row goes. The
    // first dot already stands at its fixed place.
    const std::array<int, 4> effect = EffectSelectorLefts(l[12]->width());
    l[12]->move(effect[1], kCaptionTop);
    l[15]->move(effect[2], kDotTop);
    l[13]->move(effect[3], kCaptionTop);
    // A dot and its caption share a name, 0 for constant and 1 for blinking, so either one
    // identifies the effect.
    for (int e = 0; e < 2; ++e) {
        l[12 + e]->setObjectName(QString::number(e));
        l[14 + e]->setObjectName(QString::number(e));
    }

    for (int k = 0; k < static_cast<int>(kSlotCount); ++k) {
        const PanelPoint at = PaletteSlotPlace(k);
        color_slot[k].parent = l[0];
        color_slot[k].location = QPoint(at.x, at.y);
        color_slot[k].number = k;
        color_slot[k].Set();
    }

    connect(Cursor(), &MyLabel::MouseDown, this, &Cled_panel::OnCursorDown);
    connect(Cursor(), &MyLabel::MouseUp, this, &Cled_panel::OnCursorUp);
    // A release on the wheel ends a drag as one on the cursor does; otherwise mouse_down would
    // stay set.
    connect(Wheel(), &MyLabel::MouseUp, this, &Cled_panel::OnCursorUp);
    DescribeLedPanel(*this, selection_);
}

void Cled_panel::Update()
{
    // A reference, so the clamped value goes back into the shared selection: 4 becomes 3, -1
    // becomes 0. The mode indexes the labels below and must be in range.
    int& mode = selection_.led_mode;
    mode = std::clamp(mode, 0, kLedModes - 1);
    // All tabs are reset first, so the previous mode need not be known; the current one is dressed
    // afterwards.
    for (int m = 0; m < kLedModes; ++m) {
        l[1 + m]->setFont(StudioFont(StudioFace::Normal, 10.5));
        l[1 + m]->SetForeColor(kTabGrey);
        l[5 + m]->hide();
    }
    const bool effect_shown = mode != 0 && effect_offered;
    for (int e = 12; e <= 15; ++e)
        l[e]->setVisible(effect_shown);
    ShowDot(l[14], !is_blink);
    ShowDot(l[15], is_blink);
    Tab(mode)->setFont(StudioFont(StudioFace::Medium, 10.5));
    Tab(mode)->SetForeColor(Qt::white);
    l[5 + mode]->show();
    // Before ShowPalette there is nothing to read a slot's colour from.
    if (palette_)
        ShowSlot(color_id);
}

void Cled_panel::ShowPalette(const SlotArray& palette)
{
    // Only the address is kept: the palette must outlive its use here, and a later change to it
    // shows once ShowSlot is called.
    palette_ = &palette;
    for (int k = 0; k < static_cast<int>(kSlotCount); ++k)
        ShowSlot(k);
}

void Cled_panel::ShowSlot(int k)
{
    color_slot[k].Show((*palette_)[static_cast<std::size_t>(k)]);
}

void Cled_panel::OnCursorDown(QWidget*, QMouseEvent* event)
{
    // The grab point is kept within the cursor, so that a drag can hold the same point under the
    // pointer.
    mouse_down = true;
    mouse_location_to_controller = event->position().toPoint();
}

void Cled_panel::OnCursorUp(QWidget*, QMouseEvent*)
{
    mouse_down = false;
}

void Cled_panel::ReduceToColourPicker()
{
    for (int e = 1; e <= 8; ++e)
        l[e]->hide();
    for (int e = 12; e <= 15; ++e)
        l[e]->hide();
    // Tabs and effect labels keep the names Set() gave them. Every entry is dereferenced, so Set()
    // must have run.
    for (MyLabel* label : l) {
        if (label->objectName().isEmpty())
            label->setObjectName(QStringLiteral("0"));
    }
}

void Cled_panel::ShowLight(double V)
{
    // A drag on the wheel turns the light on with every move: load the picture only when
    // it changes.
    const bool on = V != 0;
    if (on == light_on_)
        return;
    // Stored before ShowLightTip(), which words the tooltip from it.
    light_on_ = on;
    LightSwitch()->SetImage(on ? QStringLiteral("switch_on.png") : QStringLiteral("switch_off.png"));
    ShowLightTip();
}

void Cled_panel::ShowLightTip()
{
    LightSwitch()->setToolTip(light_on_
                                  ? QCoreApplication::translate("LedPanel", "Light on: click to turn it off")
                                  : QCoreApplication::translate("LedPanel", "Light off: click to turn it on"));
}

void Cled_panel::MoveCursor(WheelCursor at)
{
    Cursor()->move(at.x, at.y);
}

void Cled_panel::PaintCursor(const QColor& colour)
{
    // The picture is 23 across, the size of the cursor's label.
    Cursor()->SetImage(QPixmap::fromImage(PaintCircle(23, 2, Qt::white, colour)));
    // Painted for every new working colour: the wheel's value in words changed.
    TellValueChanged(Wheel());
}

// A selected dot is a white dot in a grey ring drawn at 12 and shown at 16; the dot keeps
// its top-left corner when it changes size.
void Cled_panel::ShowDot(MyLabel* dot, bool selected)
{
    const int size = selected ? kEffectDotSelected : kEffectDotUnselected;
    dot->resize(size, size);
    dot->SetImage(QPixmap::fromImage(selected ? PaintCircle(12, 3, kDotGrey, Qt::white)
                                              : PaintCircle(12, 0, kDotGrey, kDotGrey)));
}

}  // namespace Nled_panel
