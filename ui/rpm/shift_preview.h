#pragma once
// The RPM editor's preview of the shift lights: a mark beside the threshold column at
// the row the connected hub's engine speed selects, and the sweep, which plays an engine
// speed up past the highest threshold and back down, showing the bar of nine LEDs above
// the grid, the marked row and the speed in figures. Both work from the map as edited
// and the thresholds as typed, before Save; the preview changes nothing and sends
// nothing. The rules are the core's (core/rpm/shift_lights.h).
#include <QObject>
#include <QPoint>
#include <QTimer>
#include <cstdint>
#include <optional>

#include "core/image/flash.h"
#include "core/rpm/shift_lights.h"

class CVantor;
class Crpm_interval;
class MyLabel;
class QWidget;

class Cshift_preview : public QObject {
    Q_OBJECT
public:
    // The bar shows `image`, read under the image lock of `link`.
    Cshift_preview(SVantor_Flash& image, CVantor& link, const Crpm_interval& thresholds);

    // Set by the owner before Set(): the editor's panel, and where the grid and the
    // threshold column lie on it, and where the figures go.
    QWidget* parent = nullptr;
    QPoint grid;
    QPoint column;
    QPoint figures_at;
    // The bar above the grid, the speed in figures and the row's mark; the bar and the
    // figures show only during a sweep.
    MyLabel* bar = nullptr;
    MyLabel* figures = nullptr;
    MyLabel* mark = nullptr;

    void Set();
    // The connected hub's engine speed; none without a hub. The mark follows it except
    // during a sweep.
    void ShowLiveSpeed(std::optional<int> rpm);
    // The mark for the last speed, when the editor comes to show.
    void ShowMark();
    // Starts the sweep, or stops it when it plays.
    void Toggle();
    void Stop();
    bool Playing() const { return timer_.isActive(); }
    // One frame of the sweep at the clock's time; the sweep's timer calls it, 60 times a
    // second.
    void Frame();

signals:
    // The sweep started or stopped, also by itself at its end.
    void PlayingChanged(bool playing);

private:
    // The thresholds as the boxes hold them; a box without a number counts as unset.
    ShiftThresholds Typed() const;
    void MarkRow(std::optional<int> row);
    void ShowBar(const ShiftLeds& leds);

    SVantor_Flash& image_;
    CVantor& link_;
    const Crpm_interval& thresholds_;
    QTimer timer_;
    std::optional<int> live_;
    std::uint64_t start_ms_ = 0;
    ShiftThresholds swept_{};
    std::optional<int> marked_;
    std::optional<ShiftLeds> bar_shown_;
};
