/*
 * Compares two setups and lists what changed, grouped by element. For each element SetupDifference
 * makes a CDifference, feeds it pairs of values, of which only unequal ones are kept, and lets it
 * append itself to the result. The order is fixed: the hub, buttons, rotary positions, extra LEDs,
 * thresholds and then the rows of the RPM map. Neither image is changed.
 */
#include "core/setup/setup_difference.h"

#include <cstring>

#include "core/image/brightness.h"
#include "core/image/counts.h"
#include "core/image/element.h"

namespace {

// Collects the changed fields of one element. Into must be the last call, because it moves the
// collected element away.
class CDifference {
public:
    CDifference(DifferencePlace place, int index, int position = 0) : element_{place, index, position, {}} {}

    void Compare(DifferenceField field, int before, int after, int mode = 0)
    {
        // The two zeros are the first and last column, which only the RPM colours use.
        if (before != after)
            element_.fields.push_back({field, mode, 0, 0, before, after});
    }
    void Compare(const SLedData& before, const SLedData& after, int mode)
    {
        Compare(DifferenceField::hue, before.hue, after.hue, mode);
        Compare(DifferenceField::saturation, before.sat, after.sat, mode);
        Compare(DifferenceField::value, before.val, after.val, mode);
    }
    void Add(FieldDifference field) { element_.fields.push_back(field); }
    void Into(std::vector<ElementDifference>& differences)
    {
        // An element without changes leaves no entry, so equal setups give an empty list.
        if (!element_.fields.empty())
            differences.push_back(std::move(element_));
    }

private:
    ElementDifference element_;
};

bool SameColour(const SLedData& a, const SLedData& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

std::uint16_t Threshold(const SVantor_Flash& image, int row)
{
    // A copy: the packed thresholds may sit at odd addresses.
    std::uint16_t threshold = 0;
    // The offset is in bytes, two to a threshold: row 3 starts 6 bytes into the field.
    std::memcpy(&threshold, ImageBytes(image) + offsetof(SVantor_Flash, rpm_interval) + 2 * row, 2);
    return threshold;
}

}  // namespace

std::vector<ElementDifference> SetupDifference(const SVantor_Flash& before, const SVantor_Flash& after)
{
    std::vector<ElementDifference> differences;
    const S_Haltech& was = before.haltech;
    const S_Haltech& is = after.haltech;

    CDifference hub(DifferencePlace::hub, 0);
    hub.Compare(DifferenceField::keypad_mode, was.hmode, is.hmode);
    // The mode slot carries which brightness this is, since both entries use the same field name.
    hub.Compare(DifferenceField::brightness, before.led_brightness, after.led_brightness,
                static_cast<int>(Brightness::rpm_leds));
    hub.Compare(DifferenceField::brightness, before.button_brightness, after.button_brightness,
                static_cast<int>(Brightness::button_leds));
    hub.Compare(DifferenceField::power_up_lock, before.keil_reset, after.keil_reset);
    hub.Compare(DifferenceField::flash_level, before.rpm_interval_extra, after.rpm_interval_extra);
    // The whole field is compared, and the entry records only that the name changed, without the
    // old or new text.
    if (std::memcmp(before.factory.user_name, after.factory.user_name, sizeof before.factory.user_name) != 0)
        hub.Add({DifferenceField::owner_name});
    hub.Into(differences);

    for (int k = 0; k < kButtons; ++k) {
        CDifference button(DifferencePlace::element, kFirstButton + k);
        button.Compare(DifferenceField::key, was.button[k].key, is.button[k].key);
        if (k < kRoundButtons) {
            // Blink effects start at mode 1 and are stored one place lower, so mode 2 is
            // effect[1].
            for (int m = 1; m < kLedModes; ++m)
                button.Compare(DifferenceField::blink, was.button[k].effect[m - 1], is.button[k].effect[m - 1], m);
        }
        if (k < kLedButtons) {
            for (int m = 0; m < kLedModes; ++m)
                button.Compare(was.button[k].led[m], is.button[k].led[m], m);
        }
        button.Into(differences);
    }
    for (int p = 0; p < kRotarySwitches * kRotaryPositions; ++p) {
        // The flat index is split into switch and position: with eight positions a switch, p = 11
        // is position 3 of the right one.
        CDifference position(DifferencePlace::rotary_position,
                             p < kRotaryPositions ? kLeftRotarySwitch : kRightRotarySwitch, p % kRotaryPositions);
        position.Compare(DifferenceField::key, was.key_extra[p], is.key_extra[p]);
        position.Into(differences);
    }
    for (int e = 0; e < kExtraLeds; ++e) {
        CDifference led(DifferencePlace::element, kFirstExtraLed + e);
        led.Compare(was.extra_led[e], is.extra_led[e], 0);
        led.Into(differences);
    }
    for (int r = 0; r < kRpmRows; ++r) {
        // Thresholds and map rows are separate places, so a row that changed in both gives two
        // entries, with the thresholds of all rows listed first.
        CDifference threshold(DifferencePlace::threshold, r);
        threshold.Compare(DifferenceField::threshold, Threshold(before, r), Threshold(after, r));
        threshold.Into(differences);
    }
    for (int r = 0; r < kRpmRows; ++r) {
        CDifference row(DifferencePlace::rpm_row, r);
        // Neighbouring LEDs that changed make one stretch.
        for (int c = 0; c < kRpmColumns;) {
            const auto differs = [&](int column) {
                return !SameColour(before.rpm_map[kRpmColumns * r + column],
                                   after.rpm_map[kRpmColumns * r + column]);
            };
            if (!differs(c)) {
                ++c;
                continue;
            }
            int last = c;
            // The column limit is tested first, so that the stretch never runs on into the next
            // row's cells.
            while (last + 1 < kRpmColumns && differs(last + 1))
                ++last;
            // Changes in columns 2, 3, 4 and 7 give two entries, 2 to 4 and 7 to 7. They hold
            // columns only, so the colours have to be looked up in the images.
            row.Add({DifferenceField::rpm_colours, 0, c, last});
            c = last + 1;
        }
        row.Into(differences);
    }
    return differences;
}
