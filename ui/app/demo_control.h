#pragma once
// The demo's own small window beside the studio: unplugs and plugs in the simulated hub,
// so the connecting overlay, a reconnection and a firmware update that fails half-way
// (and its retry) can be shown without a real hub. It stays usable while the firmware
// dialog is open.
#include <QTimer>
#include <QWidget>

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

    SimHub& hub_;
    QLabel* state_;
    QPushButton* toggle_;
    // The hub also leaves and comes back by itself while its firmware is updated.
    QTimer watch_;
};
