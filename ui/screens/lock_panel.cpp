#include "ui/screens/lock_panel.h"

#include "core/edit/edits.h"
#include "ui/colour/drawing.h"
#include "ui/controls/fixed_labels.h"
#include "ui/controls/label_layout.h"
#include "ui/controls/my_label.h"
#include "ui/controls/notice_label.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>

namespace {
constexpr QSize kMarked(16, 16);
constexpr QSize kUnmarked(12, 12);
// The choices follow the caption on its line, each placed after the one before it.
constexpr int kMarkerGap = 10;
constexpr int kTextGap = 5;
constexpr int kMarkerDrop = 4;
const QColor kMarkerGrey(73, 73, 73);
// Copy diagnostics sits in the bottom corner, out of the way of the setup section's
// messages however many lines they take; grey like the panel's explanations, white
// under the pointer.
constexpr QPoint kDiagnosticsAt(55, 570);
constexpr int kCopiedGap = 20;
const QColor kDiagnosticsGrey(118, 118, 118);
// Long enough to be read, short enough not to stay behind as if it were news.
constexpr int kCopiedShownMs = 4000;

int RightOf(const QWidget* label)
{
    return label->x() + label->width();
}
}  // namespace

Clock_panel::Clock_panel(SVantor_Flash& image, CEdits& edits) : setup(image, edits), edits_(edits)
{
    copied_shown_.setSingleShot(true);
    copied_shown_.setInterval(kCopiedShownMs);
    connect(&copied_shown_, &QTimer::timeout, this, [this] { copied->hide(); });
}

void Clock_panel::Set()
{
    base = MakeLabel(parent, {20, 60});
    base->resize(1160, 615);
    base->raise();
    // Painted only while the panel shows (ui/controls/panel_pictures.h).
    base->SetImage([size = base->size()] {
        const QColor ground(28, 28, 28);
        return QPixmap::fromImage(
            PaintLabelA(5, 1, size.width(), size.height(), QColor(255, 255, 255, 30), ground, ground));
    });
    base->hide();

    const FixedLabel images[] = {
        {.entry = 0, .at = {30, 15}, .size = {20, 20}, .picture = "setting_icon.png"},
        {.entry = 1, .at = {1110, 10}, .size = {30, 30}, .picture = "back_2.png"},
    };
    BuildLabels(limage, base, images, "LockPanel");
    const FixedLabel texts[] = {
        {.entry = 0,
         .at = {55, 15},
         .text = QT_TRANSLATE_NOOP("LockPanel", "Steering wheel settings"),
         .face = StudioFace::Medium,
         .points = 10.5},
        {.entry = 1,
         .at = {55, 75},
         .text = QT_TRANSLATE_NOOP("LockPanel", "Latched buttons at power-up"),
         .face = StudioFace::Medium,
         .points = 10.5},
        {.entry = 2, .text = QT_TRANSLATE_NOOP("LockPanel", "Reset"), .face = StudioFace::Medium, .points = 10.5},
        {.entry = 3, .text = QT_TRANSLATE_NOOP("LockPanel", "Keep"), .face = StudioFace::Medium, .points = 10.5},
    };
    BuildLabels(ltext, base, texts, "LockPanel");
    // The marked choice shows its 12-pixel picture stretched to 16 pixels.
    marked_ = QPixmap::fromImage(PaintCircle(12, 3, kMarkerGrey, Qt::white));
    unmarked_ = QPixmap::fromImage(PaintCircle(12, 0, kMarkerGrey, kMarkerGrey));
    limage[2] = MakeLabel(base, {});
    limage[3] = MakeLabel(base, {});
    // Marked as at start-up before the line is laid out, so that each choice follows its
    // marker at the marker's own size.
    Update(1);
    const int top = ltext[1]->y();
    limage[2]->move(RightOf(ltext[1]) + kMarkerGap, top + kMarkerDrop);
    ltext[2]->move(RightOf(limage[2]) + kTextGap, top);
    limage[3]->move(RightOf(ltext[2]) + kMarkerGap, top + kMarkerDrop);
    ltext[3]->move(RightOf(limage[3]) + kMarkerGap, top);
    unread_ = MakeNoticeLabel(base, {RightOf(ltext[3]) + 3 * kMarkerGap, top});

    // The short texts leave out what each choice does; the tooltips say it.
    ltext[0]->setToolTip(
        QCoreApplication::translate("LockPanel", "Steering wheel settings: what latched buttons do at power-up"));
    const QString reset =
        QCoreApplication::translate("LockPanel", "Reset: latched buttons start released after power-up");
    const QString keep =
        QCoreApplication::translate("LockPanel", "Keep: latched buttons keep their state after power-up");
    for (MyLabel* label : {limage[2], ltext[2]}) {
        label->setToolTip(reset);
        label->setCursor(Qt::PointingHandCursor);
        connect(label, &MyLabel::MouseDown, this, &Clock_panel::Reset);
    }
    for (MyLabel* label : {limage[3], ltext[3]}) {
        label->setToolTip(keep);
        label->setCursor(Qt::PointingHandCursor);
        connect(label, &MyLabel::MouseDown, this, &Clock_panel::Preserve);
    }
    limage[1]->setToolTip(QCoreApplication::translate("LockPanel", "Back"));
    limage[1]->setCursor(Qt::PointingHandCursor);
    connect(limage[1], &MyLabel::MouseDown, this, &Clock_panel::HideBase);

    setup.parent = base;
    setup.Set();
    library.parent = base;
    library.apply = [this](const SVantor_Flash& chosen, std::function<void(const QString&)> ended) {
        setup.Apply(chosen, std::move(ended));
    };
    setup.compare = [this](const SVantor_Flash& entry, const QString& name) {
        library.CompareWithShown(entry, name);
    };
    library.Set();
    BuildDiagnostics();
}

void Clock_panel::BuildDiagnostics()
{
    MyLabel* labels[2] = {};
    const FixedLabel texts[] = {
        {.entry = 0,
         .at = kDiagnosticsAt,
         .text = QT_TRANSLATE_NOOP("LockPanel", "Copy diagnostics"),
         .points = 10.5,
         .colour = kDiagnosticsGrey},
        {.entry = 1,
         .text = QT_TRANSLATE_NOOP("LockPanel", "Diagnostics copied to the clipboard"),
         .points = 10.5},
    };
    BuildLabels(labels, base, texts, "LockPanel");
    copy_diagnostics = labels[0];
    copied = labels[1];
    copied->move(RightOf(copy_diagnostics) + kCopiedGap, copy_diagnostics->y());
    copied->hide();

    copy_diagnostics->setAccessibleName(copy_diagnostics->text());
    copy_diagnostics->setToolTip(QCoreApplication::translate(
        "LockPanel",
        "Copies the versions of the studio and the desktop, the hub and the log's last lines, to "
        "paste into a report"));
    copy_diagnostics->setCursor(Qt::PointingHandCursor);
    connect(copy_diagnostics, &MyLabel::MouseDown, this, &Clock_panel::CopyDiagnostics);
    connect(copy_diagnostics, &MyLabel::MouseEnter, this, [this] { copy_diagnostics->SetForeColor(Qt::white); });
    connect(copy_diagnostics, &MyLabel::MouseLeave, this,
            [this] { copy_diagnostics->SetForeColor(kDiagnosticsGrey); });
}

void Clock_panel::Update(int reset)
{
    if (reset != 0 && reset != 1)
        return;
    MyLabel* on = reset == 1 ? limage[2] : limage[3];
    MyLabel* off = reset == 1 ? limage[3] : limage[2];
    on->resize(kMarked);
    on->SetImage(marked_);
    off->resize(kUnmarked);
    off->SetImage(unmarked_);
}

void Clock_panel::ShowHeld(int reset, bool read)
{
    unread_->setVisible(!read);
    if (read) {
        Update(reset);
        return;
    }
    if (unread_->text().isEmpty())
        unread_->setText(QCoreApplication::translate("LockPanel", "Not read from the hub"));
    for (MyLabel* marker : {limage[2], limage[3]}) {
        marker->resize(kUnmarked);
        marker->SetImage(unmarked_);
    }
}

void Clock_panel::Choose(int reset)
{
    // A setup being loaded sends the lock too; a choice made meanwhile would race it.
    if (setup.Loading())
        return;
    edits_.SetPowerUpLock(static_cast<std::uint8_t>(reset));
    ShowHeld(reset, true);
}

void Clock_panel::Reset(QWidget*, QMouseEvent*)
{
    Choose(1);
}

void Clock_panel::Preserve(QWidget*, QMouseEvent*)
{
    Choose(0);
}

void Clock_panel::HideBase(QWidget*, QMouseEvent*)
{
    // The panel covers the other screens while a setup is loaded, so no edit races it.
    if (!setup.Loading())
        base->hide();
}

void Clock_panel::CopyDiagnostics(QWidget*, QMouseEvent*)
{
    QGuiApplication::clipboard()->setText(diagnostics());
    copied->show();
    copied_shown_.start();
}
