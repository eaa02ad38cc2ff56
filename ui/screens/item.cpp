/*
 * Draws a list entry as a background label carrying a text and a picture, and recolours it as the
 * pointer comes and goes. Set() builds the labels from the public fields; changing a field
 * afterwards does not redraw the entry, so a new text has to go through SetText().
 */
#include "ui/screens/item.h"

#include "ui/colour/drawing.h"
#include "ui/controls/fixed_labels.h"
#include "ui/controls/fonts.h"
#include "ui/controls/my_label.h"

#include <QEvent>

namespace Nitem {

namespace {
const QColor kFill(40, 40, 40);
const QColor kHoverFill(53, 53, 53);
}  // namespace

void Citem::Set()
{
    const QString name = QString::number(index);
    l[0] = MakeLabel(parent, location);
    l[0]->resize(size);
    Fill(kFill);
    l[1] = MakeLabel(l[0], {10, 0});
    l[1]->SetAutoSize(true);
    l[1]->setFont(StudioFont(StudioFace::Medium, 9));
    l[1]->SetForeColor(text_color);
    SetText(text);
    // Centres the 20-pixel picture: in an entry 40 high, top is 10 and the picture ends 10 pixels
    // before the right edge.
    const int top = size.height() / 2 - 10;
    // Its right margin equals its top margin.
    l[2] = MakeLabel(l[0], {size.width() - 20 - top, top});
    l[2]->resize(20, 20);
    l[2]->SetImage(image);
    for (MyLabel* label : l) {
        label->setObjectName(name);
        connect(label, &MyLabel::MouseEnter, this, &Citem::OnEnter);
        connect(label, &MyLabel::MouseLeave, this, &Citem::OnLeave);
    }
}

void Citem::SetText(const QString& shown)
{
    l[1]->setText(shown);
    l[1]->move(10, size.height() / 2 - l[1]->height() / 2);
}

void Citem::Fill(const QColor& colour)
{
    l[0]->SetImage(QPixmap::fromImage(PaintLabelA(4, 0, size.width(), size.height(), colour, colour, colour)));
}

void Citem::OnEnter(QWidget*, QEvent*)
{
    Fill(kHoverFill);
    l[1]->SetForeColor(Qt::white);
}

void Citem::OnLeave(QWidget*, QEvent*)
{
    Fill(kFill);
    // The main entry keeps the white text of the hover; the others return to text_color.
    l[1]->SetForeColor(is_main ? QColor(Qt::white) : text_color);
}

}  // namespace Nitem
