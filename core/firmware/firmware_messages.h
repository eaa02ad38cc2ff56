#pragma once
// What the firmware dialog says when an update cannot start or fails, in Chinese or in
// English (UTF-8): which file is wrong and how, or what happened at which stage and
// block. Toolkit-free, so that every message can be checked without a window.
#include <string>

#include "core/firmware/firmware_image.h"
#include "core/firmware/firmware_update.h"

// The message shown when a firmware file cannot be sent.
std::string RefusalText(const FirmwareFileError& error, bool chinese);
// The message shown when an update failed: what happened, naming the stage and the
// block where it stopped.
std::string FailureText(const FirmwareFailure& failure, bool chinese);
