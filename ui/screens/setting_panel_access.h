#pragma once
// The settings panel's controls as assistive technology reads them: the hub's elements,
// the RPM strip, the two brightness sliders, the keypad mode, the live monitor as a
// table of its 15 keys, the owner line and the power-up lock's opener.
class CEdits;
struct Selection;
struct SVantor_Flash;
namespace setting_panel {
class Csetting_panel;
}

void DescribeSettingPanel(setting_panel::Csetting_panel& panel, SVantor_Flash& image, CEdits& edits,
                          const Selection& selection);
