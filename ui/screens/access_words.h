#pragma once
// What the accessible controls say that the screens do not already write: a colour in
// words, the live monitor's keys, the names of controls that show only a picture.
#include <QString>

struct SLedData;

// "green, hue 120 degrees, full saturation"; a dimmed colour adds its brightness, a
// colour without saturation reads as white, one without brightness as off.
QString ColourWords(const SLedData& colour);

// "Key 4, pressed, green lamp on" for key code 3 of the live monitor.
QString MonitorKeyWords(int code, bool pressed, bool green, bool orange, bool red);

// Names of the controls that show a picture only.
enum class ControlName {
    minimise,
    close,
    undo,
    redo,
    rpm_strip,
    keypad_mode,
    live_monitor,
    owner_name,
    power_up_lock,
    rpm_brightness,
    button_brightness,
    back,
    light_switch,
    colour_wheel,
    // "Palette slot %1", its number to fill in.
    palette_slot,
    empty_slot,
    rpm_map,
};
QString NameOf(ControlName control);
