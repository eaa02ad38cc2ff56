#pragma once
// What the firmware dialog says of the files it offers and refuses, of the stage an update
// is in and of a failed update, in the user's language: which file is wrong and how, or
// where the update stopped and what the user can do.
#include <QString>

#include "core/firmware/firmware_check.h"
#include "core/firmware/firmware_image.h"
#include "core/firmware/firmware_update.h"

// The message shown when a firmware file cannot be sent, the file named as
// `files/<name>`, where the studio keeps it.
QString RefusalText(const FirmwareFileError& error);
// For a file that does not match its .sha256 file: both sums, each on a line under its
// name; else empty. Apart from RefusalText, since a sum is too wide for the dialog's
// message line.
QString SumsText(const FirmwareFileError& error);
// A file about to be sent: its name and size on one line, its SHA-256 on the next (the
// only line wide enough for it in the dialog).
QString FileFactsText(const FirmwareFileFacts& file);
// The stage an update is in, as the dialog names it while it runs.
QString StageText(FirmwareStage stage);
// Where a failed update stopped, in the stages the dialog names as it runs (and the
// block), and what happened, in plain words.
QString FailureText(const FirmwareFailure& failure);
// What the user can do after `failure`: plug the hub in when it is away, else press
// Retry, with what to try when the same failure comes again.
QString FailureAdvice(const FirmwareFailure& failure, bool hub_there);
