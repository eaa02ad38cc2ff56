/*
 * Builds a closed entry and, at the same place, a hidden frame that holds a window onto a column
 * of entries and a scroll bar beside it. A click on the closed entry shows the frame and gives it
 * the focus; losing the focus hides it. Bar drags and the wheel both end in ScrollTo, which moves
 * the bar and the column together. Set comes first; after it, Update can be called when str
 * changes.
 */
#include "ui/screens/combobox.h"

#include "ui/colour/drawing.h"
#include "ui/controls/fixed_labels.h"
#include "ui/controls/my_label.h"
#include "ui/controls/picture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>

namespace {
const QColor kListFill(40, 40, 40);
const QColor kBarFill(69, 69, 69);
constexpr int kVisibleEntries = 5;

QPixmap Rounded(int radius, QSize size, const QColor& fill)
{
    return QPixmap::fromImage(PaintLabelA(radius, 0, size.width(), size.height(), fill, fill, fill));
}
}  // namespace

void Ccombobox::Set()
{
    item1.is_main = true;
    item1.parent = parent;
    item1.size = size;
    item1.location = location;
    item1.text_color = Qt::white;
    item1.image = LoadPicture(QStringLiteral("unfold.png"));
    item1.Set();
    for (MyLabel* label : item1.l)
        connect(label, &MyLabel::MouseUp, this, &Ccombobox::OnShowBase);

    base = MakeLabel(parent, location);
    // This is 10 pixels higher than the window, (h + 6) * 5 against (h + 4) * 5, which leaves 5
    // above it and 5 below.
    base->resize(size.width(), (size.height() + 6) * kVisibleEntries);
    base->SetImage(Rounded(4, base->size(), kListFill));
    base->hide();
    connect(base, &MyLabel::LostFocus, this, &Ccombobox::OnHideBase);

    box = MakeLabel(base, {5, 5});
    box->resize(size.width() - 25, (size.height() + 4) * kVisibleEntries);
    box->SetBackColor(kListFill);
    list = MakeLabel(box, {0, 0});
    list->resize(box->width(), 0);

    bar = MakeLabel(base, {box->geometry().right() + 1 + 5, 5});
    bar->resize(10, 0);
    // A named label keeps the focus where it is: a click on the bar leaves the list open.
    bar->setObjectName(QStringLiteral("ManualHide"));

    Update();

    connect(bar, &MyLabel::MouseDown, this, &Ccombobox::OnBarDown);
    connect(bar, &MyLabel::MouseMove, this, &Ccombobox::OnBarMove);
    connect(bar, &MyLabel::MouseUp, this, &Ccombobox::OnBarUp);
    connect(base, &MyLabel::MouseWheel, this, &Ccombobox::OnBarWheel);
}

void Ccombobox::Update()
{
    // The entries go before the widgets left in the list. Handlers bound to the old entries'
    // labels go too, so the owner has to bind its own again after an Update.
    item.clear();
    qDeleteAll(list->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    const int n = static_cast<int>(str.size());
    item1.SetText(n > 0 ? str[0] : QStringLiteral("  "));
    if (n == 0)
        return;
    // Entries lie 5 pixels apart, with no gap after the last. At height 30, five of them need 35 *
    // 5 - 5 = 170, exactly the window's 34 * 5.
    list->resize(list->width(), (size.height() + 5) * n - 5);
    // Ten entries and a window of 170 give a bar of 85. Height 0 means nothing to scroll, and
    // OnBarWheel relies on that.
    bar->resize(bar->width(), n > kVisibleEntries ? box->height() * kVisibleEntries / n : 0);
    if (bar->height() > 0)
        bar->SetImage(Rounded(2, bar->size(), kBarFill));
    for (int i = 0; i < n; ++i) {
        auto entry = std::make_unique<Nitem::Citem>();
        entry->parent = list;
        entry->size = QSize(box->width(), size.height());
        entry->location = QPoint(0, (size.height() + 5) * i);
        entry->text = str[i];
        entry->index = i;
        // Every entry reads as a choice; grey text would look disabled.
        entry->text_color = Qt::white;
        entry->Set();
        item.push_back(std::move(entry));
    }
}

void Ccombobox::OnShowBase(QWidget*, QMouseEvent*)
{
    // Shown before it is given the focus, which a hidden widget does not take at once.
    base->show();
    base->raise();
    base->setFocus(Qt::OtherFocusReason);
}

void Ccombobox::OnHideBase(QWidget*, QFocusEvent*)
{
    base->hide();
}

void Ccombobox::OnBarDown(QWidget*, QMouseEvent* event)
{
    mouse_down = true;
    mouse_location_to_controller = event->position().toPoint();
}

void Ccombobox::OnBarMove(QWidget*, QMouseEvent* event)
{
    // A release that went to a window opened meanwhile never reached the bar.
    if (event->buttons() == Qt::NoButton)
        mouse_down = false;
    if (!mouse_down)
        return;
    // The bar moves during the drag, so the pointer is taken in the frame's coordinates, counted
    // from the window's top.
    const int pointer_y = bar->mapTo(base, event->position().toPoint()).y() - box->y();
    ScrollTo(pointer_y - mouse_location_to_controller.y());
}

void Ccombobox::OnBarUp(QWidget*, QMouseEvent*)
{
    mouse_down = false;
}

void Ccombobox::OnBarWheel(QWidget*, QWheelEvent* event)
{
    if (bar->height() == 0)
        return;
    // One notch of 120 at 3 lines gives 120 * 3 / 120 * 5 = 15 pixels, upwards for a positive
    // delta. Deltas too small for a whole line come to 0.
    const int step = event->angleDelta().y() * QApplication::wheelScrollLines() / 120 * kVisibleEntries;
    if (step == 0)
        return;
    ScrollTo(bar->y() - box->y() - step);
}

void Ccombobox::ScrollTo(int y)
{
    // The inner max keeps clamp's upper limit from falling below its lower one.
    y = std::clamp(y, 0, std::max(0, box->height() - bar->height()));
    bar->move(bar->x(), box->y() + y);
    // Ten entries of height 30 make a column of 345; with the bar at 34 of 170 it moves up 345 *
    // 34 / 170 = 69 pixels.
    list->move(0, -(list->height() * y / box->height()));
    base->update();
}
