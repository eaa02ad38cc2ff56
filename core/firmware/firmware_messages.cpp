/*
 * Puts the data of an update into words, in the language a flag picks. For a failure, FailureText
 * is the way in: a refused file goes to RefusalText and SumsText, while a failed transfer is
 * worded from its step, block and cause. FailureAdvice adds what to do next, and depends on
 * whether the hub is there now as well as on the cause. Nothing is kept between calls.
 */
#include "core/firmware/firmware_messages.h"

std::string RefusalText(const FirmwareFileError& error, bool chinese, const std::string& shown)
{
    const std::string file = shown.empty() ? "files/" + error.path.filename().string() : shown;
    switch (error.problem) {
    case FirmwareFileProblem::missing:
        return chinese ? "固件文件 " + file + "\n缺失" : "Firmware file " + file + "\nis missing.";
    case FirmwareFileProblem::unreadable:
        return chinese ? "固件文件 " + file + "\n无法读取" : "Firmware file " + file + "\ncannot be read.";
    case FirmwareFileProblem::too_large: {
        const std::string size = std::to_string(error.size);
        const std::string largest = std::to_string(error.largest);
        return chinese ? "固件文件 " + file + "\n过大 (" + size + " 字节, 最多 " + largest + ")"
                       : "Firmware file " + file + "\nis too large (" + size + " bytes, " + largest + " at most).";
    }
    case FirmwareFileProblem::empty:
        return chinese ? "固件文件 " + file + "\n是空的" : "Firmware file " + file + "\nis empty.";
    case FirmwareFileProblem::same_as_other: {
        // `shown` names only the first file, so when it is given the other one appears by its
        // whole path.
        const std::string other =
            shown.empty() ? "files/" + error.other.filename().string() : error.other.string();
        return chinese ? "固件文件 " + file + "\n与 " + other + " 完全相同"
                       : "Firmware file " + file + "\nholds the same bytes as " + other + ".";
    }
    case FirmwareFileProblem::sum_file_unreadable:
        return chinese ? "固件文件 " + file + " 旁的\n.sha256 文件中没有可读的校验和"
                       : "The .sha256 file beside firmware file\n" + file + " holds no sum that can be read.";
    case FirmwareFileProblem::sum_mismatch:
        return chinese ? "固件文件 " + file + "\n与其 .sha256 文件不符"
                       : "Firmware file " + file + "\ndoes not match its .sha256 file.";
    }
    // Reached only by a value outside the enumeration, since each case above returns.
    return {};
}

std::string SumsText(const FirmwareFileError& error, bool chinese)
{
    // The empty result lets FailureText ask for the sums of whatever file error it has.
    if (error.problem != FirmwareFileProblem::sum_mismatch)
        return {};
    return chinese
        ? ".sha256 文件中的校验和：\n" + error.sum_expected + "\n文件实际的校验和：\n" + error.sum_found
        : "the .sha256 file says:\n" + error.sum_expected + "\nthe file's bytes give:\n" + error.sum_found;
}

std::string FileFactsText(const FirmwareFileFacts& file, bool chinese)
{
    const std::string size = std::to_string(file.size);
    // This is the size of the file itself, without the 4097 bytes the image length adds.
    return file.path.filename().string() +
        (chinese ? "，" + size + " 字节，SHA-256：\n" : ", " + size + " bytes, SHA-256:\n") + file.sha256;
}

std::string StageText(FirmwareStage stage, bool chinese)
{
    switch (stage) {
    case FirmwareStage::boot_loader:
        return chinese ? "第 1 步（共 2 步）：引导程序" : "Step 1 of 2: boot loader";
    case FirmwareStage::application:
        return chinese ? "第 2 步（共 2 步）：应用程序" : "Step 2 of 2: application";
    case FirmwareStage::checking:
        return chinese ? "正在校验写入的数据" : "Checking what was written";
    }
    return {};
}

std::string FailureText(const FirmwareFailure& failure, bool chinese, bool full_paths)
{
    // A refused file is worded from the file error alone. The update records such a failure with
    // the cause `silent`, which would wrongly blame the hub if it were worded below.
    if (failure.file) {
        const std::string sums = SumsText(*failure.file, chinese);
        // An empty name makes RefusalText fall back to files/<name>.
        return RefusalText(*failure.file, chinese, full_paths ? failure.file->path.string() : std::string()) +
            (sums.empty() ? "" : "\n" + sums);
    }
    std::string where;
    // StageOf gives no stage for the step `files`, so the fallback covers that step when it comes
    // without a file error.
    switch (StageOf(failure.step).value_or(FirmwareStage::checking)) {
    case FirmwareStage::boot_loader:
        where = chinese ? "第 1 步（引导程序）" : "in step 1 of 2 (boot loader)";
        break;
    case FirmwareStage::application:
        where = chinese ? "第 2 步（应用程序）" : "in step 2 of 2 (application)";
        break;
    case FirmwareStage::checking:
        where = chinese ? "校验写入的数据时" : "while checking what was written";
        break;
    }
    // StageOf counts this step as checking, but the read-back is over by then, so its words are
    // replaced.
    if (failure.step == FirmwareStep::application_end)
        where = chinese ? "结束时" : "as it finished";
    // The same steps as in CountsBlocks. The start steps also carry a block count, but their block
    // is 0 and says nothing about how far the transfer came.
    const bool counted = failure.step == FirmwareStep::boot_loader_data ||
        failure.step == FirmwareStep::application_data || failure.step == FirmwareStep::read_back;
    std::string what;
    switch (failure.cause) {
    case FirmwareCause::disconnected:
        what = chinese ? "方向盘被拔出了" : "the hub was unplugged";
        break;
    case FirmwareCause::silent:
        what = chinese ? "方向盘停止了应答" : "the hub stopped answering";
        break;
    case FirmwareCause::mismatch:
        what = chinese ? "方向盘保存的数据与文件不符" : "the hub held other data";
        break;
    }
    const std::string block = std::to_string(failure.block);
    const std::string blocks = std::to_string(failure.blocks);
    if (chinese) {
        const std::string at = counted ? "第 " + block + "/" + blocks + " 块" : "";
        return "更新在" + where + at + "失败：\n" + what + "。";
    }
    // A mismatch at block 12 of 868 in the read-back reads "Update failed while checking what was
    // written", then on the next line "at block 12 of 868: the hub held other data."
    const std::string at = counted ? "\nat block " + block + " of " + blocks + ": " : ":\n";
    return "Update failed " + where + at + what + ".";
}

std::string FailureAdvice(const FirmwareFailure& failure, bool hub_there, bool chinese)
{
    // Comes before the cause, because RunUntilDone takes a retry only once the link is open again,
    // whatever went wrong.
    if (!hub_there)
        return chinese ? "请重新插入方向盘，然后按“重试”从头开始。" : "Plug the hub in again, then press Retry.";
    switch (failure.cause) {
    // The hub was lost but is back by now, so the plain advice at the end is enough.
    case FirmwareCause::disconnected:
        break;
    case FirmwareCause::silent:
        return chinese ? "按“重试”；若再次失败，请拔下方向盘再插上。"
                       : "Press Retry; if it fails again, replug the hub.";
    case FirmwareCause::mismatch:
        return chinese ? "按“重试”；若再次失败，请换一个 USB 接口。"
                       : "Press Retry; if it fails again, try another USB port.";
    }
    return chinese ? "按“重试”从头开始。" : "Press Retry to start over.";
}
