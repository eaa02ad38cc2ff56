/*
 * Turns the problem records of setup files, the setup history and the setup library into one
 * sentence each in the user's language. Each of the three public functions switches on the
 * record's kind and puts in only the fields that this kind fills its sentence with. For a setup
 * file the problem's path first goes through Where, which sets the studio's name for the part
 * before the file's key. A library problem that holds a refused setup is handed on to
 * SetupProblemText. No state is kept between calls, and the kind none gives an empty string.
 */
#include "ui/screens/setup_words.h"

#include <QCoreApplication>

#include "core/image/element.h"
#include "core/screens/slider_position.h"
#include "core/setup/setup_path.h"
#include "ui/screens/element_names.h"

namespace {

QString Text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// The two overloads take unsigned sizes and counts as well as signed limits at their full 64 bits.
// A plain int fits both equally well and would not compile as ambiguous, so such values go to
// QString::number directly.
QString Number(std::uint64_t number)
{
    return QString::number(number);
}

QString Number(std::int64_t number)
{
    return QString::number(number);
}

// Where in the file a problem is, as the studio names the part with the file's key beside
// it: "Round button 4 (buttons[3].led.green.hue)"; the key alone outside every part.
QString Where(const std::string& path)
{
    using Kind = SetupPathPlace::Kind;
    const SetupPathPlace place = PlaceOfPath(path);
    QString name;
    switch (place.kind) {
    // Returns before the "%1 (%2)" pattern below, which would otherwise put an empty name in front
    // of the bracketed key.
    case Kind::none:
        return Text(path);
    case Kind::button:
        name = ElementName(kFirstButton + place.number);
        break;
    case Kind::rotary_position:
        name = InputName({KeyInput::Kind::rotary_position, place.number});
        break;
    case Kind::extra_led:
        name = ElementName(kFirstExtraLed + place.number);
        break;
    case Kind::rpm_row:
        // The place's number counts from 0 and the user's rows from 1: number 0 reads "RPM row 1".
        name = QCoreApplication::translate("SetupWords", "RPM row %1").arg(place.number + 1);
        break;
    }
    // Both texts go in with one arg call, which replaces the markers in a single pass. With
    // chained calls, a "%2" inside the first text would be taken for a marker and replaced by the
    // second. The sentences below that show a value from the file rely on the same rule.
    return QCoreApplication::translate("SetupWords", "%1 (%2)").arg(name, Text(path));
}

}  // namespace

// Problems of the file as a whole begin with "file:", those of a single setting with its place
// from Where. The switch has no default label, so a compiler that warns of unhandled enumerators
// can point here when a kind is added; until it has a case, a new kind would give the empty string
// at the end.
QString SetupProblemText(const SetupProblem& problem)
{
    using Kind = SetupProblem::Kind;
    const QString path = Where(problem.path);
    const QString value = Text(problem.value);
    switch (problem.kind) {
    case Kind::none:
        break;
    case Kind::unreadable:
        return QCoreApplication::translate("SetupWords", "file: cannot be read (%1)").arg(Text(problem.system));
    case Kind::too_large:
        // A found size of 0 selects the sentence without a byte count, so the user is not told
        // that a file of 0 bytes is too large. The 1 MiB is written into both sentences and does
        // not follow a changed limit by itself.
        if (problem.found == 0)
            return QCoreApplication::translate("SetupWords", "file: is larger than a setup file can be (1 MiB)");
        return QCoreApplication::translate("SetupWords",
                                           "file: is %1 bytes, larger than a setup file can be (1 MiB)")
            .arg(Number(problem.found));
    case Kind::not_read_whole:
        return QCoreApplication::translate("SetupWords", "file: cannot be read whole");
    case Kind::empty:
        return QCoreApplication::translate("SetupWords", "file: is empty");
    case Kind::cut_short:
        return QCoreApplication::translate("SetupWords", "file: ends too early, at line %1: it was cut short")
            .arg(Number(problem.line));
    case Kind::damaged:
        return QCoreApplication::translate("SetupWords",
                                           "file: is damaged at line %1, column %2: it is not a setup file's text")
            .arg(Number(problem.line), Number(problem.column));
    case Kind::number_too_large:
        return QCoreApplication::translate("SetupWords", "file: holds a number too large to be any setting");
    case Kind::parser:
        return QCoreApplication::translate("SetupWords", "file: %1").arg(Text(problem.system));
    case Kind::no_object:
        return QCoreApplication::translate("SetupWords", "file: is not a setup file (no {...} object at its top)");
    case Kind::missing:
        return QCoreApplication::translate("SetupWords", "%1: is missing").arg(path);
    case Kind::not_object:
        return QCoreApplication::translate("SetupWords", "%1: must be an object {...}").arg(path);
    case Kind::not_list:
        return QCoreApplication::translate("SetupWords", "%1: must be a list [...] of %2 entries")
            .arg(path, Number(problem.count));
    // The order of the arguments matters: first what the file holds, then what it should hold.
    // With found 14 and count 15 it reads "holds 14 entries instead of 15".
    case Kind::wrong_count:
        return QCoreApplication::translate("SetupWords", "%1: holds %2 entries instead of %3")
            .arg(path, Number(problem.found), Number(problem.count));
    case Kind::not_whole_number:
        return QCoreApplication::translate("SetupWords", "%1: must be a whole number in %2..%3")
            .arg(path, Number(problem.low), Number(problem.high));
    // Brightness limits appear twice, as the file's numbers and converted by BrightnessPercent.
    // The test reads problem.path, the raw key, because `path` may already begin with a part's
    // name. The dot in the prefix limits it to keys inside the brightness object. The limits are
    // narrowed to int for the conversion and must fit one.
    case Kind::outside:
        // The file keeps the hub's brightness numbers; the studio shows them as percentages.
        if (problem.path.starts_with("brightness."))
            return QCoreApplication::translate("SetupWords", "%1: %2 is outside %3..%4 (%5-%6 % in the studio)")
                .arg(path, value, Number(problem.low), Number(problem.high),
                     QString::number(BrightnessPercent(static_cast<int>(problem.low))),
                     QString::number(BrightnessPercent(static_cast<int>(problem.high))));
        return QCoreApplication::translate("SetupWords", "%1: %2 is outside %3..%4")
            .arg(path, value, Number(problem.low), Number(problem.high));
    // The code ranges stand in the sentence itself and are not taken from the problem's low and
    // high, so a change of the key codes has to be made here and in the translations too. The
    // colour ranges further down are fixed in the same way.
    case Kind::not_key_code:
        return QCoreApplication::translate("SetupWords",
                                           "%1: %2 is not a key code: 0..14 send keys 1..15, 15 and 16 none")
            .arg(path, value);
    // Reads exactly two choices, so a setting with a third allowed word needs a sentence of its
    // own.
    case Kind::not_choice:
        return QCoreApplication::translate("SetupWords", "%1: %2 is not \"%3\" or \"%4\"")
            .arg(path, value, Text(problem.choices[0]), Text(problem.choices[1]));
    case Kind::not_colour:
        return QCoreApplication::translate(
                   "SetupWords", "%1: must be a colour {\"hue\": 0..359, \"sat\": 0..100, \"val\": 0..100}")
            .arg(path);
    case Kind::not_true_false:
        return QCoreApplication::translate("SetupWords", "%1: must be true or false").arg(path);
    case Kind::not_colour_list:
        return QCoreApplication::translate("SetupWords", "%1: must be a list [...] of %2 colours")
            .arg(path, Number(problem.count));
    // The expected format, like the version below, comes from the constant, so the sentence
    // follows when the constant changes.
    case Kind::wrong_format:
        return QCoreApplication::translate("SetupWords", "%1: %2 is not \"%3\"")
            .arg(path, value, QString::fromLatin1(kSetupFormat));
    case Kind::wrong_version:
        return QCoreApplication::translate("SetupWords", "%1: %2 is not supported; this studio reads version %3")
            .arg(path, value, QString::number(kSetupVersion));
    }
    // Reached by the kind none; callers can test the result with isEmpty().
    return {};
}

QString HistoryProblemText(const HistoryProblem& problem)
{
    const QString file = QString::fromStdString(problem.file.string());
    const QString system = Text(problem.system);
    switch (problem.kind) {
    case HistoryProblem::Kind::none:
        break;
    case HistoryProblem::Kind::folder_not_made:
        return QCoreApplication::translate("SetupWords", "the setup history folder %1 cannot be made (%2)")
            .arg(file, system);
    case HistoryProblem::Kind::entry_not_written:
        // When the system gave no words for the failure, the bracketed part is left out instead of
        // showing an empty "()".
        if (system.isEmpty())
            return QCoreApplication::translate("SetupWords", "the setup history entry %1 cannot be written")
                .arg(file);
        return QCoreApplication::translate("SetupWords", "the setup history entry %1 cannot be written (%2)")
            .arg(file, system);
    case HistoryProblem::Kind::backup_not_renamed:
        return QCoreApplication::translate("SetupWords", "the old setup backup %1 cannot be renamed (%2)")
            .arg(file, system);
    }
    return {};
}

// Only a failed removal adds the system's words; the other sentences name just the file.
QString LibraryProblemText(const LibraryProblem& problem)
{
    const QString file = QString::fromStdString(problem.file.string());
    switch (problem.kind) {
    case LibraryProblem::Kind::none:
        break;
    case LibraryProblem::Kind::not_written:
        return QCoreApplication::translate("SetupWords", "the library entry %1 cannot be written").arg(file);
    case LibraryProblem::Kind::not_removed:
        return QCoreApplication::translate("SetupWords", "the library entry %1 cannot be removed (%2)")
            .arg(file, Text(problem.system));
    // The reason lies in the nested setup problem, so the sentence is the one a refused setup file
    // gets and does not name the library entry. It is empty if the nested kind is none.
    case LibraryProblem::Kind::refused:
        return SetupProblemText(problem.setup);
    case LibraryProblem::Kind::no_folder:
        return QCoreApplication::translate("SetupWords", "the folder of %1 does not exist").arg(file);
    case LibraryProblem::Kind::not_exported:
        return QCoreApplication::translate("SetupWords", "%1 cannot be written").arg(file);
    }
    return {};
}
