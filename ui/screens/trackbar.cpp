/*
 * Builds the slider from nested labels and keeps the picture in step with `value`. Dragging the
 * knob and clicking plus or minus both end in Choose, which stores the value, redraws through
 * Update and then emits ValueChosen. Update itself emits nothing, so an owner that changes
 * `value`, the limits or `unread` calls it to redraw without reporting a choice. Set must run
 * before any of this, since it creates the labels that Update moves.
 */
#include "ui/screens/trackbar.h"

#include "core/screens/slider_position.h"
#include "ui/access/access_events.h"
#include "ui/colour/drawing.h"
#include "ui/controls/fixed_labels.h"
#include "ui/controls/fonts.h"
#include "ui/controls/label_layout.h"
#include "ui/controls/my_label.h"
#include "ui/controls/notice_label.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <algorithm>

void Ctrackbar::Set()
{
    base = MakeLabel(parent, location);
    base->resize(345, 30);
    minus = MakeLabel(base, {7, 6});
    minus->resize(18, 18);
    minus->SetImage(QStringLiteral("minus_icon.png"));
    add = MakeLabel(base, {319, 5});
    add->resize(18, 18);
    add->SetImage(QStringLiteral("add_icon.png"));

    back_container = MakeLabel(base, {32, 8});
    back_container->resize(kSliderTrackWidth, kSliderKnobWidth);
    back_container->SetImage(QStringLiteral("trackbar_base_1.png"));
    const QPixmap knob = QPixmap::fromImage(PaintCircle(kSliderKnobWidth, 1, Qt::black, Qt::white));

    // The filled part first, so that the knob lies in front of it.
    fore_container = MakeLabel(back_container, {0, 0});
    // The container starts with no width and clips its child, the filled track picture at full
    // width. Update only widens the container, so the picture is uncovered and not stretched.
    fore_container->resize(0, kSliderKnobWidth);
    fore_bar = MakeLabel(fore_container, {0, 0});
    fore_bar->resize(kSliderTrackWidth, kSliderKnobWidth);
    fore_bar->SetImage(QStringLiteral("trackbar_base_2.png"));
    fore_slider = MakeLabel(fore_bar, {0, 0});
    fore_slider->resize(kSliderKnobWidth, kSliderKnobWidth);
    fore_slider->SetImage(knob);

    // A second knob at the same place, created later and so in front of the one inside the clipped
    // part. Only this one is connected to the mouse.
    back_slider = MakeLabel(back_container, {0, 0});
    back_slider->resize(kSliderKnobWidth, kSliderKnobWidth);
    back_slider->SetImage(knob);
    connect(back_slider, &MyLabel::MouseDown, this, &Ctrackbar::OnSliderDown);
    connect(back_slider, &MyLabel::MouseUp, this, &Ctrackbar::OnSliderUp);
    connect(back_slider, &MyLabel::MouseMove, this, &Ctrackbar::OnSliderMove);
    connect(add, &MyLabel::MouseUp, this, &Ctrackbar::OnAdd);
    connect(minus, &MyLabel::MouseUp, this, &Ctrackbar::OnMinus);

    // A child of the parent and not of `base`, so hiding or moving `base` does not take it along.
    // It starts 345 + 4 = 349 pixels right of the slider's location.
    value_label = MakeLabel(parent, location + QPoint(base->width() + 4, 0));
    value_label->SetAutoSize(true);
    value_label->setFont(StudioFont(StudioFace::Normal, 10.5));
    Update();
}

void Ctrackbar::Update()
{
    // The offset is the knob's left edge in the track; half a knob's width is added to reach its
    // centre, and a negative result becomes width 0.
    const int offset = SliderKnobOffset(value, min, max);
    // The second track picture shows from the track's left end to the knob's centre.
    fore_container->resize(std::max(0, kSliderKnobWidth / 2 + offset), kSliderKnobWidth);
    back_slider->move(offset, 0);
    fore_slider->move(offset, 0);
    value_label->setText(unread ? QCoreApplication::translate("Trackbar", "not read") : value_text(value));
    value_label->SetForeColor(unread ? kNoticeAmber : Qt::white);
    // Comes after the new text is set, so that a listener reading the label now gets the new
    // words.
    TellValueChanged(base);
    value_label->setToolTip(
        unread ? QCoreApplication::translate("Trackbar",
                                             "The hub did not answer for this setting: what shows "
                                             "is not the hub's")
               : QString());
    // The label sizes itself to its text, so it is centred again after each change: 16 high beside
    // a base of 30, it sits 7 below the base's top.
    value_label->move(value_label->x(), base->y() + (base->height() - value_label->height()) / 2);
}

void Ctrackbar::OnSliderDown(QWidget*, QMouseEvent* event)
{
    mouse_down = true;
    mouse_location_to_controller = event->position().toPoint();
}

void Ctrackbar::OnSliderUp(QWidget*, QMouseEvent*)
{
    mouse_down = false;
}

void Ctrackbar::OnSliderMove(QWidget*, QMouseEvent* event)
{
    // A release that went to a window opened meanwhile never reached the knob.
    if (event->buttons() == Qt::NoButton)
        mouse_down = false;
    if (!mouse_down)
        return;
    // The event's position is relative to the knob, which moves during the drag, so the knob's
    // present x is added: knob at 40, pointer at 5 inside it, gives 45 on the track. The grab
    // point is passed along so that the knob stays held where it was taken.
    const int pointer_x = back_slider->x() + event->position().toPoint().x();
    Choose(SliderValueAt(pointer_x, mouse_location_to_controller.x(), min, max));
}

void Ctrackbar::OnAdd(QWidget*, QMouseEvent* event)
{
    Step(+ClickStep(event));
}

void Ctrackbar::OnMinus(QWidget*, QMouseEvent* event)
{
    Step(-ClickStep(event));
}

// Accepts a null event, which counts as a click without Shift.
int Ctrackbar::ClickStep(const QMouseEvent* event) const
{
    return event && event->modifiers().testFlag(Qt::ShiftModifier) ? 1 : click_step;
}

// When there is no stepped value to take, nothing happens: no redraw, no signal, and `unread`
// stays as it was.
void Ctrackbar::Step(int step)
{
    if (const auto stepped = SteppedSliderValue(value, step, min, max))
        Choose(*stepped);
}

// Does not check the limits itself; the callers pass values worked out from min and max. `unread`
// is cleared before Update so that the label shows the number again, and the signal comes last so
// that its receivers find the slider already redrawn.
void Ctrackbar::Choose(int chosen)
{
    value = chosen;
    unread = false;
    Update();
    emit ValueChosen(value);
}
