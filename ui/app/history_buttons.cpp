/*
 * Paints the undo and redo arrows and shows them on two labels. Show is the way in from the
 * history: it sets each label's enabled state and tooltip from the step it is given, then
 * repaints. Pointer events come in through the connections made by Bind, which repaint on enter
 * and leave and emit the chosen signal on release. Both paths read the enabled state kept in the
 * labels, and no step is played here.
 */
#include "ui/app/history_buttons.h"

#include "core/edit/edit_history.h"
#include "ui/app/gesture_steps.h"
#include "ui/controls/my_label.h"
#include "ui/screens/element_names.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kGlyph(200, 200, 200);
const QColor kGlyphHovered(255, 255, 255);
const QColor kGlyphIdle(80, 80, 80);
const QColor kHoverFill(255, 255, 255, 28);

// A curved arrow, pointing left for undo and right for redo, centred on the button.
QPixmap PaintHistoryArrow(bool redo, const QColor& glyph, const QColor& fill)
{
    // The pixmap has two pixels per button unit, 90 x 48 for 45 x 24. The ratio is set before the
    // painter begins, so the drawing below keeps to button units.
    const qreal ratio = 2.0;
    QPixmap picture(QSize(CHistoryButtons::kWidth, CHistoryButtons::kHeight) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    if (fill.alpha() > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(4, 0, CHistoryButtons::kWidth - 8, CHistoryButtons::kHeight), 4, 4);
    }
    // With the origin in the middle, the flip for redo mirrors the arrow in place: the head's tip
    // at x = -8 lands at 14.5 for undo and at 30.5 for redo.
    painter.translate(CHistoryButtons::kWidth / 2.0, CHistoryButtons::kHeight / 2.0);
    if (redo)
        painter.scale(-1, 1);
    // The stem bends from the arrow head over the top and down on the right.
    QPainterPath stem;
    stem.moveTo(-5, -2);
    stem.lineTo(2, -2);
    stem.cubicTo(7, -2, 7, 6, 2, 6);
    stem.lineTo(-1, 6);
    painter.setPen(QPen(glyph, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(stem);
    QPainterPath head;
    // The stem starts at x = -5, inside the head, so the two join without a gap.
    head.moveTo(-8, -2);
    head.lineTo(-3.5, -6.5);
    head.lineTo(-3.5, 2.5);
    head.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(glyph);
    painter.drawPath(head);
    return picture;
}

// The keys as the keyboard's caps name them, "Ctrl+Z".
QString KeysText(QKeyCombination keys)
{
    return QKeySequence(keys).toString(QKeySequence::NativeText);
}

// "Undo: button 3, Green colour (Ctrl+Z)", or "Nothing to undo" without a step.
QString UndoTip(const EditStep* step)
{
    if (!step)
        return QCoreApplication::translate("HistoryButtons", "Nothing to undo");
    // One arg call fills both markers in a single pass, so a "%2" within a step's name stays as it
    // is.
    return QCoreApplication::translate("HistoryButtons", "Undo: %1 (%2)")
        .arg(StepName(*step), KeysText(kUndoKeys));
}

QString RedoTip(const EditStep* step)
{
    if (!step)
        return QCoreApplication::translate("HistoryButtons", "Nothing to redo");
    return QCoreApplication::translate("HistoryButtons", "Redo: %1 (%2)")
        .arg(StepName(*step), KeysText(kRedoKeys[0]));
}

}  // namespace

CHistoryButtons::CHistoryButtons(QWidget* parent, int left, int top)
{
    undo = new MyLabel(parent);
    undo->setObjectName(QStringLiteral("undo"));
    undo->setGeometry(left, top, kWidth, kHeight);
    redo = new MyLabel(parent);
    redo->setObjectName(QStringLiteral("redo"));
    redo->setGeometry(left + kWidth, top, kWidth, kHeight);
    Bind(undo, &CHistoryButtons::UndoChosen);
    Bind(redo, &CHistoryButtons::RedoChosen);
    Show(nullptr, nullptr);
}

void CHistoryButtons::Bind(MyLabel* button, void (CHistoryButtons::*chosen)())
{
    connect(button, &MyLabel::MouseEnter, this, [this, button] { Paint(button, true); });
    connect(button, &MyLabel::MouseLeave, this, [this, button] { Paint(button, false); });
    // The state is checked at the release: a button disabled since the press emits nothing.
    connect(button, &MyLabel::MouseUp, this, [this, button, chosen] {
        if (button->isEnabled())
            emit(this->*chosen)();
    });
}

// Disabled wins over hovered, so entering a greyed button does not light it up.
void CHistoryButtons::Paint(MyLabel* button, bool hovered)
{
    const bool redo_button = button == redo;
    if (!button->isEnabled())
        button->SetImage(PaintHistoryArrow(redo_button, kGlyphIdle, Qt::transparent));
    else if (hovered)
        button->SetImage(PaintHistoryArrow(redo_button, kGlyphHovered, kHoverFill));
    else
        button->SetImage(PaintHistoryArrow(redo_button, kGlyph, Qt::transparent));
}

void CHistoryButtons::Show(const EditStep* next_undo, const EditStep* next_redo)
{
    undo->setEnabled(next_undo != nullptr);
    redo->setEnabled(next_redo != nullptr);
    undo->setToolTip(UndoTip(next_undo));
    redo->setToolTip(RedoTip(next_redo));
    // After a click the pointer still rests on the button and no new enter arrives, so the hover
    // look is taken from underMouse().
    Paint(undo, undo->isEnabled() && undo->underMouse());
    Paint(redo, redo->isEnabled() && redo->underMouse());
}
