/*
 * Turns the command line into the text to print, or into nothing when the window should open. It
 * prints nothing itself: RunStudio asks once to see whether there is an answer, sets the language,
 * then asks again for the translated text.
 */
#include "ui/app/studio_options.h"

#include "ui/app/diagnostics_report.h"

#include <QCoreApplication>

namespace {
QString HelpText()
{
    return QCoreApplication::translate(
        "StudioOptions",
        "Usage: vantor_studio [--language zh|en]\n"
        "Sets up the Vantor steering-wheel button hub: keys, LED colours, brightness and the RPM map.\n"
        "Every change goes to the hub at once; Ctrl+Z undoes it.\n\n"
        "  --language zh|en  show the Chinese or the English texts\n"
        "  --help            print this help and exit\n"
        "  --version         print the version and exit\n\n"
        "The manual page (man vantor_studio) tells of setups, backups, undo, the library and the demo.\n");
}
}  // namespace

std::optional<QString> StudioOptionText(const QStringList& arguments)
{
    // The first of the two named wins, as with most programs; the program's own name is
    // no option.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return HelpText();
        // No screen is passed, because RunStudio asks before the QApplication exists.
        if (argument == QLatin1String("--version"))
            return QStringLiteral("vantor_studio %1\n").arg(CurrentStudioFacts(nullptr).version);
    }
    // Other arguments are passed over without complaint: "--language en" ends here, while
    // "--language en --version" matches at index 3.
    return std::nullopt;
}
