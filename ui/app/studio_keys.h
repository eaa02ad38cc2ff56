#pragma once
// The main window by keyboard: the Tab order of each panel in its layout, the arrow keys
// in the key selectors and the palettes, the sliders' and the keypad mode list's keys,
// and Ctrl+S and Ctrl+O for the setup section's Save setup and Load setup.
//
// Tab orders, front-most panel first:
//   keypad mode list: the list, whose rows take Up, Down and Enter;
//   lock panel: back, Reset, Keep, Save setup, Load setup, setup sheet, the history,
//     Restore, the library's list, buttons and difference, Copy diagnostics;
//   RPM editor: back, the grid, the ten thresholds, the flash slider, the colour panel (switch, wheel,
//     palette) while it is open, Clear map, Undo, Sweep, Send to hub;
//   rotary switch panel: back, the 16 key selectors as one grid;
//   side panel: back, the key selector, the LED mode tabs, the light switch, Constant and
//     Blinking, the colour wheel, the palette, Done;
//   settings panel: minimise, close, undo, redo, the hub's elements in element order, the
//     extra LEDs, the RPM strip, the two sliders, the keypad mode, the live monitor, the
//     owner line and the steering wheel settings that hold the setup section.
#include <QObject>
#include <vector>

#include "ui/window/focus_scopes.h"

class Ckeyboard;
class Ctrackbar;
class FocusGrid;
class QKeyEvent;
class VANTOR_STUDIO;
namespace Nled_panel {
class Cled_panel;
}

class CStudioKeys : public QObject {
    Q_OBJECT
public:
    // Binds the keys to the panels of `window`, built already.
    explicit CStudioKeys(VANTOR_STUDIO& window);

    // Tab or Shift+Tab in the front-most open panel.
    bool Step(bool forward) { return scopes_.Step(forward); }
    // The controls Tab reaches now, in order.
    std::vector<QWidget*> TabOrder() const { return scopes_.OpenOrder(); }

private:
    void BindScopes();
    void BindShortcuts();
    // A key selector's 15 keys, each key taking the focus telling the selection which
    // selector Enter assigns a key in.
    FocusGrid* KeyGrid(Ckeyboard& keyboard);
    // The rotary switch panel's 16 selectors as one grid of their keys, so the arrows
    // cross from a selector to its neighbour.
    FocusGrid* RotaryGrid();
    // A colour panel's 14 slots: Enter or Space picks a slot's colour, or adds the working
    // colour to an empty slot, as a click in its middle does; Delete empties it.
    FocusGrid* PaletteGrid(Nled_panel::Cled_panel& panel);
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool SliderKey(Ctrackbar& slider, const QKeyEvent* event);
    bool ModeListKey(const QKeyEvent* event);
    // The keypad mode row the list's keys are on, shown as under the pointer.
    void MarkModeRow(int row);

    VANTOR_STUDIO& window_;
    FocusScopes scopes_;
    FocusGrid* side_keys_ = nullptr;
    FocusGrid* rotary_keys_ = nullptr;
    FocusGrid* side_palette_ = nullptr;
    FocusGrid* rpm_palette_ = nullptr;
    int mode_row_ = 0;
};
