#pragma once
// The side panels as assistive technology reads them: the panel and its title, the back
// arrow and Save, the key selectors as tables of their 15 keys (the selected one the key
// the input sends), the LED mode tabs, the light switch, the colour wheel, the effect's
// two radio buttons and the 14 palette slots.
class Ckeyboard;
struct Selection;
namespace Nkeil_panel {
class Ckeil_panel;
}
namespace Nencoder_panel {
class Cencoder_panel;
}
namespace Nled_panel {
class Cled_panel;
}

void DescribeKeilPanel(Nkeil_panel::Ckeil_panel& panel);
void DescribeEncoderPanel(Nencoder_panel::Cencoder_panel& panel);
void DescribeLedPanel(Nled_panel::Cled_panel& panel, const Selection& selection);
