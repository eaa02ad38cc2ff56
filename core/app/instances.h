#pragma once
// The newest instance of the studio wins: at start-up it ends every other process that
// runs the same program for the same user. The listing reads a /proc-like tree so that
// tests can hand it a fake one and never touch real processes.
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

// The file name of the running executable, e.g. "vantor_studio".
std::string OwnProcessName();

// Processes under proc_root whose executable has the file name `name` and whose real
// user is `uid`, leaving out `self`. A process that vanishes while it is read, or whose
// details cannot be read (another user's), is skipped.
std::vector<pid_t> ListInstances(const std::filesystem::path& proc_root, const std::string& name, uid_t uid,
                                 pid_t self);

// Ends (SIGTERM) every other instance of this program run by this user, without waiting,
// and returns the ids it signalled.
std::vector<pid_t> EndOtherInstances();
