#include "ui/rpm/rpm_interval.h"

#include "ui/colour/drawing.h"
#include "ui/controls/fonts.h"
#include "ui/controls/my_label.h"
#include "ui/controls/my_text_box_a.h"
#include "ui/controls/sender_name.h"

#include <QKeyEvent>

namespace {
constexpr QSize kColumn(70, 429);
constexpr QSize kFrame(70, 30);
// Box i stands on the line of grid row i.
constexpr int kPitch = 40;
}  // namespace

Crpm_interval::Crpm_interval(SVantor_Flash& image) : image_(image)
{}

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
        connect(textbox[i], &MyTextBoxA::KeyDown, this, &Crpm_interval::OnKeyDown);
        connect(textbox[i], &MyTextBoxA::LostFocus, this, &Crpm_interval::OnLostFocus);
    }
}

void Crpm_interval::Update()
{
    for (int i = 0; i < kThresholdBoxes; ++i)
        textbox[i]->setText(QString::number(image_.rpm_interval[i]));
}

std::array<std::string, kThresholdBoxes> Crpm_interval::Texts() const
{
    std::array<std::string, kThresholdBoxes> texts;
    for (int i = 0; i < kThresholdBoxes; ++i)
        texts[static_cast<std::size_t>(i)] = textbox[i]->text().toStdString();
    return texts;
}

void Crpm_interval::OnKeyDown(QWidget* sender, QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return;
    const int i = SenderNumber(sender);
    if (i < 0 || i >= kThresholdBoxes)
        return;
    if (i + 1 < kThresholdBoxes)
        textbox[i + 1]->setFocus(Qt::TabFocusReason);
    else
        base->setFocus(Qt::TabFocusReason);
}

void Crpm_interval::OnLostFocus(QWidget* sender, QFocusEvent*)
{
    const int i = SenderNumber(sender);
    if (i < 0 || i >= kThresholdBoxes)
        return;
    textbox[i]->setText(QString::number(CorrectedThreshold(Texts(), i)));
}
