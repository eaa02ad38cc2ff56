/*
 * Plays a timed sweep of engine speed and keeps the row mark in step with it. Toggle copies the
 * typed thresholds and starts the timer. Each Frame turns the time since the start into a speed,
 * reads the map under the image lock, and passes the result to the bar, the mark and the figures;
 * once no speed comes back, it ends the sweep through Stop. Outside a sweep the mark follows the
 * last live speed, and the running timer alone decides which of the two moves it. Set makes the
 * labels, so it has to run before the rest.
 */
#include "ui/rpm/shift_preview.h"

#include "core/device/clock.h"
#include "core/device/image_access.h"
#include "core/rpm/grid_cell.h"
#include "core/rpm/threshold_correction.h"
#include "ui/colour/drawing.h"
#include "ui/controls/fixed_labels.h"
#include "ui/controls/my_label.h"
#include "ui/rpm/rpm_interval.h"
#include "ui/screens/shift_light_picture.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPolygonF>
#include <array>

namespace {
// Whole-number division makes this 16 ms. The speed is worked out from the clock and not from a
// count of frames, so a late frame makes the sweep coarser but not longer.
constexpr int kFrameMs = 1000 / 60;
// The bar: a strip of dark glass between the editor's title and its headings, its LEDs
// above the grid's columns.
constexpr int kGridWidth = kRpmCellPitchX * (kRpmColumns - 1) + kRpmCellSize;
constexpr int kBarMargin = 8;
constexpr QSize kBar(kGridWidth + 2 * kBarMargin, 26);
constexpr int kBarAboveGrid = 64;
constexpr double kBarLed = 6.5;
const QColor kGlass(8, 8, 8);
const QColor kGlassEdge(60, 60, 60);
// The mark: an arrow in the gap between the threshold column and the grid, pointing at
// the row.
constexpr QSize kMark(12, 16);
constexpr int kColumnWidth = 70;
const QColor kMarkAmber(255, 187, 40);
const QColor kDarkLed(45, 45, 45);

// Centres in the bar's own coordinates. The bar starts kBarMargin left of the grid, so adding the
// margin back puts lens i over the middle of column i.
std::array<QPointF, kShiftLeds> BarLenses()
{
    std::array<QPointF, kShiftLeds> centres{};
    for (int i = 0; i < kShiftLeds; ++i)
        centres[static_cast<std::size_t>(i)] =
            QPointF(kBarMargin + kRpmCellPitchX * i + kRpmCellSize / 2.0, kBar.height() / 2.0);
    return centres;
}

QPixmap Arrow()
{
    QPixmap arrow(kMark);
    arrow.fill(Qt::transparent);
    QPainter painter(&arrow);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kMarkAmber);
    // At 12 by 16 pixels the corners are (1, 1), (11, 8) and (1, 15), so the tip points right.
    painter.drawPolygon(QPolygonF{QPointF(1, 1), QPointF(kMark.width() - 1, kMark.height() / 2.0),
                                  QPointF(1, kMark.height() - 1)});
    return arrow;
}
}  // namespace

Cshift_preview::Cshift_preview(SVantor_Flash& image, CVantor& link, const Crpm_interval& thresholds)
    : image_(image),
      link_(link),
      thresholds_(thresholds)
{
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kFrameMs);
    connect(&timer_, &QTimer::timeout, this, &Cshift_preview::Frame);
}

void Cshift_preview::Set()
{
    bar = MakeLabel(parent, grid - QPoint(kBarMargin, kBarAboveGrid));
    bar->resize(kBar);
    bar->setToolTip(QCoreApplication::translate("ShiftPreview",
                                                "The shift lights at this engine speed, as the studio works them "
                                                "out.\nThe flashing at the top row is approximate."));
    bar->hide();
    figures = MakeLabel(parent, figures_at);
    figures->setFont(StudioFont(StudioFace::Medium, 12));
    figures->SetAutoSize(true);
    figures->hide();
    mark = MakeLabel(parent, {});
    mark->resize(kMark);
    mark->SetImage(Arrow());
    // Hidden to agree with the empty marked_: MarkRow does nothing when the row is unchanged, so a
    // first call without a row would not hide it.
    mark->hide();
}

ShiftThresholds Cshift_preview::Typed() const
{
    const auto texts = thresholds_.Texts();
    ShiftThresholds typed{};
    for (std::size_t i = 0; i < typed.size(); ++i)
        typed[i] = ParseThreshold(texts[i]).value_or(0);
    return typed;
}

void Cshift_preview::ShowLiveSpeed(std::optional<int> rpm)
{
    // Kept even when the mark is not redrawn, because ShowMark reads it later, when the editor
    // shows or a sweep ends.
    live_ = rpm;
    // The speed changes with every report of a running engine; the boxes are read only
    // while the editor shows.
    if (!rpm || parent->isVisible())
        ShowMark();
}

void Cshift_preview::ShowMark()
{
    if (!Playing())
        MarkRow(live_ ? ShiftRow(Typed(), *live_) : std::nullopt);
}

void Cshift_preview::Toggle()
{
    if (Playing()) {
        Stop();
        return;
    }
    start_ms_ = TheClock().NowMs();
    // One copy serves the whole sweep, so typing in the boxes meanwhile shifts neither its speeds
    // nor its rows.
    swept_ = Typed();
    // ShowBar skips LEDs equal to the last ones painted; with none remembered, the first frame is
    // sure to paint.
    bar_shown_.reset();
    timer_.start();
    bar->show();
    figures->show();
    // Sent before the first frame, which may already end the sweep; listeners then still hear true
    // before false.
    emit PlayingChanged(true);
    Frame();
}

void Cshift_preview::Stop()
{
    if (!Playing())
        return;
    // Has to come before ShowMark, which leaves the mark alone while the timer runs.
    timer_.stop();
    bar->hide();
    figures->hide();
    ShowMark();
    emit PlayingChanged(false);
}

void Cshift_preview::Frame()
{
    const std::uint64_t elapsed = TheClock().NowMs() - start_ms_;
    const std::optional<int> speed = SweepSpeed(swept_, elapsed);
    if (!speed) {
        Stop();
        return;
    }
    // The map as edited so far: a colour changed during the sweep shows at once.
    const ShiftBar shown =
        ReadImage(link_, image_, [&](const SVantor_Flash& held) { return ShiftBarAt(held, swept_, *speed); });
    ShowBar(ShiftLedsAt(shown, elapsed));
    MarkRow(shown.row);
    figures->setText(QStringLiteral("%1 RPM").arg(*speed));
}

void Cshift_preview::MarkRow(std::optional<int> row)
{
    // The place is worked out only when the row changes, so moving grid or column later would not
    // move a mark already shown.
    if (row == marked_)
        return;
    marked_ = row;
    mark->setVisible(row.has_value());
    if (row) {
        const int middle = grid.y() + kRpmCellPitchY * *row + kRpmCellSize / 2;
        // Free space between the threshold column's right edge and the grid. The mark is centred
        // in it: a gap of 20 puts the 12-pixel arrow 4 pixels in.
        const int gap = grid.x() - (column.x() + kColumnWidth);
        mark->move(column.x() + kColumnWidth + (gap - kMark.width()) / 2, middle - kMark.height() / 2);
    }
}

void Cshift_preview::ShowBar(const ShiftLeds& leds)
{
    if (bar_shown_ == leds)
        return;
    bar_shown_ = leds;
    static const std::array<QPointF, kShiftLeds> kLenses = BarLenses();
    QImage picture = PaintLabelA(6, 1, kBar.width(), kBar.height(), kGlassEdge, kGlass, kGlass);
    QPainter painter(&picture);
    painter.drawImage(0, 0, PaintShiftLights(kBar, kLenses, kBarLed, leds, kDarkLed));
    painter.end();
    bar->SetImage(QPixmap::fromImage(picture));
}
