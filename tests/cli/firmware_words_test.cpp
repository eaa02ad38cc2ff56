// vantorctl's words for refused firmware files and failed updates: the files by the
// paths the command was given.
#include "cli/firmware_words.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Pins the exact wording that RefusalText, SumsText and FailureText give for a firmware file that
// is refused and for an update that stops part-way. Both tests walk a table that pairs a filled-in
// error with its expected text, so one changed word or line break fails here. The first table is
// also sent through FailureText, since a file error found during an update must read like the
// plain refusal. The second leaves the file error empty, so that step, cause and block make the
// text.
TEST(CliFirmwareWords, NameTheFileByItsPathAndWhatIsWrongWithIt)
{
    FirmwareFileError mismatch{"/x/can_2.bin", FirmwareFileProblem::sum_mismatch};
    // A SHA-256 sum in hex has 64 digits; two different letters show which sum ends up under which
    // heading.
    mismatch.sum_expected = std::string(64, 'a');
    mismatch.sum_found = std::string(64, 'b');
    FirmwareFileError same{"/x/can_2.bin", FirmwareFileProblem::same_as_other};
    same.other = "/y/can_boot_2.bin";
    struct Case {
        FirmwareFileError error;
        const char* refusal;
        std::string sums;
    };
    const Case cases[] = {
        {{"/opt/vantor/files/can_2.bin", FirmwareFileProblem::too_large, 70000, 61387},
         "Firmware file /opt/vantor/files/can_2.bin\nis too large (70000 bytes, 61387 at most).",
         ""},
        {{"files/can_boot_2.bin", FirmwareFileProblem::missing},
         "Firmware file files/can_boot_2.bin\nis missing.",
         ""},
        {same, "Firmware file /x/can_2.bin\nholds the same bytes as /y/can_boot_2.bin.", ""},
        {{"/x/can_2.bin", FirmwareFileProblem::sum_file_unreadable},
         "The .sha256 file beside firmware file\n/x/can_2.bin holds no sum that can be read.",
         ""},
        {mismatch, "Firmware file /x/can_2.bin\ndoes not match its .sha256 file.",
         "the .sha256 file says:\n" + mismatch.sum_expected + "\nthe file's bytes give:\n" + mismatch.sum_found},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        EXPECT_EQ(RefusalText(c.error), c.refusal);
        // Only the mismatch has sums; for the other problems SumsText must be empty and
        // FailureText must not end in a stray line break.
        EXPECT_EQ(SumsText(c.error), c.sums);
        // A file that went wrong after the hub came back is told as the file, with both sums.
        EXPECT_EQ(FailureText({FirmwareStep::files, FirmwareCause::disconnected, 0, 0, c.error}),
                  c.refusal + (c.sums.empty() ? "" : "\n" + c.sums));
    }
}

TEST(CliFirmwareWords, SayWhereTheUpdateStoppedAndWhatHappened)
{
    struct Case {
        FirmwareFailure failure;
        const char* text;
    };
    // The two numbers are the block and the total, printed as given: 80 and 160 become "block 80
    // of 160". At boot_loader_start, 0 of 12 names no block.
    const Case cases[] = {
        {{FirmwareStep::application_data, FirmwareCause::disconnected, 80, 160, {}},
         "Update failed in step 2 of 2 (application)\nat block 80 of 160: the hub was unplugged."},
        {{FirmwareStep::boot_loader_start, FirmwareCause::disconnected, 0, 12, {}},
         "Update failed in step 1 of 2 (boot loader):\nthe hub was unplugged."},
        {{FirmwareStep::read_back, FirmwareCause::mismatch, 867, 868, {}},
         "Update failed while checking what was written\nat block 867 of 868: the hub held other data."},
        {{FirmwareStep::application_end, FirmwareCause::silent, 0, 0, {}},
         "Update failed as it finished:\nthe hub stopped answering."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FailureText(c.failure), c.text);
    }
}

}  // namespace
