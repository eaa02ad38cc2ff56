/*
 * Shows the shift thresholds as a column of text boxes and keeps each one within its neighbours as
 * the user edits. Values come from the image through Update and go back out only as text through
 * Texts; nothing here writes the image. Return moves the focus, losing the focus runs the
 * correction, and the reason for a correction or a refused character ends up in one shared notice.
 * The owner sets parent and location, then calls Set, which creates the widgets the other methods
 * use.
 */
#include "ui/rpm/rpm_interval.h"

#include "core/device/image_access.h"
#include "core/rpm/shift_lights.h"
#include "ui/colour/drawing.h"
#include "ui/controls/fixed_labels.h"
#include "ui/controls/fonts.h"
#include "ui/controls/label_layout.h"
#include "ui/controls/my_label.h"
#include "ui/controls/my_text_box_a.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {
// Ten frames at a pitch of 40 end at 9 * 40 + 30 = 390, so the lowest 39 pixels stay empty.
constexpr QSize kColumn(70, 429);
constexpr QSize kFrame(70, 30);
// Box i stands on the line of grid row i.
constexpr int kPitch = 40;
// Long enough to read a short sentence, short enough not to outstay the edit.
constexpr int kNoticeMs = 4000;
constexpr int kNoticeGap = 6;
const QColor kNoticeAmber(255, 187, 40);

// Gives an empty string for Reason::none. The switch has no default, so a compiler that checks
// enum switches can point out a new reason without a text.
QString Why(const ThresholdCorrection& correction)
{
    using Reason = ThresholdCorrection::Reason;
    switch (correction.reason) {
    case Reason::below_row_above:
        return QCoreApplication::translate("RpmInterval", "Kept below %1, the row above").arg(correction.bound);
    case Reason::below_ceiling:
        return QCoreApplication::translate("RpmInterval", "Kept below %1, the highest allowed")
            .arg(correction.bound);
    case Reason::above_row_below:
        return QCoreApplication::translate("RpmInterval", "Kept above %1, the row below").arg(correction.bound);
    case Reason::too_large_below_row_above:
        return QCoreApplication::translate("RpmInterval",
                                           "Over 65535, the hub's most: kept below %1, the row above")
            .arg(correction.bound);
    case Reason::too_large_below_ceiling:
        return QCoreApplication::translate("RpmInterval",
                                           "Over 65535, the hub's most: kept below %1, the highest allowed")
            .arg(correction.bound);
    case Reason::no_number:
        return QCoreApplication::translate("RpmInterval", "No number: kept above %1, the row below")
            .arg(correction.bound);
    case Reason::none:
        break;
    }
    return {};
}
}  // namespace

Crpm_interval::Crpm_interval(SVantor_Flash& image, CVantor& link) : image_(image), link_(link)
{
    notice_timer_.setSingleShot(true);
    notice_timer_.setInterval(kNoticeMs);
    // The timer is started only by Tell, which needs the notice itself, so the label exists by the
    // time this runs.
    connect(&notice_timer_, &QTimer::timeout, this, [this] { notice->hide(); });
}

void Crpm_interval::Set()
{
    base = new MyLabel(parent);
    base->setGeometry(QRect(location, kColumn));
    const QColor fill(19, 19, 19);
    const QPixmap frame =
        QPixmap::fromImage(PaintLabelA(2, 1, kFrame.width(), kFrame.height(), QColor(45, 45, 45), fill, fill));
    for (int i = 0; i < kThresholdBoxes; ++i) {
        l[i] = new MyLabel(base);
        l[i]->setGeometry(QRect(QPoint(0, kPitch * i), kFrame));
        l[i]->SetImage(frame);
        textbox[i] = new MyTextBoxA(l[i]);
        textbox[i]->setGeometry(2, 4, 60, 24);
        textbox[i]->setObjectName(QString::number(i));
        textbox[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        textbox[i]->setFont(StudioFont(StudioFace::Normal, 10.5));
        // The index is captured by value, so each box keeps its own number after the loop ends.
        connect(textbox[i], &MyTextBoxA::KeyDown, this,
                [this, i](QWidget*, QKeyEvent* event) { OnKeyDown(i, event); });
        connect(textbox[i], &MyTextBoxA::LostFocus, this, [this, i] { OnLostFocus(i); });
        connect(textbox[i], &MyTextBoxA::Refused, this, &Crpm_interval::OnRefused);
    }
    // A child of the parent rather than of base: it lies below base's lower edge and would be
    // clipped there.
    notice = MakeLabel(parent, location + QPoint(0, kColumn.height() + kNoticeGap));
    notice->SetAutoSize(true);
    notice->setFont(StudioFont(StudioFace::Normal, 9));
    notice->SetForeColor(kNoticeAmber);
    notice->hide();
}

void Crpm_interval::Update()
{
    // One read fetches the whole set, so the boxes cannot mix thresholds from two states of the
    // image.
    const ShiftThresholds thresholds = ReadImage(link_, image_, ImageThresholds);
    for (int i = 0; i < kThresholdBoxes; ++i)
        textbox[i]->setText(QString::number(thresholds[static_cast<std::size_t>(i)]));
}

std::array<std::string, kThresholdBoxes> Crpm_interval::Texts() const
{
    std::array<std::string, kThresholdBoxes> texts;
    for (int i = 0; i < kThresholdBoxes; ++i)
        texts[static_cast<std::size_t>(i)] = textbox[i]->text().toStdString();
    return texts;
}

void Crpm_interval::OnKeyDown(int i, const QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return;
    // Moving the focus is also what gets the box corrected, through OnLostFocus; the last box
    // hands it to the background for that reason.
    if (i + 1 < kThresholdBoxes)
        textbox[i + 1]->setFocus(Qt::TabFocusReason);
    else
        base->setFocus(Qt::TabFocusReason);
}

void Crpm_interval::OnLostFocus(int i)
{
    // All the texts go in, because the limits for box i come from the rows around it.
    const ThresholdCorrection correction = CorrectThreshold(Texts(), i);
    textbox[i]->setText(QString::number(correction.value));
    if (correction.reason != ThresholdCorrection::Reason::none)
        Tell(Why(correction));
}

void Crpm_interval::OnRefused(QWidget*, const QString& typed)
{
    Tell(QCoreApplication::translate("RpmInterval", "Digits only: \"%1\" was not taken").arg(typed));
}

void Crpm_interval::Tell(const QString& text)
{
    notice->setText(text);
    notice->show();
    notice->raise();
    // Starting a running timer restarts it: a second notice after 3 seconds stays its own full 4
    // seconds.
    notice_timer_.start();
}
