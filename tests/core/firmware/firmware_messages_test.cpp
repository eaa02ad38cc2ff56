// The firmware dialog's messages in both languages, without a window.
#include "core/firmware/firmware_messages.h"

#include <gtest/gtest.h>

namespace {

TEST(FirmwareMessages, NameTheFileAndWhatIsWrongWithIt)
{
    const FirmwareFileError too_large{"/opt/vantor/files/can_2.bin", FirmwareFileProblem::too_large, 70000, 61387};
    EXPECT_EQ(RefusalText(too_large, false),
              "Firmware file files/can_2.bin\nis too large (70000 bytes, 61387 at most).");
    EXPECT_EQ(RefusalText(too_large, true), "固件文件 files/can_2.bin\n过大 (70000 字节, 最多 61387)");
    const FirmwareFileError missing{"files/can_boot_2.bin", FirmwareFileProblem::missing};
    EXPECT_EQ(RefusalText(missing, false), "Firmware file files/can_boot_2.bin\nis missing.");
    // A file that went missing after the hub came back is told as the file, not a step.
    EXPECT_EQ(FailureText({FirmwareStep::files, FirmwareCause::disconnected, 0, 0, missing}, false),
              RefusalText(missing, false));
}

TEST(FirmwareMessages, NameWhatHappenedAtWhichStageAndBlock)
{
    struct Case {
        FirmwareFailure failure;
        const char* english;
        const char* chinese;
    };
    const Case cases[] = {
        {{FirmwareStep::application_data, FirmwareCause::disconnected, 80, 160, {}},
         "Update failed: the hub was disconnected\nwhile sending block 80 of 160.",
         "更新失败：发送第 80/160 块时\n方向盘断开了连接。"},
        {{FirmwareStep::boot_loader_data, FirmwareCause::silent, 3, 12, {}},
         "Update failed: the hub stopped answering\nwhile sending boot loader block 3 of 12.",
         "更新失败：发送引导程序第 3/12 块时\n方向盘没有应答。"},
        {{FirmwareStep::read_back, FirmwareCause::mismatch, 867, 868, {}},
         "Update failed: the hub kept holding other data\nwhile checking block 867 of 868.",
         "更新失败：校验第 867/868 块时\n方向盘的数据与文件不符。"},
        {{FirmwareStep::application_start, FirmwareCause::silent, 0, 0, {}},
         "Update failed: the hub stopped answering\nwhile starting the application transfer.",
         "更新失败：开始传送应用程序时\n方向盘没有应答。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        EXPECT_EQ(FailureText(c.failure, false), c.english);
        EXPECT_EQ(FailureText(c.failure, true), c.chinese);
    }
}

}  // namespace
