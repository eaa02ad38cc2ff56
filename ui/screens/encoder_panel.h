#pragma once
// The rotary switch panel: for both rotary switches, one key selector per position (16
// in all), each numbered beside the switch's picture. It covers the hub picture while a
// rotary switch is selected; its back arrow closes it.
#include <QObject>
#include <memory>

#include "ui/screens/keyboard.h"

class CVantor;
class MyLabel;
class QWidget;
struct SVantor_Flash;
struct Selection;

namespace Nencoder_panel {

class Cencoder_panel : public QObject {
    Q_OBJECT
public:
    // The panel reads `image` under the image lock of `link`.
    Cencoder_panel(SVantor_Flash& image, CVantor& link, Selection& selection);
    ~Cencoder_panel() override;

    // Set before Set(): the main window's background area.
    QWidget* parent = nullptr;
    // l[0] the panel, l[1] back arrow, l[2] and l[3] the switch pictures, l[4] divider,
    // l[5] title, l[6]..l[21] the position numbers, l[22] and l[23] the switch captions.
    MyLabel* l[24] = {};
    // Selector n serves rotary position n: 0..7 the left switch, 8..15 the right.
    std::unique_ptr<Ckeyboard> keyboard[kRotarySwitches * kRotaryPositions];

    void Set();
    // Every selector marks the key its position holds in the image.
    void UpdateSettings();
    // Selector `index` alone.
    void Update(int index);

    MyLabel* BackArrow() const { return l[1]; }

private:
    SVantor_Flash& image_;
    CVantor& link_;
};

}  // namespace Nencoder_panel
