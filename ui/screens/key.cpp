#include "ui/screens/key.h"

#include <QEvent>

#include "ui/colour/drawing.h"
#include "ui/controls/my_label.h"
#include "ui/screens/selection.h"

namespace Nkey {

namespace {
constexpr int kWidth = 26;
constexpr int kHeight = 25;
const QColor kNormalBorder(104, 104, 104);
const QColor kNormalTop(72, 72, 72);
const QColor kNormalBottom(46, 46, 46);
const QColor kMarkedBorder(111, 188, 255);
const QColor kMarkedFill(55, 162, 255);

// The rotary switch panel alone holds 240 keys: each of the four looks is drawn once.
const QPixmap& Look(bool marked, bool pointer_over)
{
    static const QPixmap looks[2][2] = {
        {QPixmap::fromImage(PaintLabelA(3, 1, kWidth, kHeight, kNormalBorder, kNormalTop, kNormalBottom)),
         QPixmap::fromImage(PaintLabelA(3, 1, kWidth, kHeight, Qt::white, kNormalTop, kNormalBottom))},
        {QPixmap::fromImage(PaintLabelA(3, 1, kWidth, kHeight, kMarkedBorder, kMarkedFill, kMarkedFill)),
         QPixmap::fromImage(PaintLabelA(3, 1, kWidth, kHeight, Qt::white, kMarkedFill, kMarkedFill))},
    };
    return looks[marked][pointer_over];
}
}  // namespace

void Ckey::Set()
{
    base = new MyLabel(parent);
    base->setObjectName(QString::number(index));
    base->setGeometry(location.x(), location.y(), kWidth, kHeight);
    base->SetImage(Look(false, false));
    connect(base, &MyLabel::MouseEnter, this, &Ckey::OnEnter);
    connect(base, &MyLabel::MouseLeave, this, &Ckey::OnLeave);
}

void Ckey::Update()
{
    base->SetImage(Look(selected, false));
}

void Ckey::OnEnter(QWidget*, QEvent*)
{
    selection->keyboard_id = id;
    base->SetImage(Look(selected, true));
}

void Ckey::OnLeave(QWidget*, QEvent*)
{
    Update();
}

}  // namespace Nkey
