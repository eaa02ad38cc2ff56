#pragma once
// What one edit did to the image: the stretch of it that changed, as it was and as it
// became, and what names it on the wire. Writing `before` back and sending the same
// report(s) takes the edit back; writing `after` does it again.
#include <cstddef>
#include <cstdint>
#include <vector>

enum class EditKind {
    // Sent at once, one report each.
    key,
    led_colour,
    effect,
    keypad_mode,
    brightness,
    power_up_lock,
    owner_name,
    // Held in the image until the RPM editor is left.
    rpm_map,
    rpm_thresholds,
    flash_level,
    // A whole setup, sent by its own write plan.
    setup,
};

// Kinds that stay in the image until their own send takes them to the hub: the RPM
// editor's, when it is left, and a setup's, by its write plan.
constexpr bool HeldBack(EditKind kind)
{
    return kind == EditKind::rpm_map || kind == EditKind::rpm_thresholds || kind == EditKind::flash_level ||
        kind == EditKind::setup;
}

struct EditRecord {
    EditKind kind;
    // The element number, and the LED mode (colour, effect), the rotary position (key)
    // or the brightness mode that the report names with it; 0 where it names none. For a
    // setup, 1 when it carries the owner's name (an Apply), 0 when not (a Load).
    int index = 0;
    int mode = 0;
    // Where the stretch starts in the image.
    std::size_t offset = 0;
    std::vector<std::uint8_t> before;
    std::vector<std::uint8_t> after;

    bool Changed() const { return before != after; }
};
