#pragma once
// The power-up lock panel: whether the states that buttons of the hub latch are reset
// when the hub is powered up again or survive it. A choice is written into the image and
// sent to the hub at once. The main window opens the panel; its back arrow closes it.
// Its texts are Chinese only. Below the choice it carries the setup file section, whose
// texts are English with their Chinese counterparts.
#include <QObject>
#include <QPixmap>

#include "ui/screens/setup_section.h"

class CEdits;
class MyLabel;
class QMouseEvent;
class QWidget;
struct SVantor_Flash;

class Clock_panel : public QObject {
    Q_OBJECT
public:
    Clock_panel(SVantor_Flash& image, CEdits& edits);

    // Set by the main window before Set(): its base label (1200 x 700).
    QWidget* parent = nullptr;
    MyLabel* base = nullptr;
    // limage[0] settings icon, limage[1] back arrow, limage[2] marker of "重置" (reset),
    // limage[3] marker of "保持" (keep).
    MyLabel* limage[4] = {};
    // ltext[0] title, ltext[1] the setting's caption, ltext[2] "重置", ltext[3] "保持".
    MyLabel* ltext[4] = {};
    Csetup_section setup;

    // Builds the panel hidden, with "重置" marked.
    void Set();
    // Marks "重置" for 1 and "保持" for 0; any other value changes nothing.
    void Update(int reset);

    void Reset(QWidget* sender, QMouseEvent* event);
    void Preserve(QWidget* sender, QMouseEvent* event);
    void HideBase(QWidget* sender, QMouseEvent* event);

private:
    void Choose(int reset);

    QPixmap marked_;
    QPixmap unmarked_;
    CEdits& edits_;
};
