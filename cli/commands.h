#pragma once
// The commands of vantorctl, each on the session it is given; each returns its exit
// code (exit_codes.h) after saying what went wrong on standard error.
#include <optional>
#include <string>

class CSession;
class CSetupLoad;
struct SVantor_Flash;

// What `vantorctl firmware` may do without asking.
struct FirmwareChoices {
    // No question on a terminal; needed off one.
    bool yes = false;
    // Sends the release to a hub that already runs it.
    bool force = false;
    // Loads the setup kept before the update back onto the hub after it.
    bool restore = false;
};

// The time now as setup files write it, "2027-01-03T11:48:10Z".
std::string UtcNow();

int ListCommand(CSession& session);
int InfoCommand(CSession& session);
// `file` "-" is standard output.
int ExportCommand(CSession& session, const std::string& file);
// `file` "-" is standard input. The whole file is checked before the hub is opened.
int ImportCommand(CSession& session, const std::string& file);
// Import's load and read-back on the hub the session has open.
int LoadOntoHub(CSession& session, const SVantor_Flash& setup);
// Waits for a started load with a progress bar named `command` and says how it ended.
int FinishLoad(CSession& session, CSetupLoad& load, const std::string& command);
// `a` and `b` each a setup file, a library entry's name, or "hub": kDone when they hold
// the same setup, kFailed when they differ (listed on standard output), kUsage when one
// cannot be read.
int DiffCommand(CSession& session, const std::string& a, const std::string& b);
// Sends the hub only what differs from the setup of `source` (a file or a library
// entry's name); with `dry_run` only lists it.
int ApplyCommand(CSession& session, const std::string& source, bool dry_run);
int LibraryListCommand(CSession& session);
// Keeps the hub's setup in the library under `name`.
int LibrarySaveCommand(CSession& session, const std::string& name, const std::string& note);
// The entry's setup file on standard output.
int LibraryShowCommand(CSession& session, const std::string& name);
int LibraryDeleteCommand(CSession& session, const std::string& name);
// The library's commands take an entry by its name, or by its file where two entries
// share the name (which alone is refused, listing them).
// Without `note` the entry keeps its own.
int LibraryRenameCommand(CSession& session, const std::string& name, const std::string& new_name,
                         const std::optional<std::string>& note);
// A copy named "NAME copy".
int LibraryDuplicateCommand(CSession& session, const std::string& name);
// `file` checked whole first; named after the file without `name`.
int LibraryImportCommand(CSession& session, const std::string& file, const std::optional<std::string>& name);
// Into a folder that exists; none is made.
int LibraryExportCommand(CSession& session, const std::string& name, const std::string& file);
int GetCommand(CSession& session, const std::string& name);
int SetCommand(CSession& session, const std::string& name, const std::string& value);
// Until the console says it was interrupted, or the hub goes away.
int MonitorCommand(CSession& session);
// Keeps the hub's setup in its history first, and asks on a terminal before anything is
// sent.
int FirmwareCommand(CSession& session, const std::string& boot_loader, const std::string& application,
                    const FirmwareChoices& choices);
