// Pictures of the small controls: window buttons, icons, sliders, switches, slots.
// Each is drawn at the size of the label that shows it, on a transparent ground, so it
// sits on any panel.
#pragma once

#include <QImage>

namespace pictures {

enum class ButtonState { kNormal, kEnter, kPressed };

QImage MinimiseButton(ButtonState state);  // 45 x 28
QImage CloseButton(ButtonState state);     // 45 x 28
QImage WarningIcon();                      // 32 x 32, beside the disclaimer
QImage Alert();                            // 98 x 85, in the firmware dialog
QImage LightDay();                         // 30 x 30, brightness captions
QImage AddIcon();                          // 18 x 18
QImage MinusIcon();                        // 18 x 18
QImage TrackBase();                        // 277 x 14, the empty slider track
QImage TrackFill();                        // 277 x 14, the part left of the knob
QImage Unfold();                           // 20 x 20, the drop-down arrow
QImage Switch(bool on);                    // 32 x 18
QImage BackArrow();                        // 30 x 30
QImage SparkleBase();                      // 20 x 380, the flash slider's track
QImage SparkleKnob(bool on);               // 20 x 20
QImage Slot();                             // 36 x 36, a palette slot's frame
QImage EncoderIcon();                      // 69 x 69
QImage SettingIcon();                      // 20 x 20
QImage SettingsButton(bool enter);         // 24 x 24, opens the steering wheel settings

}  // namespace pictures
