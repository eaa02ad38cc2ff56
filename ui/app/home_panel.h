#pragma once
// The chrome of the borderless main window and its connection screen: product name,
// firmware version, disclaimer, the hub picture (host of the settings panel's button
// markers), minimise and close buttons, window dragging, and the connecting overlay
// that covers everything while no hub is open.
#include <QObject>
#include <QString>
#include <cstdint>
#include <string>

#include "ui/window/window_drag.h"

class CWindowButton;
class MyLabel;
class QWidget;

class Chome_panel : public QObject {
    Q_OBJECT
public:
    // Set by the main window before Set(): its base label (1200 x 700).
    QWidget* parent = nullptr;
    // l[1] minimise, l[2] close, l[3] hub picture, l[4] product name, l[5] version,
    // l[6] disclaimer icon, l[7] and l[8] disclaimer lines, l[9] connecting overlay,
    // l[10] and l[11] its text lines, l[12] its line for a hub that refused access,
    // l[13] its line for a hub another program holds, l[14] its line for what the read
    // of a hub just connected waits for, l[15] what to check while no hub is found.
    MyLabel* l[16] = {};
    // The window moves by its base, the overlay, and the name, version and disclaimer.
    CWindowDrag drag;

    void Set();
    void ShowIntroduction();
    void HideIntroduction();
    // The line on the overlay telling that the hub was found but could not be opened.
    void ShowRefused(bool refused);
    // The line naming the other program (vantorctl) that holds the hub; none when empty.
    void ShowBusy(const std::string& holder);
    // The line telling what the read of the hub waits for; none when empty.
    void ShowReading(const QString& text);
    // Why the overlay is shown: the hub is listed (being read, refused, or held by another
    // program, each with its own line), none is found, or the open one was unplugged. A
    // missing hub shows what to check beneath.
    enum class Absence { listed, none_found, unplugged };
    void ShowAbsence(Absence absence);

    // What other panels use: the hub picture hosts the settings panel's hub elements;
    // the version label shows the release of the hub last connected.
    MyLabel* HubPicture() const { return l[3]; }
    MyLabel* VersionLabel() const { return l[5]; }
    // The hub's firmware release in the version label, "V4", and its tooltip.
    void ShowRelease(std::int32_t release);

private:
    void OnMin();
    void OnClose();

    CWindowButton* minimise_ = nullptr;
    CWindowButton* close_ = nullptr;
};
