#pragma once
// The studio's main screen once a hub is connected: the hub's elements on the home
// panel's hub picture, to select one for editing; the RPM and button LED brightness
// sliders; the Haltech keypad mode; the live engine speed, and the RPM strip lit as the
// wheel's shift lights show it at that speed; the owner's name.
//
// Every change is written into the image first and then sent to the hub as one command.
#include <QObject>
#include <QTimer>
#include <optional>
#include <utility>
#include <vector>

#include "core/device/live_view.h"
#include "core/image/brightness.h"
#include "core/rpm/shift_lights.h"
#include "ui/controls/backdrop.h"
#include "ui/screens/combobox.h"
#include "ui/screens/haltech_panel.h"
#include "ui/screens/trackbar.h"

class CEdits;
namespace Nencoder_panel {
class Cencoder_panel;
}
namespace Nkeil_panel {
class Ckeil_panel;
}
class MyLabel;
class QLineEdit;
class QMouseEvent;
class QWidget;
struct SVantor_Flash;
struct Selection;

namespace setting_panel {

class Csetting_panel : public QObject {
    Q_OBJECT
public:
    Csetting_panel(SVantor_Flash& image, CEdits& edits, Selection& selection);

    // Set by the main window before Set(): its base label (1200 x 700), and the home
    // panel's hub picture, already built, which carries the hub elements.
    QWidget* parent = nullptr;
    MyLabel* hub_picture = nullptr;
    // l[0] the panel's base; l[1], l[2] brightness icons; l[10], l[11] their captions;
    // l[12] engine speed; l[13]..l[24] hub elements; l[25], l[26] rotary rings;
    // l[27]..l[30] extra LED indicators, l[31]..l[34] their hot areas; l[35]..l[37]
    // captions; l[46] RPM strip; l[48] owner line, l[49] the note under it; l[51] the
    // power-up lock's opener, a gear beside the owner line, bound by the main window;
    // l[52] the hot area over the owner line that opens its editor. Entries not listed
    // stay empty.
    MyLabel* l[55] = {};
    Ccombobox combobox1;
    Ctrackbar led_brightness;
    Ctrackbar button_brightness;
    CHaltech_Panel haltech_panel;
    // The keypad states last shown.
    KeypadState keypad{};

    void Set();

    // Hub element `number` chosen: selected, with its side panel open.
    void OnSet(int number);
    // The RPM strip, element `number`, chosen: the RPM light map editor opens.
    void ShowRPMPanel(int number);
    // After a full read: shows the image again.
    void UpdateSettings();
    // After an undo or redo: the image again, the selected element in its working colour
    // as the image now holds it, and its side panel when open.
    void ShowEdited();
    // On every progress report while the hub is open.
    void UpdateData(const LiveView& view);
    // On every progress report: whether a hub is connected. Without one the strip is
    // dark, the keypad shows nothing held and the speed no figure.
    void ShowHub(bool connected);
    // The RPM strip for the engine speed last shown, drawn again only when what it shows
    // has changed: after a live view, a full read, a brightness change and the RPM
    // editor's edits.
    void ShowStrip();

    void OnSetHMode(int mode);
    // Marks each element, and the RPM strip, that has an edit waiting for the hub.
    void ShowWaiting();
    // The mark of element `index`; null until it first waited.
    const MyLabel* WaitingMark(int index) const { return waiting_marks_[index]; }

    // The side panels this panel opens and binds, set by the main window before Set().
    // Without them the panel stands alone and selects without opening anything.
    Nkeil_panel::Ckeil_panel* keil_panel = nullptr;
    Nencoder_panel::Cencoder_panel* encoder_panel = nullptr;
    // Binds SetKey to every key of every key selector.
    void Update();
    void OnBack2Setting(QWidget* sender, QMouseEvent* event);
    void SetKey(int code);
    void SetInputMode(int mode);
    void SetEffect(int effect);
    void OnToggleLight(QWidget* sender, QMouseEvent* event);
    // The selected element in the working colour; the palette handlers redraw it too.
    void DrawSelected();
    // The outline of the element under the pointer.
    const MyLabel* Hover() const { return hover_; }

    // The owner line edited in place: a click on it, or Enter or F2 while it has the
    // focus, opens the editor; Enter there sends the name, Escape or leaving it keeps the
    // old one.
    void EditOwner();
    QLineEdit* OwnerEditor() const { return owner_editor_; }

signals:
    // A click on the RPM strip: the main window opens the RPM light map editor.
    void RpmStripChosen();
    // A full read has been shown; the editors that follow it refresh too.
    void Refreshed();
    // The engine speed the connected hub reports, when it or the connection changes;
    // none while no hub is connected.
    void LiveSpeed(std::optional<int> rpm);

private:
    // The elements' colours, the sliders and the keypad mode from the image.
    void ShowSettings();
    void BuildHubElements();
    // The hand, outline and tooltip of the element under the pointer.
    void BindPointing();
    void ShowHover(int index);
    void BuildSliders();
    void BuildLockOpeners();
    // The openers follow the owner line, whose width follows the owner's name.
    // The owner line, the name elided where it would reach the next row's caption, and
    // the lock openers beside it.
    void ShowOwner(const QString& owner);
    void PlaceLockOpeners();
    // The owner's name the image holds.
    QString HeldOwner() const;
    void BuildOwnerEditor();
    // The editor's name through the edit layer; a refused name leaves the line as it was.
    void SendOwner();
    void CloseOwnerEditor();
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The looks of the element `index` names.
    void DrawUnselected();
    void DrawButton(int number, bool selected);
    // Every button unselected, at the button LED brightness.
    void DrawButtons();
    void FillExtraLed(int number, bool selected);
    // The side panels' share of building and of selecting.
    void BindSidePanels();
    void OpenSidePanel();
    // The open side panel's contents for the selected element, from the image.
    void FillSidePanel();
    void ShowSpeed();
    QPixmap StripPicture(const ShiftLeds& leds);
    // The wheel's cursor, the light switch and the element's look for the working colour.
    void ShowWorkingColour();

    // The outline of the element under the pointer, on the hub picture.
    MyLabel* hover_ = nullptr;
    QLineEdit* owner_editor_ = nullptr;
    // The marks of elements with edits waiting for the hub, by element number; made when
    // first needed.
    MyLabel* waiting_marks_[47] = {};
    SVantor_Flash& image_;
    CEdits& edits_;
    Selection& selection_;
    bool hub_ = false;
    int engine_speed_ = 0;
    // What lies beneath the speed's figures and beneath the strip.
    BackdropCopy speed_backdrop_;
    BackdropCopy strip_backdrop_;
    // What the strip and LiveSpeed showed last, to redraw and tell only changes.
    ShiftLeds strip_shown_{};
    std::optional<int> speed_told_;
    // The strip's looks drawn so far.
    std::vector<std::pair<ShiftLeds, QPixmap>> strip_pictures_;
    // Turns the blinking of a flashing top row.
    QTimer strip_blink_;
};

}  // namespace setting_panel
