#pragma once
// The LED and function side panel, at the right of the window: the key selector of the
// selected input above the LED colour panel, a back arrow and a Done button that close
// it (every change has been sent already).
#include <QObject>

#include "ui/screens/hub_notes.h"
#include "ui/screens/keyboard.h"
#include "ui/screens/led_panel.h"

class CVantor;
class MyLabel;
class QWidget;
struct SVantor_Flash;
struct Selection;

namespace Nkeil_panel {

class Ckeil_panel : public QObject {
    Q_OBJECT
public:
    // The panel reads `image` under the image lock of `link`.
    Ckeil_panel(SVantor_Flash& image, CVantor& link, Selection& selection);

    // Set before Set(): the main window's background area.
    QWidget* parent = nullptr;
    // l[0] base, l[1] back arrow, l[2] Done button, l[3] title, l[4] caption of the key
    // selector, l[5] Done caption.
    MyLabel* l[6] = {};
    // Beside the title: what of the element is not the hub's.
    MyLabel* note = nullptr;
    Ckeyboard keyboard;
    Nled_panel::Cled_panel led_panel;

    void Set();
    // Shows button record `index` (0..9): its key marked, and the effect of the LED mode
    // shown (mode 0 has none).
    void UpdateSettings(int index);
    // Titles the panel for element `index` in LED mode `led_mode` and lays it out for
    // what that element has: a side key only a key, an extra LED only a colour, so the
    // panel closes up around what is shown.
    // `note` says beside the title what of it is not the hub's.
    void ShowElement(int index, int led_mode, const ElementNote& note);

    MyLabel* BackArrow() const { return l[1]; }
    MyLabel* SaveButton() const { return l[2]; }
    MyLabel* SaveCaption() const { return l[5]; }

private:
    SVantor_Flash& image_;
    CVantor& link_;
    Selection& selection_;
};

}  // namespace Nkeil_panel
