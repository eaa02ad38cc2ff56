#pragma once
// What the studio says of a setup file it refuses and of a setup history entry it could
// not keep, in the user's language. A value's path stays as the file writes it, since it
// names the file's own keys; the system's words stay as the system gives them.
#include <QString>

#include "core/setup/setup_file.h"
#include "core/setup/setup_history.h"
#include "core/setup/setup_library.h"

// "buttons[3].led.green.hue: 400 is outside 0..359", "file: is empty".
QString SetupProblemText(const SetupProblem& problem);
// "the setup history folder /x cannot be made (Permission denied)".
QString HistoryProblemText(const HistoryProblem& problem);
// "the library entry /x/Spa.json cannot be removed (Permission denied)".
QString LibraryProblemText(const LibraryProblem& problem);
