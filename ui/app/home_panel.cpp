/*
 * Builds the main window's fixed labels, then switches the connecting overlay, l[9], and the
 * status lines lying on it. Set must run first, with parent already set, since the other methods
 * use the labels and window buttons it makes without checking them. The link's progress reports
 * call the Show methods repeatedly with unchanged values, so the overlay and its lines are touched
 * only on a real change. Hiding the overlay takes its lines off the screen but leaves their own
 * texts and hidden flags as they were.
 */
#include "ui/app/home_panel.h"

#include "core/app/link_worker.h"
#include "ui/access/access_events.h"
#include "ui/app/studio_access.h"
#include "ui/controls/fixed_labels.h"
#include "ui/controls/my_label.h"
#include "ui/controls/notice_label.h"
#include "ui/window/window_button.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QWidget>
#include <iterator>

namespace {
const QColor kVersionGrey(134, 134, 134);
const QColor kDisclaimerGrey(153, 153, 153);

// Whether `widget` lies above every one of its siblings except `above`, in that order.
bool OnTopBelow(const QWidget* widget, std::initializer_list<const QWidget*> above)
{
    // Qt keeps child widgets in stacking order, the topmost last, so the list is walked from its
    // end. For l[9] below {l[1], l[2]} it must end with l[9], l[1], l[2]. Any other child object
    // at the end, even one that is not a widget, gives false, which costs the caller only a
    // needless restack.
    const QObjectList& siblings = widget->parentWidget()->children();
    qsizetype at = siblings.size() - 1;
    for (auto it = std::rbegin(above); it != std::rend(above); ++it, --at) {
        if (at < 0 || siblings[at] != *it)
            return false;
    }
    return at >= 0 && siblings[at] == widget;
}
}  // namespace

void Chome_panel::Set()
{
    const FixedLabel chrome[] = {
        {.entry = 1, .at = {1090, 10}, .size = {45, 28}, .picture = "min_normal.png"},
        {.entry = 2, .at = {1145, 10}, .size = {45, 28}, .picture = "close_normal.png"},
        {.entry = 3, .at = {30, 194}, .size = {762, 399}, .picture = "vantor.png"},
        {.entry = 4,
         .at = {205, 20},
         .text = QT_TRANSLATE_NOOP("HomePanel", "Vantor"),
         .face = StudioFace::Medium,
         .points = 12},
        {.entry = 5,
         .at = {300, 20},
         .text = QT_TRANSLATE_NOOP("HomePanel", "V1"),
         .points = 12,
         .colour = kVersionGrey},
    };
    BuildLabels(l, parent, chrome, "HomePanel");

    // Laid out once, after "V1": a later version text does not move the icon or the
    // disclaimer.
    const int icon_left = l[5]->geometry().right() + 1;
    // QRect::right() is the last column inside the label, hence the 1 added above, and 32 is the
    // icon's width. A version label at 300 that is 40 wide puts the icon at 340 and the disclaimer
    // at 372. This is why the labels come in two batches: l[5] must have its size first.
    const int disclaimer_left = icon_left + 32;
    const FixedLabel rest[] = {
        {.entry = 6, .at = {icon_left, 20}, .size = {32, 32}, .picture = "warnning_icon.png"},
        {.entry = 7,
         .at = {disclaimer_left, 25},
         .text = QT_TRANSLATE_NOOP(
             "HomePanel",
             "For setup, contact your ECU tuner and leave it to a professional; no liability for "
             "damage to the device caused by non-professional use."),
         .points = 8,
         .colour = kDisclaimerGrey},
        {.entry = 8,
         .at = {disclaimer_left, 45},
         .text = QT_TRANSLATE_NOOP("HomePanel", "(This device is for racing use only.)"),
         .points = 8},
        {.entry = 9, .at = {1, 1}, .size = {1210, 700}, .picture = "disconnected.png"},
        {.entry = 10,
         .parent = 9,
         .at = {905, 565},
         .text = QT_TRANSLATE_NOOP("HomePanel", "Connecting your Vantor"),
         .face = StudioFace::Medium,
         .points = 16},
        {.entry = 11,
         .parent = 9,
         .at = {905, 605},
         .text = QT_TRANSLATE_NOOP("HomePanel", "button hub to your PC\nLoading..."),
         .face = StudioFace::Medium,
         .points = 16},
        // Beneath the cable. Shown only while no hub is listed, so never with the refused
        // or busy line, which share its place.
        {.entry = 15, .parent = 9, .at = {60, 612}, .points = 10},
        // Left of the cable, clear of the picture's drawing. Its text is set when first
        // shown: until then neither line needs its font, which would cost a start its
        // loading.
        {.entry = 12, .parent = 9, .at = {60, 650}, .points = 10, .colour = kNoticeAmber},
        {.entry = 13, .parent = 9, .at = {60, 625}, .points = 10, .colour = kNoticeAmber},
        {.entry = 14, .parent = 9, .at = {905, 675}, .points = 10, .colour = kNoticeAmber},
    };
    BuildLabels(l, parent, rest, "HomePanel");
    // The status follows the title a line below, as its own second line follows its first.
    l[11]->move(l[11]->x(), l[10]->y() + QFontMetrics(l[11]->font()).lineSpacing());
    l[6]->setToolTip(
        QCoreApplication::translate("HomePanel",
                                    "Take care: this software changes engine and transmission controls;\n"
                                    "leave the setup to a professional."));
    // Hidden one by one although the overlay is hidden below as well: isHidden() tells a widget's
    // own flag, whatever its parent's state, and the Show methods compare against it. A first
    // ShowRefused(false) therefore finds nothing to change.
    l[12]->hide();
    l[13]->hide();
    l[14]->hide();
    l[15]->hide();

    // Null when the base is not a MyLabel; the window can then still be dragged by the labels that
    // follow.
    auto* base = qobject_cast<MyLabel*>(parent);
    if (base)
        drag.Grip(base);
    for (int i : {9, 4, 5, 6, 7, 8})
        drag.Grip(l[i]);

    minimise_ = new CWindowButton(l[1], QStringLiteral("min"), this);
    connect(minimise_, &CWindowButton::Clicked, this, &Chome_panel::OnMin);
    close_ = new CWindowButton(l[2], QStringLiteral("close"), this);
    connect(close_, &CWindowButton::Clicked, this, &Chome_panel::OnClose);

    l[9]->hide();
    DescribeHomePanel(*this);
}

void Chome_panel::ShowRelease(std::int32_t release)
{
    l[5]->setText(QString::fromStdString(VersionText(release)));
    // The tooltip drops the low eight bits of the release: 1024 to 1279 all read as 4.
    l[5]->setToolTip(QCoreApplication::translate("HomePanel", "Hub firmware release %1").arg(release >> 8));
}

void Chome_panel::ShowIntroduction()
{
    // Runs on every progress report while no hub is open: restacking repaints the whole
    // window, so it happens only when something else came to the front meanwhile.
    if (!l[9]->isHidden() && OnTopBelow(l[9], {l[1], l[2]}))
        return;
    l[9]->show();
    l[9]->raise();
    // The window buttons are siblings of the overlay, which has just covered them. They are raised
    // in the order that the check above expects, so the next call returns early.
    l[1]->raise();
    l[2]->raise();
}

void Chome_panel::HideIntroduction()
{
    if (l[9]->isHidden())
        return;
    l[9]->hide();
    l[9]->lower();
}

void Chome_panel::ShowRefused(bool refused)
{
    if (refused && l[12]->text().isEmpty()) {
        l[12]->setText(
            QCoreApplication::translate("HomePanel",
                                        "The hub was found but could not be opened (permission denied). "
                                        "Install the udev rule from the README: \"Access to the hub as a "
                                        "normal user\"."));
    }
    // True exactly when the line is in the wrong state: hidden while access is refused, or shown
    // when it no longer is. The status is thus told once for each change, not on each report.
    if (l[12]->isHidden() == refused) {
        l[12]->setVisible(refused);
        TellStatus(l[9]);
    }
}

void Chome_panel::ShowBusy(const std::string& holder)
{
    const QString text = holder.empty()
        ? QString()
        : QCoreApplication::translate("HomePanel",
                                      "The hub is in use by %1; the studio connects "
                                      "to it once that program is done.")
              .arg(QString::fromStdString(holder));
    // The text alone tells whether anything changed, because text and visibility are only ever set
    // together here: an empty holder means an empty text and a hidden line, which is also how Set
    // leaves it. A change from one holder to another alters the text and goes on.
    if (l[13]->text() == text)
        return;
    l[13]->setText(text);
    l[13]->adjustSize();
    l[13]->setVisible(!holder.empty());
    TellStatus(l[9]);
}

void Chome_panel::ShowReading(const QString& text)
{
    // A non-empty text must be shown and an empty one hidden; only when both text and visibility
    // already fit is there nothing to do. Unlike the other lines, this one changes without a
    // TellStatus call.
    if (l[14]->text() == text && l[14]->isHidden() == text.isEmpty())
        return;
    l[14]->setText(text);
    l[14]->adjustSize();
    l[14]->setVisible(!text.isEmpty());
}

void Chome_panel::ShowAbsence(Absence absence)
{
    // The title's second line and the status share one label, so each text repeats that line. The
    // literals are only marked for translation here; the one chosen is looked up at run time
    // below.
    const char* status = absence == Absence::unplugged
        ? QT_TRANSLATE_NOOP("HomePanel", "button hub to your PC\nThe hub was unplugged.")
        : absence == Absence::none_found ? QT_TRANSLATE_NOOP("HomePanel", "button hub to your PC\nNo hub found.")
                                         : QT_TRANSLATE_NOOP("HomePanel", "button hub to your PC\nLoading...");
    const QString text = QCoreApplication::translate("HomePanel", status);
    const bool missing = absence != Absence::listed;
    // Both parts must match before the call can be skipped. Going from unplugged to none_found
    // leaves l[15] shown and changes only the status text, while going on to listed changes the
    // text and hides l[15].
    if (l[11]->text() == text && l[15]->isHidden() != missing)
        return;
    l[11]->setText(text);
    // The advice is the same for both kinds of missing hub, so it is set and measured once and
    // later only shown or hidden.
    if (missing && l[15]->text().isEmpty()) {
        l[15]->setText(
            QCoreApplication::translate("HomePanel",
                                        "Check that the cable is plugged in at the hub and at the PC.\n"
                                        "The studio opens the hub through the udev rule its package installs "
                                        "(/usr/lib/udev/rules.d/60-vantor-hub.rules);\n"
                                        "after installing, unplug the hub and plug it in again.\n"
                                        "To see the studio with a simulated hub, start vantor_studio_demo "
                                        "(bash scripts/studio.sh demo in the source folder)."));
        l[15]->adjustSize();
    }
    l[15]->setVisible(missing);
    TellStatus(l[9]);
}

void Chome_panel::OnMin()
{
    minimise_->ShowNormal();
    parent->window()->showMinimized();
}

void Chome_panel::OnClose()
{
    close_->ShowNormal();
    // The parent is only the base label, so the close goes to its window, whose closeEvent may
    // ignore it, for instance when the user chooses to stay. The button has its normal look back
    // by then.
    parent->window()->close();
}
