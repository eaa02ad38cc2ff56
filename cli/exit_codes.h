#pragma once
// vantorctl's exit codes, as --help and the manual page list them.
enum Exit : int {
    kDone = 0,
    // The message says what failed and where.
    kFailed = 1,
    kUsage = 2,
    kNoHub = 3,
    // Another program (the studio) holds the hub.
    kBusy = 4,
};
