/*
 * Describes a setup as a table of named byte ranges in the image, each with a test for whether the
 * hub's read answered for it. Copying and comparing walk this same table, so an entry added in
 * MakeItems takes part in both. The owner's name is kept outside the table, so ApplySetup,
 * DifferingItems and CheckItems leave it alone, while ApplyOwner and DifferingSettings handle it.
 */
#include "core/edit/setup_items.h"

#include <cstring>

#include "core/device/command_items.h"

namespace {

constexpr std::size_t kHaltech = offsetof(SVantor_Flash, haltech);
// Where button 0's record starts in the image.
constexpr std::size_t kButtonRecords = kHaltech + offsetof(S_Haltech, button);

std::string Indexed(const std::string& name, int at)
{
    return name + "[" + std::to_string(at) + "]";
}

bool Keys(const ConfigurationAnswers& answers)
{
    return answers.keys;
}
bool Effects(const ConfigurationAnswers& answers)
{
    return answers.effects;
}
bool ExtraLeds(const ConfigurationAnswers& answers)
{
    // The last part of the LED answer decides for all the extra LEDs together.
    return answers.leds[kHledParts - 1];
}
bool Mode(const ConfigurationAnswers& answers)
{
    return answers.mode;
}
bool Brightnesses(const ConfigurationAnswers& answers)
{
    return answers.brightness;
}
bool Owner(const ConfigurationAnswers& answers)
{
    return answers.owner;
}
bool PowerUpLock(const ConfigurationAnswers& answers)
{
    return answers.power_up_lock;
}
bool RpmInterval(const ConfigurationAnswers& answers)
{
    return answers.rpm_interval;
}

// The order of the entries here is the order in which the comparisons report names.
std::vector<SetupItem> MakeItems()
{
    std::vector<SetupItem> items;
    items.push_back({"keypad_mode", kHaltech + offsetof(S_Haltech, hmode), 1, Mode});
    items.push_back({"brightness.rpm_leds", offsetof(SVantor_Flash, led_brightness), 1, Brightnesses});
    items.push_back({"brightness.button_leds", offsetof(SVantor_Flash, button_brightness), 1, Brightnesses});
    items.push_back({"power_up_lock", offsetof(SVantor_Flash, keil_reset), 1, PowerUpLock});
    for (int k = 0; k < kButtons; ++k) {
        const std::string button = Indexed("buttons", k);
        const std::size_t at = kButtonRecords + sizeof(SHButtonData) * k;
        items.push_back({button + ".key", at + offsetof(SHButtonData, key), 1, Keys});
        if (k < kRoundButtons) {
            // Mode 0 has no blink effect and no byte in `effect`, so mode 1 uses the first byte,
            // at `m - 1` = 0.
            for (int m = 1; m < kLedModes; ++m) {
                // Buttons from kReadEffectButtons on get no test. Such an item is still applied
                // and listed by DifferingSettings, but DifferingItems and CheckItems pass over it.
                items.push_back({button + ".blink." + kLedModeNames[m],
                                 at + offsetof(SHButtonData, effect) + m - 1, 1,
                                 k < kReadEffectButtons ? Effects : nullptr});
            }
        }
        if (k < kLedButtons) {
            for (int m = 0; m < kLedModes; ++m) {
                // The test runs long after these loops have ended, so `k` and `m` are captured by
                // value.
                items.push_back({button + ".led." + kLedModeNames[m],
                                 at + offsetof(SHButtonData, led) + sizeof(SLedData) * m, sizeof(SLedData),
                                 [k, m](const ConfigurationAnswers& answers) {
                                     return HledColourArrived(answers.leds, k, m);
                                 }});
            }
        }
    }
    const std::size_t rotary = kHaltech + offsetof(S_Haltech, key_extra);
    // Both switches share one run of bytes, the left one first. At p = kRotaryPositions the name
    // becomes rotary.right[0], while the offset simply runs on.
    for (int p = 0; p < kRotarySwitches * kRotaryPositions; ++p) {
        items.push_back({Indexed(p < kRotaryPositions ? "rotary.left" : "rotary.right", p % kRotaryPositions),
                         rotary + p, 1, Keys});
    }
    const std::size_t extra = kHaltech + offsetof(S_Haltech, extra_led);
    for (int e = 0; e < kExtraLeds; ++e)
        items.push_back({Indexed("extra_leds", e), extra + sizeof(SLedData) * e, sizeof(SLedData), ExtraLeds});
    // Each threshold takes two bytes, so row 3 starts 6 bytes into `rpm_interval`.
    for (int r = 0; r < kRpmRows; ++r) {
        items.push_back(
            {Indexed("rpm.thresholds", r), offsetof(SVantor_Flash, rpm_interval) + 2 * r, 2, RpmInterval});
    }
    items.push_back({"rpm.flash", offsetof(SVantor_Flash, rpm_interval_extra), 1, RpmInterval});
    for (int r = 0; r < kRpmRows; ++r) {
        for (int c = 0; c < kRpmColumns; ++c) {
            // The map is stored row by row, so rpm.map[1][0] is colour kRpmColumns. It is read in
            // chunks of kRpmChunkColours, and the division below finds the flag of the chunk that
            // holds this colour.
            const int colour = kRpmColumns * r + c;
            items.push_back({Indexed(Indexed("rpm.map", r), c),
                             offsetof(SVantor_Flash, rpm_map) + sizeof(SLedData) * colour, sizeof(SLedData),
                             [colour](const ConfigurationAnswers& answers) {
                                 return answers.rpm_map[colour / kRpmChunkColours];
                             }});
        }
    }
    return items;
}

bool Differs(const SetupItem& item, const SVantor_Flash& sent, const SVantor_Flash& held)
{
    return std::memcmp(ImageBytes(sent) + item.offset, ImageBytes(held) + item.offset, item.size) != 0;
}

}  // namespace

const std::vector<SetupItem>& SetupItems()
{
    // Built on the first call and kept until the program ends, so references to the table and its
    // items stay valid.
    static const std::vector<SetupItem> items = MakeItems();
    return items;
}

const SetupItem& OwnerItem()
{
    static const SetupItem owner{"owner", offsetof(SVantor_Flash, factory) + offsetof(S_Factory_Data, user_name),
                                 sizeof(S_Factory_Data::user_name), Owner};
    return owner;
}

// Copies the whole field, including whatever follows the text's closing zero.
void ApplyOwner(const SVantor_Flash& from, SVantor_Flash& to)
{
    const SetupItem& owner = OwnerItem();
    std::memcpy(ImageBytes(to) + owner.offset, ImageBytes(from) + owner.offset, owner.size);
}

// Bytes that no item covers keep what `to` held. No lock is taken here, so a caller that passes a
// shared image has to hold its lock.
void ApplySetup(const SVantor_Flash& from, SVantor_Flash& to)
{
    for (const SetupItem& item : SetupItems())
        std::memcpy(ImageBytes(to) + item.offset, ImageBytes(from) + item.offset, item.size);
}

// No answers are consulted: a setting the read missed is compared with whatever `held` has in its
// place. CheckItems tells the two cases apart.
std::vector<std::string> DifferingItems(const SVantor_Flash& sent, const SVantor_Flash& held)
{
    std::vector<std::string> differing;
    for (const SetupItem& item : SetupItems()) {
        if (item.answered && Differs(item, sent, held))
            differing.push_back(item.name);
    }
    return differing;
}

// Compares items without a test as well, since both sides are plain images and nothing depends on
// what a hub can report.
std::vector<std::string> DifferingSettings(const SVantor_Flash& a, const SVantor_Flash& b)
{
    std::vector<std::string> differing;
    for (const SetupItem& item : SetupItems()) {
        if (Differs(item, a, b))
            differing.push_back(item.name);
    }
    if (Differs(OwnerItem(), a, b))
        differing.push_back(OwnerItem().name);
    return differing;
}

ItemCheck CheckItems(const SVantor_Flash& sent, const SVantor_Flash& held, const ConfigurationAnswers& answers)
{
    ItemCheck check;
    for (const SetupItem& item : SetupItems()) {
        if (!item.answered)
            continue;
        // An unanswered item is not compared, because its bytes in `held` did not come from this
        // read. Each item therefore lands in one list at most, and two empty lists mean that every
        // item with a test was answered and matches.
        if (!item.answered(answers))
            check.unread.push_back(item.name);
        else if (Differs(item, sent, held))
            check.differing.push_back(item.name);
    }
    return check;
}
