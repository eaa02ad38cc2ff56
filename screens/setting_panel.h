#pragma once
// The studio's main screen once a hub is connected: the hub's elements on the home
// panel's hub picture, to select one for editing; the RPM and button LED brightness
// sliders; the Haltech keypad mode; the live engine speed; the owner's name.
//
// Every change is written into the image first and then sent to the hub as one command.
#include <QObject>

#include "device/live_input.h"
#include "device/live_view.h"
#include "screens/combobox.h"
#include "screens/trackbar.h"

class CVantor;
class Chome_panel;
class MyLabel;
class QMouseEvent;
class QWidget;
struct SVantor_Flash;
struct Selection;

namespace setting_panel {

class Csetting_panel : public QObject {
    Q_OBJECT
public:
    // The home panel must be built: the hub elements go onto its hub picture.
    Csetting_panel(SVantor_Flash& image, CVantor& link, Selection& selection, Chome_panel& home);

    // Set by the main window before Set(): its base label (1200 x 700).
    QWidget* parent = nullptr;
    // l[0] the panel's base; l[1], l[2] brightness icons; l[10], l[11] their captions;
    // l[12] engine speed; l[13]..l[24] hub elements; l[25], l[26] rotary rings;
    // l[27]..l[30] extra LED indicators, l[31]..l[34] their hot areas; l[35]..l[37]
    // captions; l[46] RPM strip; l[48] owner line; l[51], l[52] power-up lock openers.
    // Entries not listed stay empty.
    MyLabel* l[55] = {};
    Ccombobox combobox1;
    Ctrackbar led_brightness;
    Ctrackbar button_brightness;
    // The keypad states last shown.
    KeypadState keypad{};

    void Set();

    void OnSet(QWidget* sender, QMouseEvent* event);
    void ShowRPMPanel(QWidget* sender, QMouseEvent* event);
    // After a full read: shows the image again.
    void UpdateSettings();
    // On every progress report while the hub is open.
    void UpdateData(const LiveInput& data);

    void OnLEDBrightnessMove(QWidget* sender, QMouseEvent* event);
    void OnLEDBrightnessAdd(QWidget* sender, QMouseEvent* event);
    void OnLEDBrightnessMinus(QWidget* sender, QMouseEvent* event);
    void OnButtonBrightnessMove(QWidget* sender, QMouseEvent* event);
    void OnButtonBrightnessAdd(QWidget* sender, QMouseEvent* event);
    void OnButtonBrightnessMinus(QWidget* sender, QMouseEvent* event);

    void OnSetHMode(QWidget* sender, QMouseEvent* event);

signals:
    // A key or lamp of the Haltech keypad changed; not raised for the engine speed.
    void KeypadChanged(const KeypadState& keypad);

private:
    void BuildHubElements();
    void BuildSliders();
    // The looks of the element `index` names.
    void DrawUnselected();
    void DrawSelected();
    void DrawButton(int number, bool selected);
    void FillExtraLed(int number, bool selected);
    // The brightness handlers of one slider: `mode` is what SetBrightness sends for it.
    void DragBrightness(Ctrackbar& slider, std::uint8_t& byte, int mode, QMouseEvent* event);
    void StepBrightness(Ctrackbar& slider, std::uint8_t& byte, int mode, int step);
    void ShowBrightness(Ctrackbar& slider, std::uint8_t& byte, int mode, int value);

    SVantor_Flash& image_;
    CVantor& link_;
    Selection& selection_;
    Chome_panel& home_;
};

}  // namespace setting_panel
