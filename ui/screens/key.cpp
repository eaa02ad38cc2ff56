/*
 * Draws one key tile from its mark, the pointer and the number of other inputs sending its key.
 * Set() creates the label the other methods draw on, so it comes first. Pictures come from a cache
 * shared by all keys. ShowSenders changes the tooltip but only stores the count, so a call of
 * Update() must follow to bring the count into the picture.
 */
#include "ui/screens/key.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <map>
#include <tuple>

#include "ui/colour/drawing.h"
#include "ui/controls/fonts.h"
#include "ui/controls/my_label.h"
#include "ui/screens/element_names.h"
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

const QColor kNumberGrey(190, 190, 190);
const QColor kSharedAmber(255, 187, 40);
// The count of other senders: a disc in the tile's top-right corner.
constexpr QRectF kCountDisc(16.5, 0.5, 9, 9);

QPixmap Draw(bool marked, bool pointer_over, int code, int others)
{
    // The pointer wins over the mark: a marked key under it keeps its blue fill but has a white
    // border.
    const QColor border = pointer_over ? QColor(Qt::white) : marked ? kMarkedBorder : kNormalBorder;
    QPixmap look =
        QPixmap::fromImage(marked ? PaintLabelA(3, 1, kWidth, kHeight, border, kMarkedFill, kMarkedFill)
                                  : PaintLabelA(3, 1, kWidth, kHeight, border, kNormalTop, kNormalBottom));
    QPainter painter(&look);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(StudioFont(StudioFace::Normal, 7.5));
    painter.setPen(marked ? QColor(Qt::white) : kNumberGrey);
    // A little left of and below the middle, clear of the count's disc.
    painter.drawText(QRectF(0, 2, kWidth - 4, kHeight - 2), Qt::AlignCenter, QString::number(KeyNumber(code)));
    // The disc has room for one digit: 9 is written as 9, 10 as "+".
    if (others > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kSharedAmber);
        painter.drawEllipse(kCountDisc);
        painter.setPen(Qt::black);
        painter.setFont(StudioFont(StudioFace::Medium, 5.5));
        painter.drawText(kCountDisc, Qt::AlignCenter, others > 9 ? QStringLiteral("+") : QString::number(others));
    }
    return look;
}

// The rotary switch panel alone holds 240 keys: each look is drawn once, when first shown.
const QPixmap& Look(bool marked, bool pointer_over, int code, int others)
{
    // The cache is never emptied, and a std::map does not move its entries, so the returned
    // references stay valid. It takes no lock and holds pixmaps: use it on the GUI thread only.
    static std::map<std::tuple<bool, bool, int, int>, QPixmap> looks;
    const auto key = std::make_tuple(marked, pointer_over, code, others);
    auto found = looks.find(key);
    if (found == looks.end())
        found = looks.emplace(key, Draw(marked, pointer_over, code, others)).first;
    return found->second;
}
}  // namespace

void Ckey::Set()
{
    base = new MyLabel(parent);
    base->setObjectName(QString::number(index));
    base->setGeometry(location.x(), location.y(), kWidth, kHeight);
    // Drawn unmarked and without a count, whatever `selected` holds, until the first Update().
    base->SetImage(Look(false, false, index, 0));
    base->setToolTip(KeyName(index));
    connect(base, &MyLabel::MouseEnter, this, &Ckey::OnEnter);
    connect(base, &MyLabel::MouseLeave, this, &Ckey::OnLeave);
}

void Ckey::Update()
{
    base->SetImage(Look(selected, false, index, others_));
}

void Ckey::ShowSenders(const std::vector<KeyInput>& senders, bool control_sends_none)
{
    others_ = static_cast<int>(senders.size());
    // One line each for the key's name, the other senders and the missing key; an empty senders
    // text adds no blank line.
    QStringList lines{KeyName(index)};
    if (const QString also = SendersText(senders); !also.isEmpty())
        lines << also;
    if (control_sends_none)
        lines << QCoreApplication::translate("Key", "No key: this control sends none until a key is clicked.");
    base->setToolTip(lines.join(QLatin1Char('\n')));
}

void Ckey::OnEnter(QWidget*, QEvent*)
{
    // Set on entry, so it is known before a click, and left as it is when the pointer leaves.
    selection->keyboard_id = id;
    base->SetImage(Look(selected, true, index, others_));
}

void Ckey::OnLeave(QWidget*, QEvent*)
{
    Update();
}

}  // namespace Nkey
