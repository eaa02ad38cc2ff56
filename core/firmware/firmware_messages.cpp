#include "core/firmware/firmware_messages.h"

namespace {
std::string OfBlocks(const char* chinese_step, const char* english_step, const FirmwareFailure& failure,
                     bool chinese)
{
    const std::string block = std::to_string(failure.block);
    const std::string blocks = std::to_string(failure.blocks);
    return chinese ? std::string(chinese_step) + " " + block + "/" + blocks + " 块"
                   : std::string(english_step) + " " + block + " of " + blocks;
}
}  // namespace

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
    }
    return {};
}

std::string FailureText(const FirmwareFailure& failure, bool chinese, bool full_paths)
{
    if (failure.file)
        return RefusalText(*failure.file, chinese, full_paths ? failure.file->path.string() : std::string());
    std::string where;
    switch (failure.step) {
    case FirmwareStep::files:
        break;
    case FirmwareStep::boot_loader_switch:
        where = chinese ? "重启进入引导程序" : "restarting into its boot loader";
        break;
    case FirmwareStep::boot_loader_start:
        where = chinese ? "开始传送引导程序" : "starting the boot loader transfer";
        break;
    case FirmwareStep::boot_loader_data:
        where = OfBlocks("发送引导程序第", "sending boot loader block", failure, chinese);
        break;
    case FirmwareStep::application_switch:
        where = chinese ? "准备传送应用程序" : "preparing for the application";
        break;
    case FirmwareStep::application_start:
        where = chinese ? "开始传送应用程序" : "starting the application transfer";
        break;
    case FirmwareStep::application_data:
        where = OfBlocks("发送第", "sending block", failure, chinese);
        break;
    case FirmwareStep::read_back:
        where = OfBlocks("校验第", "checking block", failure, chinese);
        break;
    case FirmwareStep::application_end:
        where = chinese ? "结束更新" : "finishing the update";
        break;
    }
    std::string what;
    switch (failure.cause) {
    case FirmwareCause::disconnected:
        what = chinese ? "方向盘断开了连接" : "the hub was disconnected";
        break;
    case FirmwareCause::silent:
        what = chinese ? "方向盘没有应答" : "the hub stopped answering";
        break;
    case FirmwareCause::mismatch:
        what = chinese ? "方向盘的数据与文件不符" : "the hub kept holding other data";
        break;
    }
    return chinese ? "更新失败：" + where + "时\n" + what + "。"
                   : "Update failed: " + what + "\nwhile " + where + ".";
}
