/*
 * Runs a vertical slider whose setting lives in the image and not in the widgets. A press notes
 * the time and the grip on the knob, moves shift only the picture, and the release turns the
 * knob's place and the time held into a level, stored through the edits object. Update then reads
 * the setting back and redraws knob, bar and words from it. The arrow keys store a level directly
 * and end in the same Update. Set makes the labels, so it must run before the others.
 */
#include "ui/rpm/sparkle.h"

#include "core/device/clock.h"
#include "core/device/image_access.h"
#include "core/edit/edits.h"
#include "core/screens/flash_level.h"
#include "ui/controls/fixed_labels.h"
#include "ui/controls/fonts.h"
#include "ui/controls/label_layout.h"
#include "ui/controls/my_label.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <limits>

namespace {
constexpr QSize kSlider(20, 380);
// The bar reaches 3 pixels into the knob, under its top edge.
constexpr int kBarOverlap = 3;
constexpr int kValueGap = 6;

std::uint32_t Milliseconds()
{
    // Cut to 32 bits, this wraps after about 49.7 days. The unsigned subtraction on release stays
    // right across one wrap: 0x00000010 - 0xFFFFFFF0 gives 32.
    return static_cast<std::uint32_t>(TheClock().NowMs());
}
}  // namespace

Csparkle::Csparkle(SVantor_Flash& image, CEdits& edits) : image_(image), edits_(edits)
{}

void Csparkle::Set()
{
    base = new MyLabel(parent);
    base->setGeometry(QRect(location, kSlider));
    base->SetImage(QStringLiteral("sparkle_base.png"));
    base->setFocusPolicy(Qt::TabFocus);
    base->installEventFilter(this);
    for (MyLabel*& label : l) {
        label = new MyLabel(base);
        label->SetBackColor(QColor(255, 255, 255, 0));
    }
    l[0]->hide();
    l[1]->setGeometry(3, 9, 14, 2);
    l[1]->SetBackColor(Qt::white);
    // Starts without height; PlaceKnob stretches it and keeps the width of 4.
    l[2]->setGeometry(8, 10, 4, 0);
    l[2]->SetBackColor(Qt::white);
    l[3]->setGeometry(0, 0, 20, 20);
    l[3]->SetImage(QStringLiteral("sparkle_on.png"));
    l[3]->raise();
    connect(l[3], &MyLabel::MouseDown, this, &Csparkle::OnMouseDown);
    connect(l[3], &MyLabel::MouseMove, this, &Csparkle::OnMouseMove);
    connect(l[3], &MyLabel::MouseUp, this, &Csparkle::OnMouseUp);

    value_label = MakeLabel(parent, {});
    value_label->SetAutoSize(true);
    value_label->setFont(StudioFont(StudioFace::Normal, 10));
    const QString tip = QCoreApplication::translate(
        "Sparkle",
        "Shift warning flash: drag the knob to a level 1..10; a click switches it off, "
        "or on again");
    for (MyLabel* part : {base, l[3], value_label})
        part->setToolTip(tip);
}

void Csparkle::Update()
{
    // Comes before the read, so that the level used below is one the slider can show.
    edits_.LimitToShown();
    const int level = ReadField(edits_.Link(), image_.rpm_interval_extra);
    if (level == 0) {
        // Off: the knob stays where it was, so a click can switch it on at that level.
        l[1]->hide();
        l[2]->hide();
        l[3]->SetImage(QStringLiteral("sparkle_off.png"));
    } else {
        l[1]->show();
        l[2]->show();
        l[3]->SetImage(QStringLiteral("sparkle_on.png"));
        PlaceKnob(FlashKnobTop(level));
    }
    value_label->setText(level == 0 ? QCoreApplication::translate("Sparkle", "Off")
                                    : QCoreApplication::translate("Sparkle", "Level %1").arg(level));
    // Placed after the text is set, since the label sizes itself to its text and the centring
    // needs the new width.
    value_label->move(base->geometry().center().x() - value_label->width() / 2,
                      base->geometry().bottom() + 1 + kValueGap);
    base->update();
}

void Csparkle::OnMouseDown(QWidget*, QMouseEvent* event)
{
    start = Milliseconds();
    mouse_down = true;
    mouse_location_to_controller = event->position().toPoint();
    // In the editor this closes the colour panel.
    base->setFocus(Qt::MouseFocusReason);
}

void Csparkle::OnMouseMove(QWidget*, QMouseEvent* event)
{
    // A release that went to a window opened meanwhile never reached the knob: the drag
    // ends without a new setting, and the knob goes back to the one held.
    if (mouse_down && event->buttons() == Qt::NoButton) {
        mouse_down = false;
        Update();
    }
    if (!mouse_down)
        return;
    PlaceKnob(KnobTop(event));
}

void Csparkle::OnMouseUp(QWidget*, QMouseEvent* event)
{
    mouse_down = false;
    end = Milliseconds();
    const std::uint32_t held = end - start;
    dur = held;
    // Limited before the conversion: a hold above 2147483647 ms could otherwise turn negative and
    // count as a very short one.
    const int held_ms = static_cast<int>(std::min<std::uint32_t>(held, std::numeric_limits<int>::max()));
    // Moves never write the setting, so the level read here is still the one from before the drag.
    edits_.SetFlashLevel(static_cast<std::uint8_t>(
        FlashLevelOnRelease(ReadField(edits_.Link(), image_.rpm_interval_extra), KnobTop(event), held_ms)));
    emit Edited();
    // Needed even if the level came out the same, because the drag may have left the knob between
    // two levels.
    Update();
}

bool Csparkle::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != base || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const int key = static_cast<const QKeyEvent*>(event)->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down)
        return false;
    const int level = ReadField(edits_.Link(), image_.rpm_interval_extra);
    // Up at kFlashMax and Down at 0 give the same level again; then nothing is stored or
    // signalled, but the key still counts as handled.
    const int stepped = std::clamp(level + (key == Qt::Key_Up ? 1 : -1), 0, kFlashMax);
    if (stepped != level) {
        edits_.SetFlashLevel(static_cast<std::uint8_t>(stepped));
        emit Edited();
        Update();
    }
    return true;
}

int Csparkle::KnobTop(const QMouseEvent* event) const
{
    // The event's own position is relative to the knob, which moves during the drag, so the
    // pointer is taken through global coordinates into the base. A pointer at y 150 there, with
    // the knob gripped 8 pixels down, gives a top of 142.
    const int y = base->mapFromGlobal(event->globalPosition()).toPoint().y() - mouse_location_to_controller.y();
    return std::clamp(y, 0, kFlashKnobTravel);
}

void Csparkle::PlaceKnob(int top)
{
    l[3]->move(0, top);
    // The bar begins at y 10, so a knob top of 100 gives it a height of 103 and ends it at 113, 3
    // pixels past the middle of the 20-pixel knob lying over it.
    l[2]->resize(l[2]->width(), top + kBarOverlap);
}
