#pragma once
// The demo's own small window beside the studio: unplugs and plugs in the simulated hub,
// so the connecting overlay, a reconnection and a firmware update that fails half-way
// (and its retry) can be shown without a real hub, and makes the hub misbehave as real
// ones do: a write that times out, a setting it leaves unanswered. It stays usable while
// the firmware dialog is open.
#include <QTimer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class SimHub;

class CDemo_control : public QWidget {
    Q_OBJECT
public:
    explicit CDemo_control(SimHub& hub);

private:
    void Toggle();
    void ShowState();
    // The hub answers the requests of the RPM map, the brightnesses and the power-up lock
    // or leaves them unanswered, and is plugged in again so the studio reads it anew.
    void SilenceSettings(bool silent);

    SimHub& hub_;
    QLabel* state_;
    QPushButton* toggle_;
    QPushButton* stall_;
    QCheckBox* silent_settings_;
    // The hub also leaves and comes back by itself while its firmware is updated.
    QTimer watch_;
};
