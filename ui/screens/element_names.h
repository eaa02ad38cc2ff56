#pragma once
// What the studio calls the hub's elements, inputs and keys in the texts a racer reads:
// side-panel titles, tooltips, the key selectors' lists of other senders, and the steps
// that undo and redo play or that wait for the hub.
#include <QString>
#include <vector>

#include "core/image/flash.h"

#include "core/edit/edit_history.h"
#include "core/screens/key_senders.h"

// "Round button 3", "Small button left", "Side key right", "Rotary switch left", "Extra
// LED 2" for element `index` (13..24, 31..34); empty for any other number.
QString ElementName(int index);

// "Light", "Green", "Orange", "Red" for LED mode 0..3.
QString LedModeName(int led_mode);

// A button as its element is named, or "Left rotary position 3".
QString InputName(KeyInput input);

// "Key 7" for key code 6.
QString KeyName(int code);
// "key 7" for key code 6 inside a sentence; "no key" for a code that names none.
QString KeyOrNone(int code);

// "Also sent by: round button 2, left rotary position 3"; empty for no senders.
QString SendersText(const std::vector<KeyInput>& senders);

// The tooltip of hub element `index` (13..24, 31..34): its name and what it does now
// ("Round button 3: key 7, Green blinks"), then what a click on it opens.
QString ElementTip(SVantor_Flash& image, int index);

// What `step` changed: "button 3, Green colour", "left rotary position 2, no key", "RPM
// LED brightness"; empty for a step without records. In English the words are the
// diagnostics log's (StepLogName).
QString StepName(const EditStep& step);
