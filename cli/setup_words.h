#pragma once
// vantorctl's words for a setup file it refuses and a setup history entry it could not
// keep: "buttons[3].led.green.hue: 400 is outside 0..359".
#include <string>
#include <system_error>

#include "core/setup/setup_file.h"
#include "core/setup/setup_history.h"

// Where in the file and what is wrong there; "file: ..." for the file as a whole.
std::string SetupProblemText(const SetupProblem& problem);
// Why a setup file was not saved: "not saved: /x/setup.json cannot be written (Permission
// denied)", or that its folder is not there, for vantorctl makes no folders.
std::string SaveProblemText(const std::string& file, const std::error_code& error);
// "the setup history folder /x cannot be made (Permission denied)".
std::string HistoryProblemText(const HistoryProblem& problem);
