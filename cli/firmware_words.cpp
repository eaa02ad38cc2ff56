/*
 * Turns the structured errors of the firmware check and the update into English text. A refused
 * file gets its path and problem, and a checksum mismatch can be followed by both sums. A failed
 * transfer gets the stage, the block where the step counts blocks, and the cause. The texts
 * contain line breaks, so a caller that needs a single line has to replace them.
 */
#include "cli/firmware_words.h"

#include "cli/utf8_path.h"

std::string RefusalText(const FirmwareFileError& error)
{
    const std::string file = Utf8Name(error.path);
    switch (error.problem) {
    // The cases read different fields: too_large needs size and largest, same_as_other needs
    // other, and the rest use the path alone.
    case FirmwareFileProblem::missing:
        return "Firmware file " + file + "\nis missing.";
    case FirmwareFileProblem::unreadable:
        return "Firmware file " + file + "\ncannot be read.";
    case FirmwareFileProblem::too_large:
        return "Firmware file " + file + "\nis too large (" + std::to_string(error.size) + " bytes, " +
            std::to_string(error.largest) + " at most).";
    case FirmwareFileProblem::empty:
        return "Firmware file " + file + "\nis empty.";
    case FirmwareFileProblem::same_as_other:
        return "Firmware file " + file + "\nholds the same bytes as " + Utf8Name(error.other) + ".";
    case FirmwareFileProblem::sum_file_unreadable:
        return "The .sha256 file beside firmware file\n" + file + " holds no sum that can be read.";
    case FirmwareFileProblem::sum_mismatch:
        return "Firmware file " + file + "\ndoes not match its .sha256 file.";
    }
    return {};
}

std::string SumsText(const FirmwareFileError& error)
{
    if (error.problem != FirmwareFileProblem::sum_mismatch)
        return {};
    return "the .sha256 file says:\n" + error.sum_expected + "\nthe file's bytes give:\n" + error.sum_found;
}

std::string FailureText(const FirmwareFailure& failure)
{
    // A failure that carries a file is about that file, so its stage, block and cause are left
    // out.
    if (failure.file) {
        const std::string sums = SumsText(*failure.file);
        return RefusalText(*failure.file) + (sums.empty() ? "" : "\n" + sums);
    }
    std::string where;
    // A step that belongs to no stage is worded as checking.
    switch (StageOf(failure.step).value_or(FirmwareStage::checking)) {
    case FirmwareStage::boot_loader:
        where = "in step 1 of 2 (boot loader)";
        break;
    case FirmwareStage::application:
        where = "in step 2 of 2 (application)";
        break;
    case FirmwareStage::checking:
        where = "while checking what was written";
        break;
    }
    // This step overrides the stage wording chosen above, so the test has to stay after the
    // switch.
    if (failure.step == FirmwareStep::application_end)
        where = "as it finished";
    std::string what;
    switch (failure.cause) {
    case FirmwareCause::disconnected:
        what = "the hub was unplugged";
        break;
    case FirmwareCause::silent:
        what = "the hub stopped answering";
        break;
    case FirmwareCause::mismatch:
        what = "the hub held other data";
        break;
    }
    // For example, block 12 of 340 in the application stage with a silent hub gives "Update failed
    // in step 2 of 2 (application)\nat block 12 of 340: the hub stopped answering."
    const std::string at = CountsBlocks(failure.step)
        ? "\nat block " + std::to_string(failure.block) + " of " + std::to_string(failure.blocks) + ": "
        : ":\n";
    return "Update failed " + where + at + what + ".";
}
