#include "ui/controls/focus_mark.h"

#include <QPainter>
#include <QPen>
#include <QRect>

namespace {
constexpr qreal kOutline = 2;
constexpr qreal kRadius = 4;
const QColor kInnerShade(0, 0, 0, 170);
}  // namespace

void DrawFocusMark(QPainter& painter, const QRect& area)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // Each pen is centred on its line: half its width in from the edge keeps the whole
    // line inside the control, which draws nothing beyond its own rectangle.
    const QRectF outer = QRectF(area).adjusted(kOutline / 2, kOutline / 2, -kOutline / 2, -kOutline / 2);
    painter.setPen(QPen(kFocusAccent, kOutline));
    painter.drawRoundedRect(outer, kRadius, kRadius);
    const QRectF inner = outer.adjusted(kOutline * 0.75, kOutline * 0.75, -kOutline * 0.75, -kOutline * 0.75);
    painter.setPen(QPen(kInnerShade, 1));
    painter.drawRoundedRect(inner, kRadius - 1, kRadius - 1);
    painter.restore();
}
