#pragma once
// The commands of vantorctl, each on the session it is given; each returns its exit
// code (exit_codes.h) after saying what went wrong on standard error.
#include <string>

class CSession;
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

int ListCommand(CSession& session);
int InfoCommand(CSession& session);
// `file` "-" is standard output.
int ExportCommand(CSession& session, const std::string& file);
// `file` "-" is standard input. The whole file is checked before the hub is opened.
int ImportCommand(CSession& session, const std::string& file);
// Import's load and read-back on the hub the session has open.
int LoadOntoHub(CSession& session, const SVantor_Flash& setup);
int GetCommand(CSession& session, const std::string& name);
int SetCommand(CSession& session, const std::string& name, const std::string& value);
// Until the console says it was interrupted, or the hub goes away.
int MonitorCommand(CSession& session);
// Keeps the hub's setup in its history first, and asks on a terminal before anything is
// sent.
int FirmwareCommand(CSession& session, const std::string& boot_loader, const std::string& application,
                    const FirmwareChoices& choices);
