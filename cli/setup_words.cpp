/*
 * Puts refused setup files and failed saves into words for the terminal. For a setup file,
 * SetupProblemText joins where and what: PlaceOfPath sorts the path into a part of the hub,
 * StudioName names that part, and What phrases the fault from the problem's kind. The other two
 * public functions work from a system error and a history problem. They just return text; printing
 * it and choosing the exit code are left to the caller.
 */
#include "cli/setup_words.h"

#include "cli/utf8_path.h"
#include "core/image/counts.h"
#include "core/screens/slider_position.h"
#include "core/setup/setup_path.h"

#include <string_view>

namespace {

std::string Range(const SetupProblem& problem)
{
    return std::to_string(problem.low) + ".." + std::to_string(problem.high);
}

// What is wrong, without where.
std::string What(const SetupProblem& problem)
{
    using Kind = SetupProblem::Kind;
    // A kind without a case here would come out as an empty phrase, as none does; add the case
    // along with the kind.
    switch (problem.kind) {
    case Kind::none:
        break;
    case Kind::unreadable:
        return "cannot be read (" + problem.system + ")";
    case Kind::too_large:
        // Zero stands for a size that is not known: ReadStandardInput gives up once past the limit
        // and reports the kind alone.
        if (problem.found == 0)
            return "is larger than a setup file can be (1 MiB)";
        return "is " + std::to_string(problem.found) + " bytes, larger than a setup file can be (1 MiB)";
    case Kind::not_read_whole:
        return "cannot be read whole";
    case Kind::empty:
        return "is empty";
    case Kind::cut_short:
        return "ends too early, at line " + std::to_string(problem.line) + ": it was cut short";
    case Kind::damaged:
        return "is damaged at line " + std::to_string(problem.line) + ", column " +
            std::to_string(problem.column) + ": it is not a setup file's text";
    case Kind::number_too_large:
        return "holds a number too large to be any setting";
    case Kind::parser:
        return problem.system;
    case Kind::no_object:
        return "is not a setup file (no {...} object at its top)";
    case Kind::missing:
        return "is missing";
    case Kind::not_object:
        return "must be an object {...}";
    case Kind::not_list:
        return "must be a list [...] of " + std::to_string(problem.count) + " entries";
    case Kind::wrong_count:
        return "holds " + std::to_string(problem.found) + " entries instead of " + std::to_string(problem.count);
    case Kind::not_whole_number:
        return "must be a whole number in " + Range(problem);
    case Kind::outside:
        return problem.value + " is outside " + Range(problem);
    case Kind::not_key_code:
        return problem.value + " is not a key code: 0..14 send keys 1..15, 15 and 16 none";
    case Kind::not_choice:
        // Both choices must be filled in for this kind, as the phrase names exactly two.
        return problem.value + " is not \"" + problem.choices[0] + "\" or \"" + problem.choices[1] + "\"";
    case Kind::not_colour:
        return "must be a colour {\"hue\": 0..359, \"sat\": 0..100, \"val\": 0..100}";
    case Kind::not_true_false:
        return "must be true or false";
    case Kind::not_colour_list:
        return "must be a list [...] of " + std::to_string(problem.count) + " colours";
    case Kind::wrong_format:
        return problem.value + " is not \"" + kSetupFormat + "\"";
    case Kind::wrong_version:
        return problem.value + " is not supported; this studio reads version " + std::to_string(kSetupVersion);
    }
    return {};
}

// What the studio calls the part a path of the file is in: "Round button 4" for
// buttons[3], "Right rotary position 8" for rotary.right[7]; empty for the rest.
std::string StudioName(std::string_view path)
{
    using Kind = SetupPathPlace::Kind;
    const SetupPathPlace place = PlaceOfPath(path);
    // Counts from 0 within its kind, which is why the texts add 1.
    const int k = place.number;
    switch (place.kind) {
    case Kind::none:
        break;
    case Kind::button:
        // One count runs over the round buttons, the small buttons and the side keys, in that
        // order. The first number past the round ones is the small left button, and the first past
        // the small ones is the left side key.
        if (k < kRoundButtons)
            return "Round button " + std::to_string(k + 1);
        if (k < kRoundButtons + kSmallButtons)
            return k == kRoundButtons ? "Small button left" : "Small button right";
        return k == kRoundButtons + kSmallButtons ? "Side key left" : "Side key right";
    case Kind::rotary_position:
        // The left switch has the first kRotaryPositions numbers, the right one those after. For
        // rotary.right[7] the number is kRotaryPositions + 7, the remainder 7, and the text says
        // position 8.
        return std::string(k < kRotaryPositions ? "Left" : "Right") + " rotary position " +
            std::to_string(k % kRotaryPositions + 1);
    case Kind::extra_led:
        return "Extra LED " + std::to_string(k + 1);
    case Kind::rpm_row:
        return "RPM row " + std::to_string(k + 1);
    }
    return {};
}

}  // namespace

std::string SetupProblemText(const SetupProblem& problem)
{
    if (problem.path.empty())
        return "file: " + What(problem);
    const std::string name = StudioName(problem.path);
    std::string what = What(problem);
    // The file keeps the hub's 50..255; the studio shows them as percentages.
    if (problem.kind == SetupProblem::Kind::outside && problem.path.starts_with("brightness."))
        what += " (" + std::to_string(BrightnessPercent(static_cast<int>(problem.low))) + "-" +
            std::to_string(BrightnessPercent(static_cast<int>(problem.high))) + " % in the studio)";
    // Where the studio has a name for the place, it leads and the path follows in brackets: "Round
    // button 4 (buttons[3].led.green.hue): 400 is outside 0..359". Otherwise the path stands
    // alone.
    return (name.empty() ? problem.path : name + " (" + problem.path + ")") + ": " + what;
}

std::string SaveProblemText(const std::string& file, const std::error_code& error)
{
    const std::filesystem::path path = PathFromUtf8(file);
    // These two errors point at the folder and not the file: a part of the path is missing, or is
    // no folder.
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
        // A bare file name has no parent path; its folder is the current one, shown as a dot.
        const std::string folder = path.has_parent_path() ? Utf8Name(path.parent_path()) : std::string(".");
        return "not saved: there is no folder " + folder + " (" + error.message() + "); nothing was made.";
    }
    return "not saved: " + file + " cannot be written (" + error.message() + ").";
}

std::string HistoryProblemText(const HistoryProblem& problem)
{
    const std::string file = Utf8Name(problem.file);
    // Left out altogether when there is no system text, so that no empty brackets appear.
    const std::string because = problem.system.empty() ? std::string() : " (" + problem.system + ")";
    switch (problem.kind) {
    case HistoryProblem::Kind::none:
        break;
    case HistoryProblem::Kind::folder_not_made:
        return "the setup history folder " + file + " cannot be made" + because;
    case HistoryProblem::Kind::entry_not_written:
        return "the setup history entry " + file + " cannot be written" + because;
    case HistoryProblem::Kind::backup_not_renamed:
        return "the old setup backup " + file + " cannot be renamed" + because;
    }
    return {};
}
