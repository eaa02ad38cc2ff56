/*
 * Builds the home screen as labels on `parent`, shows or hides a full-size introduction over it,
 * and lets the user minimise, close or drag the borderless window. Set() must run once after
 * `parent` is assigned and before any other method, since they all work on the labels it stores in
 * `l`. Mouse signals from those labels drive the handlers, which act on the window that holds
 * `parent`. The drag handlers share one pressed flag and one press position.
 */
#include "app/home_panel.h"

#include "controls/fonts.h"
#include "controls/my_label.h"

#include <QMouseEvent>
#include <QWidget>
#include <iterator>

namespace {
const QColor kVersionGrey(134, 134, 134);
const QColor kDisclaimerGrey(153, 153, 153);
const QColor kRefusedAmber(255, 190, 0);

// Whether `widget` lies above every one of its siblings except `above`, in that order.
bool OnTopBelow(const QWidget* widget, std::initializer_list<const QWidget*> above)
{
    // Qt keeps child widgets in stacking order, the topmost last, so the list is compared from its
    // end. For {l[1], l[2]} it must end with `widget`, l[1], l[2].
    const QObjectList& siblings = widget->parentWidget()->children();
    qsizetype at = siblings.size() - 1;
    for (auto it = std::rbegin(above); it != std::rend(above); ++it, --at) {
        if (at < 0 || siblings[at] != *it)
            return false;
    }
    return at >= 0 && siblings[at] == widget;
}
}  // namespace

MyLabel* Chome_panel::MakeLabel(QWidget* on, int x, int y)
{
    auto* label = new MyLabel(on);
    label->move(x, y);
    return label;
}

// OnMouseMove adds up the press position and the control's pos(), so a control must be `parent`
// itself or a direct child of it.
void Chome_panel::MakeDraggable(MyLabel* control)
{
    connect(control, &MyLabel::MouseDown, this, &Chome_panel::OnMouseDown);
    connect(control, &MyLabel::MouseMove, this, &Chome_panel::OnMouseMove);
    connect(control, &MyLabel::MouseUp, this, &Chome_panel::OnMouseUp);
}

void Chome_panel::Set()
{
    l[1] = MakeLabel(parent, 1090, 10);
    l[1]->resize(45, 28);
    l[1]->SetImage(QStringLiteral("min_normal.png"));
    l[2] = MakeLabel(parent, 1145, 10);
    l[2]->resize(45, 28);
    l[2]->SetImage(QStringLiteral("close_normal.png"));
    l[3] = MakeLabel(parent, 30, 194);
    l[3]->resize(762, 399);
    l[3]->SetImage(QStringLiteral("vantor.png"));

    l[4] = MakeLabel(parent, 205, 20);
    l[4]->SetAutoSize(true);
    l[4]->setFont(StudioFont(StudioFace::Medium, 12));
    l[4]->setText(QStringLiteral("Vantor"));
    l[5] = MakeLabel(parent, 300, 20);
    l[5]->SetAutoSize(true);
    l[5]->setFont(StudioFont(StudioFace::Normal, 12));
    l[5]->SetForeColor(kVersionGrey);
    l[5]->setText(QStringLiteral("V1"));

    // right() is the last pixel inside a rectangle, so + 1 gives the first one past it. The
    // version text has to be set before its edge is read here.
    l[6] = MakeLabel(parent, l[5]->geometry().right() + 1, 20);
    l[6]->resize(32, 32);
    l[6]->SetImage(QStringLiteral("warnning_icon.png"));
    const int disclaimer_left = l[6]->geometry().right() + 1;
    l[7] = MakeLabel(parent, disclaimer_left, 25);
    l[7]->SetAutoSize(true);
    l[7]->setFont(StudioFont(StudioFace::Normal, 8));
    l[7]->SetForeColor(kDisclaimerGrey);
    l[8] = MakeLabel(parent, disclaimer_left, 45);
    l[8]->SetAutoSize(true);
    l[8]->setFont(StudioFont(StudioFace::Normal, 8));

    // Created after the labels above, so it would cover the minimise and close buttons;
    // ShowIntroduction raises those two again.
    l[9] = MakeLabel(parent, 1, 1);
    l[9]->resize(1210, 700);
    l[9]->SetImage(QStringLiteral("disconnected.png"));
    // The texts are children of l[9]: they show and hide with it, and their positions count from
    // its corner, so (905, 565) is (906, 566) on `parent`.
    l[10] = MakeLabel(l[9], 905, 565);
    l[10]->SetAutoSize(true);
    l[10]->setFont(StudioFont(StudioFace::Medium, 16));
    l[11] = MakeLabel(l[9], 905, 605);
    l[11]->SetAutoSize(true);
    l[11]->setFont(StudioFont(StudioFace::Medium, 16));
    // Left of the cable, clear of the picture's drawing.
    l[12] = MakeLabel(l[9], 60, 650);
    l[12]->SetAutoSize(true);
    l[12]->setFont(StudioFont(StudioFace::Normal, 10));
    l[12]->SetForeColor(kRefusedAmber);
    // Hidden explicitly, so showing l[9] does not bring it up; only ShowRefused does.
    l[12]->hide();

    // The cast gives null when `parent` is not a MyLabel; dragging then works from the labels
    // below only.
    auto* base = qobject_cast<MyLabel*>(parent);
    if (base)
        MakeDraggable(base);
    for (int i : {9, 4, 5, 6, 7, 8})
        MakeDraggable(l[i]);

    connect(l[1], &MyLabel::MouseEnter, this, &Chome_panel::OnMinEnter);
    connect(l[1], &MyLabel::MouseLeave, this, &Chome_panel::OnMinLeave);
    connect(l[1], &MyLabel::MouseDown, this, &Chome_panel::OnMinPressed);
    // The window is minimised or closed on release; the press only changes the picture.
    connect(l[1], &MyLabel::MouseUp, this, &Chome_panel::OnMin);
    connect(l[2], &MyLabel::MouseEnter, this, &Chome_panel::OnCloseEnter);
    connect(l[2], &MyLabel::MouseLeave, this, &Chome_panel::OnCloseLeave);
    connect(l[2], &MyLabel::MouseDown, this, &Chome_panel::OnClosePressed);
    connect(l[2], &MyLabel::MouseUp, this, &Chome_panel::OnClose);

    // Chinese first, then English, which is what shows. Laid out once: a later version
    // text does not move the icon or the disclaimer.
    l[7]->setText(QStringLiteral("如需设置请联系您的ECU电脑技师，由专业人士操作，因非专业操作造成的设备损害概不负责"));
    l[8]->setText(QStringLiteral("（此设备仅用于赛车）"));
    l[10]->setText(QStringLiteral("将您的设备成功连接至PC"));
    l[11]->setText(QStringLiteral("将进入设置"));
    l[12]->setText(QStringLiteral("已找到设备，但无法打开：请按 README 安装 udev 规则"));
    l[7]->setText(QStringLiteral("Disclaimer: This software can modify and control critical Eu.engine and transmission "
                                 "functions and as such it is intended to be used by a professional. "));
    l[8]->setText(QStringLiteral("Anydamage caused by improper use of the software is not covered by any warranty.We "
                                 "recommend you contact your EcU tuner for complete setup."));
    l[10]->setText(QStringLiteral("Connecting your Kelvor"));
    l[11]->setText(QStringLiteral("button hub to your PC\nLoading..."));
    l[12]->setText(QStringLiteral("The hub was found but could not be opened (permission denied). Install the udev "
                                  "rule from the README: \"Access to the hub as a normal user\"."));

    l[9]->hide();
}

void Chome_panel::ShowIntroduction()
{
    // Runs on every progress report while no hub is open: restacking repaints the whole
    // window, so it happens only when something else came to the front meanwhile.
    if (!l[9]->isHidden() && OnTopBelow(l[9], {l[1], l[2]}))
        return;
    // This order leaves l[9], l[1], l[2] on top, exactly what the check above looks for, so the
    // next call returns early.
    l[9]->show();
    l[9]->raise();
    l[1]->raise();
    l[2]->raise();
}

void Chome_panel::HideIntroduction()
{
    if (l[9]->isHidden())
        return;
    l[9]->hide();
    // Sent to the bottom as well, so the other children of `parent` lie above it until
    // ShowIntroduction raises it again.
    l[9]->lower();
}

void Chome_panel::ShowRefused(bool refused)
{
    // Equal values mean the label is in the wrong state: hidden while refused, or shown while not.
    // isHidden() reads the label's own flag, so this also works while l[9] is hidden, when
    // isVisible() would be false regardless.
    if (l[12]->isHidden() == refused)
        l[12]->setVisible(refused);
}

void Chome_panel::OnMinEnter(QWidget*, QEvent*) { l[1]->SetImage(QStringLiteral("min_enter.png")); }
void Chome_panel::OnMinLeave(QWidget*, QEvent*) { l[1]->SetImage(QStringLiteral("min_normal.png")); }
void Chome_panel::OnMinPressed(QWidget*, QMouseEvent*) { l[1]->SetImage(QStringLiteral("min_pressed.png")); }

void Chome_panel::OnMin(QWidget*, QMouseEvent*)
{
    l[1]->SetImage(QStringLiteral("min_normal.png"));
    parent->window()->showMinimized();
}

void Chome_panel::OnCloseEnter(QWidget*, QEvent*) { l[2]->SetImage(QStringLiteral("close_enter.png")); }
void Chome_panel::OnCloseLeave(QWidget*, QEvent*) { l[2]->SetImage(QStringLiteral("close_normal.png")); }
void Chome_panel::OnClosePressed(QWidget*, QMouseEvent*) { l[2]->SetImage(QStringLiteral("close_pressed.png")); }

void Chome_panel::OnClose(QWidget*, QMouseEvent*)
{
    l[2]->SetImage(QStringLiteral("close_normal.png"));
    // close() sends a close event, which the window can still ignore, so the button already has
    // its normal picture back.
    parent->window()->close();
}

void Chome_panel::OnMouseDown(QWidget*, QMouseEvent* event)
{
    mouse_down = true;
    // The position is relative to the pressed label, not to the window; OnMouseMove adds the
    // label's own offset.
    mouse_location_to_controller = event->position().toPoint();
}

void Chome_panel::OnMouseMove(QWidget* sender, QMouseEvent* event)
{
    if (!mouse_down)
        return;
    const QPoint pointer = event->globalPosition().toPoint();
    // Keeps the pressed point under the pointer. Pressing l[4], at (205, 20), at its point (10, 5)
    // and moving to (500, 300) on the screen puts the window at (285, 275). The label moves along
    // with the window, so the stored press position stays valid for the whole drag.
    parent->window()->move(pointer - mouse_location_to_controller - sender->pos());
}

void Chome_panel::OnMouseUp(QWidget*, QMouseEvent*) { mouse_down = false; }
