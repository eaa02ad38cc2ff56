#pragma once
// The demo's own small window beside the studio: unplugs and plugs in the simulated hub,
// so the connecting overlay and a reconnection can be shown without a real hub.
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
};
