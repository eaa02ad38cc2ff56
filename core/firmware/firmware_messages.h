#pragma once
// What the firmware dialog says when an update cannot start or fails, in Chinese or in
// English (UTF-8): which file is wrong and how, or what happened at which stage and
// block. Toolkit-free, so that every message can be checked without a window.
#include <string>

#include "core/firmware/firmware_check.h"
#include "core/firmware/firmware_image.h"
#include "core/firmware/firmware_update.h"

// The message shown when a firmware file cannot be sent. The file is named as
// `files/<name>`, where the studio keeps it, unless `shown` names it otherwise.
std::string RefusalText(const FirmwareFileError& error, bool chinese, const std::string& shown = {});
// For a file that does not match its .sha256 file: both sums, each on a line under its
// name; else empty.
// Apart from RefusalText, since a sum is too wide for the dialog's message line.
std::string SumsText(const FirmwareFileError& error, bool chinese);
// A file about to be sent, as the offer and vantorctl show it: its name and size on one
// line, its SHA-256 on the next (the only line wide enough for it in the dialog).
std::string FileFactsText(const FirmwareFileFacts& file, bool chinese);
// The message shown when an update failed: where it stopped, in the stages the dialog
// names as it runs (and the block), and what happened, in plain words. A file is named by
// its whole path when `full_paths` says so.
std::string FailureText(const FirmwareFailure& failure, bool chinese, bool full_paths = false);
// What the user of the dialog can do after `failure`: plug the hub in when it is away,
// else press Retry, with what to try when the same failure comes again.
std::string FailureAdvice(const FirmwareFailure& failure, bool hub_there, bool chinese);
// The stage an update is in, as the dialog names it while it runs.
std::string StageText(FirmwareStage stage, bool chinese);
