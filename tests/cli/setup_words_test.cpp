// vantorctl's words for a refused setup file and a setup history entry it could not keep.
#include "cli/setup_words.h"

#include <gtest/gtest.h>

namespace {

using Kind = SetupProblem::Kind;

// Pins the sentences vantorctl prints when a setup file is refused and when a setup history entry
// cannot be kept. Both tests run a table of problems through one function, SetupProblemText or
// HistoryProblemText, and compare the whole string. The problems are built by hand, so no file is
// read and the wording is checked apart from the code that finds the faults. SCOPED_TRACE names
// the failing row by its expected text.
TEST(CliSetupWords, NameWhereTheFileIsWrongAndHow)
{
    struct Case {
        SetupProblem problem;
        // Compared as a whole, so the place before the colon and the fault after it are both
        // fixed.
        const char* text;
    };
    // The designated initializers set just the fields a kind uses, and the rest keep their
    // defaults. Paths count from 0 but the words count from 1: buttons[2] is "Round button 3" and
    // rotary.right[7] is "Right rotary position 8". The prefix depends on the entry, as buttons[8]
    // is "Side key left" and not a ninth round button. Faults of the whole file have no path and
    // start with "file". too_large comes with and without a size, since the text must also work
    // when no size was found.
    const Case cases[] = {
        {{.kind = Kind::unreadable, .system = "No such file or directory"},
         "file: cannot be read (No such file or directory)"},
        {{.kind = Kind::too_large, .found = 1048577},
         "file: is 1048577 bytes, larger than a setup file can be (1 MiB)"},
        {{.kind = Kind::too_large}, "file: is larger than a setup file can be (1 MiB)"},
        {{.kind = Kind::not_read_whole}, "file: cannot be read whole"},
        {{.kind = Kind::empty}, "file: is empty"},
        {{.kind = Kind::cut_short, .line = 3}, "file: ends too early, at line 3: it was cut short"},
        {{.kind = Kind::damaged, .line = 2, .column = 13},
         "file: is damaged at line 2, column 13: it is not a setup file's text"},
        {{.kind = Kind::number_too_large}, "file: holds a number too large to be any setting"},
        {{.kind = Kind::parser, .system = "[json.exception.type_error.302] type must be number"},
         "file: [json.exception.type_error.302] type must be number"},
        {{.kind = Kind::no_object}, "file: is not a setup file (no {...} object at its top)"},
        {{.kind = Kind::wrong_format, .path = "format", .value = "\"palette\""},
         "format: \"palette\" is not \"vantor-studio-setup\""},
        {{.kind = Kind::wrong_version, .path = "version", .value = "2"},
         "version: 2 is not supported; this studio reads version 1"},
        {{.kind = Kind::missing, .path = "buttons[2].led.orange"},
         "Round button 3 (buttons[2].led.orange): is missing"},
        {{.kind = Kind::not_object, .path = "rotary"}, "rotary: must be an object {...}"},
        {{.kind = Kind::not_list, .path = "buttons", .count = 10}, "buttons: must be a list [...] of 10 entries"},
        {{.kind = Kind::wrong_count, .path = "buttons", .count = 10, .found = 9},
         "buttons: holds 9 entries instead of 10"},
        {{.kind = Kind::not_whole_number, .path = "buttons[0].led.red.hue", .low = 0, .high = 359},
         "Round button 1 (buttons[0].led.red.hue): must be a whole number in 0..359"},
        {{.kind = Kind::outside, .path = "buttons[3].led.green.hue", .value = "400", .low = 0, .high = 359},
         "Round button 4 (buttons[3].led.green.hue): 400 is outside 0..359"},
        {{.kind = Kind::outside, .path = "brightness.rpm_leds", .value = "10", .low = 50, .high = 255},
         "brightness.rpm_leds: 10 is outside 50..255 (20-100 % in the studio)"},
        {{.kind = Kind::not_key_code, .path = "rotary.right[7]", .value = "\"F1\""},
         "Right rotary position 8 (rotary.right[7]): \"F1\" is not a key code: 0..14 send keys 1..15, 15 and "
         "16 none"},
        {{.kind = Kind::not_choice, .path = "keypad_mode", .value = "\"C\"", .choices = {"A", "B"}},
         "keypad_mode: \"C\" is not \"A\" or \"B\""},
        {{.kind = Kind::not_colour, .path = "extra_leds[0]"},
         "Extra LED 1 (extra_leds[0]): must be a colour {\"hue\": 0..359, \"sat\": 0..100, \"val\": 0..100}"},
        {{.kind = Kind::not_true_false, .path = "buttons[5].blink.red"},
         "Round button 6 (buttons[5].blink.red): must be true or false"},
        {{.kind = Kind::outside, .path = "buttons[8].key", .value = "20", .low = 0, .high = 16},
         "Side key left (buttons[8].key): 20 is outside 0..16"},
        {{.kind = Kind::outside, .path = "rpm.thresholds[9]", .value = "65536", .low = 0, .high = 65535},
         "RPM row 10 (rpm.thresholds[9]): 65536 is outside 0..65535"},
        {{.kind = Kind::not_colour_list, .path = "rpm.map[3]", .count = 9},
         "RPM row 4 (rpm.map[3]): must be a list [...] of 9 colours"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // For rpm_leds the text adds the studio's percentages to the raw range: 50 of 255 is 19.6,
        // shown as 20 %, and 255 is 100 %.
        EXPECT_EQ(SetupProblemText(c.problem), c.text);
    }
}

TEST(CliSetupWords, NameTheHistoryFileThatCouldNotBeKept)
{
    using History = HistoryProblem::Kind;
    struct Case {
        HistoryProblem problem;
        const char* text;
    };
    // The fields are the kind, the path and the system's reason. The reason goes in brackets at
    // the end, and the row with an empty one shows that the brackets then go too.
    const Case cases[] = {
        {{History::folder_not_made, "/h/history-2A01", "Permission denied"},
         "the setup history folder /h/history-2A01 cannot be made (Permission denied)"},
        {{History::entry_not_written, "/h/history-2A01/e.json", "No space left on device"},
         "the setup history entry /h/history-2A01/e.json cannot be written (No space left on device)"},
        {{History::entry_not_written, "/h/history-2A01/e.json", ""},
         "the setup history entry /h/history-2A01/e.json cannot be written"},
        {{History::backup_not_renamed, "/h/last-setup-2A01.json", "Read-only file system"},
         "the old setup backup /h/last-setup-2A01.json cannot be renamed (Read-only file system)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HistoryProblemText(c.problem), c.text);
    }
}

}  // namespace
