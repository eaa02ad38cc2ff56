#pragma once
// The commands of vantorctl, each on the session it is given; each returns its exit
// code (exit_codes.h) after saying what went wrong on standard error.
#include <string>

class CSession;

int ListCommand(CSession& session);
int InfoCommand(CSession& session);
// `file` "-" is standard output.
int ExportCommand(CSession& session, const std::string& file);
// `file` "-" is standard input. The whole file is checked before the hub is opened.
int ImportCommand(CSession& session, const std::string& file);
int GetCommand(CSession& session, const std::string& name);
int SetCommand(CSession& session, const std::string& name, const std::string& value);
// Until the console says it was interrupted, or the hub goes away.
int MonitorCommand(CSession& session);
int FirmwareCommand(CSession& session, const std::string& boot_loader, const std::string& application);
