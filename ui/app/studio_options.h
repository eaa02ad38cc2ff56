#pragma once
// The studio's answers on the command line: `--help` and `--version` print and end the
// program before any window opens, so they work without a display, as for any program.
#include <QString>
#include <QStringList>
#include <optional>

// The text `--help` or `--version` (or `-h`) in `arguments` asks for, in the language
// installed; none when the window is to open.
std::optional<QString> StudioOptionText(const QStringList& arguments);
