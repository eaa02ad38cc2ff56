/*
 * Lays the keypad keys out on one frame and keeps at most one of them marked. Set() copies the id
 * and the selection into each key, so the id must be set before it; Update() needs the keys it
 * builds.
 */
#include "ui/screens/keyboard.h"

#include "core/screens/side_panel_layout.h"
#include "ui/access/access_events.h"
#include "ui/colour/drawing.h"
#include "ui/controls/my_label.h"

namespace {
constexpr int kWidth = 162;
constexpr int kHeight = 102;

const QPixmap& Frame()
{
    static const QPixmap frame = QPixmap::fromImage(
        PaintLabelA(9, 1, kWidth, kHeight, QColor(71, 71, 71), QColor(28, 28, 28), QColor(28, 28, 28)));
    return frame;
}
}  // namespace

void Ckeyboard::Set()
{
    base = new MyLabel(parent);
    base->setGeometry(location.x(), location.y(), kWidth, kHeight);
    base->SetImage(Frame());
    for (int k = 0; k < kKeypadKeys; ++k) {
        const PanelPoint at = KeyPlace(k);
        key[k].parent = base;
        key[k].location = QPoint(at.x, at.y);
        key[k].index = k;
        key[k].id = id;
        key[k].selection = &selection_;
        key[k].Set();
    }
}

void Ckeyboard::Update(int code, const KeySenders& others)
{
    QAccessible::State selected;
    selected.selected = true;
    // Such a code equals no key's index, so the loop clears every mark.
    const bool none = code < 0 || code >= kKeypadKeys;
    for (Nkey::Ckey& one : key) {
        // Compared before the mark is overwritten, so only changed keys are announced: from code 3
        // to 7, keys 3 and 7.
        if (one.selected != (one.index == code))
            TellStateChanged(one.base, selected);
        one.selected = one.index == code;
        one.ShowSenders(others[one.index], none);
        one.Update();
    }
}
