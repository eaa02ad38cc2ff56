#pragma once
// vantorctl's words for a firmware file it refuses and an update that failed: which file
// is wrong and how, or where the update stopped and what happened. Files are named by
// the paths the command was given.
#include <string>

#include "core/firmware/firmware_image.h"
#include "core/firmware/firmware_update.h"

// "Firmware file /x/can_2.bin\nis missing."
std::string RefusalText(const FirmwareFileError& error);
// For a file that does not match its .sha256 file: both sums, each on a line under its
// name; else empty.
std::string SumsText(const FirmwareFileError& error);
// Where the update stopped (and at which block) and what happened, or the file it could
// not send with both sums.
std::string FailureText(const FirmwareFailure& failure);
