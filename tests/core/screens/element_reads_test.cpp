// Which of an element's settings a read went without: a table over the elements and the
// replies that did not come.
#include "core/screens/element_reads.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "core/image/element.h"

namespace {

// The starting point of each case: with every reply in, a setting reported as unread can only come
// from a flag the case clears.
ConfigurationAnswers AllAnswered()
{
    ConfigurationAnswers answers;
    answers.keys = answers.effects = answers.mode = answers.rpm_interval = true;
    answers.leds = {true, true, true};
    answers.rpm_map.fill(true);
    return answers;
}

TEST(ElementReads, NameWhatTheReadWentWithoutForEachElement)
{
    using enum HubSetting;
    struct Case {
        std::string name;
        int index;
        std::function<void(ConfigurationAnswers&)> unanswered;
        // The order counts in the comparison: keys, then leds, then effects.
        std::vector<HubSetting> want;
    };
    const auto none = [](ConfigurationAnswers&) {};
    const auto no_keys = [](ConfigurationAnswers& a) { a.keys = false; };
    // The part number is captured by value, since the inner function runs after this call has
    // returned.
    const auto no_part = [](int part) { return [part](ConfigurationAnswers& a) { a.leds[part] = false; }; };
    const auto no_effects = [](ConfigurationAnswers& a) { a.effects = false; };
    // A missing reply is named only where the element depends on it. Without part 0 the button at
    // kFirstButton + 3 reports nothing, without part 1 it reports leds. Index 40 is no element and
    // gives an empty list even with the keys missing.
    const Case cases[] = {
        {"all read", kFirstButton, none, {}},
        {"keys of a round button", kFirstButton, no_keys, {keys}},
        {"keys of a rotary switch", kLeftRotarySwitch, no_keys, {keys}},
        {"an extra LED has no key", 31, no_keys, {}},
        {"part 0 carries button 1", kFirstButton, no_part(0), {leds}},
        {"part 1 brings button 4's light colour too", kFirstButton + 3, no_part(0), {}},
        {"part 1 carries the rest of button 4", kFirstButton + 3, no_part(1), {leds}},
        {"part 2 carries the extra LEDs", 33, no_part(2), {leds}},
        {"part 2 is not button 1's", kFirstButton, no_part(2), {}},
        {"a side key has no LED", kFirstButton + 8, no_part(2), {}},
        {"effects of round button 1", kFirstButton, no_effects, {effects}},
        {"round button 6's effects are never read", kFirstButton + 5, no_effects, {}},
        {"everything of round button 2",
         kFirstButton + 1,
         [](ConfigurationAnswers& a) { a = {}; },
         {keys, leds, effects}},
        {"no element", 40, no_keys, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigurationAnswers answers = AllAnswered();
        c.unanswered(answers);
        EXPECT_EQ(UnreadOf(c.index, answers), c.want);
    }
}

TEST(ElementReads, TheMapNamesItsThresholdsAndItsChunks)
{
    ConfigurationAnswers answers = AllAnswered();
    EXPECT_TRUE(UnreadOfMap(answers).empty());
    // One missing chunk is enough to name the map, and the list holds it once.
    answers.rpm_map[6] = false;
    EXPECT_EQ(UnreadOfMap(answers), std::vector<HubSetting>{HubSetting::rpm_map});
    // Chunk 6 is still missing here, so both settings are named, thresholds first.
    answers.rpm_interval = false;
    EXPECT_EQ(UnreadOfMap(answers), (std::vector<HubSetting>{HubSetting::rpm_thresholds, HubSetting::rpm_map}));
}

}  // namespace
