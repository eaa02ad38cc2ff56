// The firmware dialog's messages in both languages, without a window.
#include "core/firmware/firmware_messages.h"

#include <gtest/gtest.h>

namespace {

// A message shows the path from the file's own folder on, so /opt/vantor/files/can_2.bin becomes
// files/can_2.bin. The last argument picks the language, true for Chinese.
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

// The step chooses the first words, the cause chooses the ending and the advice, and the block
// numbers are added only where there is a block to name.
TEST(FirmwareMessages, SayInPlainWordsWhereItStoppedAndWhatTheUserCanDo)
{
    struct Case {
        FirmwareFailure failure;
        const char* english;
        const char* chinese;
        // With the hub plugged in.
        const char* advice;
    };
    // Each failure lists step, cause, block, block count and file error. Block numbers are shown
    // as they are, so 80 and 160 read "block 80 of 160". At block 0 the phrase is left out, even
    // with a count of 12. The advice follows the cause: start over after an unplugging, replug
    // after silence, try another port after a mismatch.
    const Case cases[] = {
        {{FirmwareStep::application_data, FirmwareCause::disconnected, 80, 160, {}},
         "Update failed in step 2 of 2 (application)\nat block 80 of 160: the hub was unplugged.",
         "更新在第 2 步（应用程序）第 80/160 块失败：\n方向盘被拔出了。",
         "Press Retry to start over."},
        {{FirmwareStep::boot_loader_data, FirmwareCause::silent, 3, 12, {}},
         "Update failed in step 1 of 2 (boot loader)\nat block 3 of 12: the hub stopped answering.",
         "更新在第 1 步（引导程序）第 3/12 块失败：\n方向盘停止了应答。",
         "Press Retry; if it fails again, replug the hub."},
        {{FirmwareStep::boot_loader_start, FirmwareCause::disconnected, 0, 12, {}},
         "Update failed in step 1 of 2 (boot loader):\nthe hub was unplugged.",
         "更新在第 1 步（引导程序）失败：\n方向盘被拔出了。",
         "Press Retry to start over."},
        {{FirmwareStep::read_back, FirmwareCause::mismatch, 867, 868, {}},
         "Update failed while checking what was written\nat block 867 of 868: the hub held other data.",
         "更新在校验写入的数据时第 867/868 块失败：\n方向盘保存的数据与文件不符。",
         "Press Retry; if it fails again, try another USB port."},
        {{FirmwareStep::application_switch, FirmwareCause::silent, 0, 0, {}},
         "Update failed in step 2 of 2 (application):\nthe hub stopped answering.",
         "更新在第 2 步（应用程序）失败：\n方向盘停止了应答。",
         "Press Retry; if it fails again, replug the hub."},
        {{FirmwareStep::application_end, FirmwareCause::silent, 0, 0, {}},
         "Update failed as it finished:\nthe hub stopped answering.",
         "更新在结束时失败：\n方向盘停止了应答。",
         "Press Retry; if it fails again, replug the hub."},
    };
    for (const Case& c : cases) {
        // The English text names the row, so a failed check shows which message it belongs to.
        SCOPED_TRACE(c.english);
        EXPECT_EQ(FailureText(c.failure, false), c.english);
        EXPECT_EQ(FailureText(c.failure, true), c.chinese);
        // The second argument says whether the hub is plugged in. Advice is compared in English
        // only.
        EXPECT_EQ(FailureAdvice(c.failure, true, false), c.advice);
        // With the hub away, plugging it in comes first, whatever failed.
        EXPECT_EQ(FailureAdvice(c.failure, false, false), "Plug the hub in again, then press Retry.");
    }
}

// StageOf groups the steps into the stages shown to the user, and StageText words each stage.
TEST(FirmwareMessages, EachStepBelongsToTheStageTheDialogNames)
{
    struct Case {
        FirmwareStep step;
        // Empty for a step that belongs to no stage, as with the file check.
        std::optional<FirmwareStage> stage;
        const char* shown;
    };
    // The application's end counts as checking, not as step 2, despite its name. FailureText
    // agrees: it says "as it finished" for that step and gives no step number.
    const Case cases[] = {
        {FirmwareStep::boot_loader_switch, FirmwareStage::boot_loader, "Step 1 of 2: boot loader"},
        {FirmwareStep::boot_loader_data, FirmwareStage::boot_loader, "Step 1 of 2: boot loader"},
        {FirmwareStep::application_switch, FirmwareStage::application, "Step 2 of 2: application"},
        {FirmwareStep::application_data, FirmwareStage::application, "Step 2 of 2: application"},
        {FirmwareStep::read_back, FirmwareStage::checking, "Checking what was written"},
        {FirmwareStep::application_end, FirmwareStage::checking, "Checking what was written"},
        {FirmwareStep::files, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(StageOf(c.step), c.stage);
        // Without a stage there is no text to ask for, and reading the empty optional would be
        // undefined. The comparison above has already checked that it is empty where it should be.
        if (c.stage) {
            EXPECT_EQ(StageText(*c.stage, false), c.shown);
        }
    }
}

}  // namespace
