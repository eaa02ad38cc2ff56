#pragma once
// The live Haltech channel monitor: the keypad the hub presents on the CAN bus, 15 key
// tiles in three rows of five, numbered 1..15, that turn blue while pressed, each with its
// green, orange and red lamp above it. It only shows what the live input reports; it writes nothing.
#include <QPixmap>
#include <QPoint>
#include <cstdint>
#include <span>

#include "core/device/live_view.h"

class MyLabel;
class QWidget;

class CHaltech_Panel {
public:
    static constexpr int kKeysPerRow = 5;

    // Set before Set().
    QWidget* parent = nullptr;
    QPoint location{801, 140};

    MyLabel* base = nullptr;
    // Key j, row by row, five to a row.
    MyLabel* key[kKeypadKeys] = {};
    // Lamp 3j + c of key j: c = 0 green, 1 orange, 2 red, left to right.
    MyLabel* led[kLampEntries] = {};

    void Set();
    // Shows every key (non-zero = pressed) and every lamp (non-zero = lit).
    void Update(std::span<const std::int32_t, kKeypadKeys> key_buffer,
                std::span<const std::int32_t, kLampEntries> led_buffer);

private:
    // Each key's two tiles, drawn once: the monitor redraws whenever a key or lamp changes.
    QPixmap pressed_[kKeypadKeys];
    QPixmap released_[kKeypadKeys];
};
