// The firmware dialog's messages in both languages, without a window.
#include "ui/firmware/firmware_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/support/qt_test_app.h"
#include "ui/controls/language.h"

namespace {

// Checks the functions that turn firmware errors, failures, steps and file facts into dialog text,
// in English and in Chinese. Each test builds its input by hand and calls the text function
// directly for English, or inside a lambda given to InChinese for Chinese. The longer tests walk a
// table of cases, and SCOPED_TRACE names the row that failed. The language is state that outlives
// a test, so TearDown puts English back for the next test's plain calls.
class FirmwareWordsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { StartQtTests(); }
    void TearDown() override { SetLanguage(Language::kEnglish); }
};

TEST_F(FirmwareWordsTest, NameTheFileAndWhatIsWrongWithIt)
{
    // The two numbers are the size found and the largest size accepted, and the message gives them
    // in that order.
    const FirmwareFileError too_large{"/opt/vantor/files/can_2.bin", FirmwareFileProblem::too_large, 70000, 61387};
    EXPECT_EQ(RefusalText(too_large), "Firmware file files/can_2.bin\nis too large (70000 bytes, 61387 at most).");
    EXPECT_EQ(InChinese([&] { return RefusalText(too_large); }),
              "固件文件 files/can_2.bin\n过大 (70000 字节, 最多 61387)");
    const FirmwareFileError missing{"files/can_boot_2.bin", FirmwareFileProblem::missing};
    EXPECT_EQ(RefusalText(missing), "Firmware file files/can_boot_2.bin\nis missing.");
    // A file that went missing after the hub came back is told as the file, not a step.
    EXPECT_EQ(FailureText({FirmwareStep::files, FirmwareCause::disconnected, 0, 0, missing}),
              RefusalText(missing));
}

TEST_F(FirmwareWordsTest, NameTheFileAndBothSums)
{
    // The folder here is /x, yet the message must say files/can_2.bin: the shown path is files/
    // plus the file's own name, not the tail of the real path.
    FirmwareFileError mismatch{"/x/can_2.bin", FirmwareFileProblem::sum_mismatch};
    // 64 characters is the length of a SHA-256 in hex. The two sums use different letters, so a
    // message that gave one of them twice would fail.
    mismatch.sum_expected = std::string(64, 'a');
    mismatch.sum_found = std::string(64, 'b');
    FirmwareFileError same{"/x/can_2.bin", FirmwareFileProblem::same_as_other};
    same.other = "/x/can_boot_2.bin";
    const auto a = QString::fromStdString(mismatch.sum_expected);
    const auto b = QString::fromStdString(mismatch.sum_found);
    struct Case {
        FirmwareFileError error;
        bool chinese;
        // Pieces that must each occur somewhere in the text; their order and the words between
        // them are not checked.
        std::vector<QString> named;
    };
    const Case cases[] = {
        {mismatch, false, {"files/can_2.bin", a, b}},
        {mismatch, true, {"files/can_2.bin", a, b, "校验和"}},
        {same, false, {"files/can_2.bin", "files/can_boot_2.bin"}},
        {same, true, {"files/can_2.bin", "files/can_boot_2.bin", "完全相同"}},
        {{"/x/can_2.bin", FirmwareFileProblem::empty}, false, {"files/can_2.bin", "empty"}},
        {{"/x/can_2.bin", FirmwareFileProblem::empty}, true, {"files/can_2.bin", "空"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.error.problem) << (c.chinese ? " zh" : " en"));
        // The two texts are joined, so a case passes whichever of them carries the sums. It is a
        // lambda because the text has to be built while Chinese is set, not before InChinese is
        // entered.
        const auto words = [&] { return RefusalText(c.error) + SumsText(c.error); };
        const QString text = c.chinese ? InChinese(words) : words();
        for (const QString& name : c.named)
            EXPECT_TRUE(text.contains(name)) << text.toStdString();
    }
}

TEST_F(FirmwareWordsTest, ListEachFileWithItsSizeAndSum)
{
    // Here the listing shows the bare file name, without the files/ that a refusal puts before it.
    const FirmwareFileFacts file{"/opt/vantor/files/can_2.bin", 61387, std::string(64, 'c')};
    EXPECT_EQ(FileFactsText(file), "can_2.bin, 61387 bytes, SHA-256:\n" + QString(64, 'c'));
    // The match is exact, down to the full-width comma and colon; the Chinese refusal for a file
    // that is too large has a plain comma and brackets.
    EXPECT_EQ(InChinese([&] { return FileFactsText(file); }),
              "can_2.bin，61387 字节，SHA-256：\n" + QString(64, 'c'));
}

TEST_F(FirmwareWordsTest, SayInPlainWordsWhereItStoppedAndWhatTheUserCanDo)
{
    struct Case {
        // Step, cause, block reached, number of blocks, and a file error that stays empty in these
        // cases.
        FirmwareFailure failure;
        const char* english;
        const char* chinese;
        // With the hub plugged in.
        const char* advice;
        const char* chinese_advice;
    };
    // Only the rows for data and read-back name a block: boot_loader_start carries 0 of 12 and its
    // message leaves the numbers out. The advice goes with the cause: unplugged means start over,
    // silent means replug if it fails again, and mismatch means try another USB port.
    const Case cases[] = {
        {{FirmwareStep::application_data, FirmwareCause::disconnected, 80, 160, {}},
         "Update failed in step 2 of 2 (application)\nat block 80 of 160: the hub was unplugged.",
         "更新在第 2 步（应用程序）第 80/160 块失败：\n方向盘被拔出了。",
         "Press Retry to start over.",
         "按“重试”从头开始。"},
        {{FirmwareStep::boot_loader_data, FirmwareCause::silent, 3, 12, {}},
         "Update failed in step 1 of 2 (boot loader)\nat block 3 of 12: the hub stopped answering.",
         "更新在第 1 步（引导程序）第 3/12 块失败：\n方向盘停止了应答。",
         "Press Retry; if it fails again, replug the hub.",
         "按“重试”；若再次失败，请拔下方向盘再插上。"},
        {{FirmwareStep::boot_loader_start, FirmwareCause::disconnected, 0, 12, {}},
         "Update failed in step 1 of 2 (boot loader):\nthe hub was unplugged.",
         "更新在第 1 步（引导程序）失败：\n方向盘被拔出了。",
         "Press Retry to start over.",
         "按“重试”从头开始。"},
        {{FirmwareStep::read_back, FirmwareCause::mismatch, 867, 868, {}},
         "Update failed while checking what was written\nat block 867 of 868: the hub held other data.",
         "更新在校验写入的数据时第 867/868 块失败：\n方向盘保存的数据与文件不符。",
         "Press Retry; if it fails again, try another USB port.",
         "按“重试”；若再次失败，请换一个 USB 接口。"},
        {{FirmwareStep::application_switch, FirmwareCause::silent, 0, 0, {}},
         "Update failed in step 2 of 2 (application):\nthe hub stopped answering.",
         "更新在第 2 步（应用程序）失败：\n方向盘停止了应答。",
         "Press Retry; if it fails again, replug the hub.",
         "按“重试”；若再次失败，请拔下方向盘再插上。"},
        {{FirmwareStep::application_end, FirmwareCause::silent, 0, 0, {}},
         "Update failed as it finished:\nthe hub stopped answering.",
         "更新在结束时失败：\n方向盘停止了应答。",
         "Press Retry; if it fails again, replug the hub.",
         "按“重试”；若再次失败，请拔下方向盘再插上。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        EXPECT_EQ(FailureText(c.failure), c.english);
        EXPECT_EQ(InChinese([&] { return FailureText(c.failure); }), c.chinese);
        // The second argument says whether the hub is plugged in.
        EXPECT_EQ(FailureAdvice(c.failure, true), c.advice);
        EXPECT_EQ(InChinese([&] { return FailureAdvice(c.failure, true); }), c.chinese_advice);
        // With the hub away, plugging it in comes first, whatever failed.
        EXPECT_EQ(FailureAdvice(c.failure, false), "Plug the hub in again, then press Retry.");
        EXPECT_EQ(InChinese([&] { return FailureAdvice(c.failure, false); }),
                  "请重新插入方向盘，然后按“重试”从头开始。");
    }
}

TEST_F(FirmwareWordsTest, EachStepBelongsToTheStageTheDialogNames)
{
    struct Case {
        FirmwareStep step;
        // Empty for a step that belongs to no stage.
        std::optional<FirmwareStage> stage;
        const char* shown;
        const char* chinese;
    };
    // application_end counts as checking although its name speaks of the application, because it
    // shares the stage of read_back. The files step has no stage, so its two texts are
    // placeholders that are not compared.
    const Case cases[] = {
        {FirmwareStep::boot_loader_switch, FirmwareStage::boot_loader, "Step 1 of 2: boot loader",
         "第 1 步（共 2 步）：引导程序"},
        {FirmwareStep::boot_loader_data, FirmwareStage::boot_loader, "Step 1 of 2: boot loader",
         "第 1 步（共 2 步）：引导程序"},
        {FirmwareStep::application_switch, FirmwareStage::application, "Step 2 of 2: application",
         "第 2 步（共 2 步）：应用程序"},
        {FirmwareStep::application_data, FirmwareStage::application, "Step 2 of 2: application",
         "第 2 步（共 2 步）：应用程序"},
        {FirmwareStep::read_back, FirmwareStage::checking, "Checking what was written", "正在校验写入的数据"},
        {FirmwareStep::application_end, FirmwareStage::checking, "Checking what was written",
         "正在校验写入的数据"},
        {FirmwareStep::files, std::nullopt, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(StageOf(c.step), c.stage);
        // EXPECT_EQ does not stop the test, so the text is looked up from the expected stage, not
        // from what StageOf returned. Without this check the files row would dereference an empty
        // optional.
        if (c.stage) {
            EXPECT_EQ(StageText(*c.stage), c.shown);
            EXPECT_EQ(InChinese([&] { return StageText(*c.stage); }), c.chinese);
        }
    }
}

}  // namespace
