#pragma once
// What the firmware dialog says when an update cannot start or fails, in Chinese or in
// English (UTF-8): which file is wrong and how, or what happened at which stage and
// block. Toolkit-free, so that every message can be checked without a window.
#include <string>

#include "core/firmware/firmware_image.h"
#include "core/firmware/firmware_update.h"

// The message shown when a firmware file cannot be sent. The file is named as
// `files/<name>`, where the studio keeps it, unless `shown` names it otherwise.
std::string RefusalText(const FirmwareFileError& error, bool chinese, const std::string& shown = {});
// The message shown when an update failed: what happened, naming the stage and the
// block where it stopped. A file is named by its whole path when `full_paths` says so.
std::string FailureText(const FirmwareFailure& failure, bool chinese, bool full_paths = false);
