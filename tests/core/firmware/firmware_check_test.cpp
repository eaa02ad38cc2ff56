// The checks of the firmware files before the hub hears anything: each refused file keeps
// the dialog at its offer and sends nothing, and files that pass are named with their
// sizes and sums.
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "core/device/read_sequences.h"
#include "core/firmware/firmware_check.h"
#include "core/firmware/sha256.h"
#include "core/firmware/update_flow.h"
#include "firmware_fixture.h"

namespace {

std::string SumOf(const std::vector<std::uint8_t>& bytes)
{
    return Sha256Text(Sha256(bytes));
}

// What is wrong with the normal files, one thing each.
enum class Spoil { empty_boot_loader, empty_application, boot_loader_twice, too_large, other_sum, no_sum };

struct Case {
    const char* name;
    Spoil spoil;
    const char* file;
    FirmwareFileProblem problem;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

const Case kRefused[] = {
    {"empty_boot_loader", Spoil::empty_boot_loader, kBootLoaderFile, FirmwareFileProblem::empty},
    {"empty_application", Spoil::empty_application, kApplicationFile, FirmwareFileProblem::empty},
    {"the_boot_loader_twice", Spoil::boot_loader_twice, kApplicationFile, FirmwareFileProblem::same_as_other},
    {"one_byte_too_large", Spoil::too_large, kApplicationFile, FirmwareFileProblem::too_large},
    {"sum_of_other_bytes", Spoil::other_sum, kApplicationFile, FirmwareFileProblem::sum_mismatch},
    {"sum_file_without_a_sum", Spoil::no_sum, kBootLoaderFile, FirmwareFileProblem::sum_file_unreadable},
};

class FirmwareCheckTest : public FirmwareTest {
protected:
    // A sum file as sha256sum writes it, for the file `name` in the folder.
    void WriteSum(const char* name, const std::string& sum) const
    {
        std::ofstream(folder / (std::string(name) + ".sha256")) << sum << "  " << name << "\n";
    }

    void Apply(Spoil spoil)
    {
        switch (spoil) {
        case Spoil::empty_boot_loader:
            WriteBytes(folder / kBootLoaderFile, {});
            return;
        case Spoil::empty_application:
            WriteBytes(folder / kApplicationFile, {});
            return;
        case Spoil::boot_loader_twice:
            WriteBytes(folder / kApplicationFile, boot_loader);
            return;
        case Spoil::too_large:
            ReplaceApplication(LargestFirmwareFile(kApplicationBufferBytes) + 1);
            return;
        case Spoil::other_sum:
            WriteSum(kApplicationFile, std::string(64, 'a'));
            return;
        case Spoil::no_sum:
            std::ofstream(folder / (std::string(kBootLoaderFile) + ".sha256")) << "not a sum\n";
            return;
        }
    }

    CHubSetUp set_up{vantor, [](const CHubSetUp::Step& step) { PostUpdate(vantor, flash, step); }};
};

class RefusedFileTest : public FirmwareCheckTest, public ::testing::WithParamInterface<Case> {};

TEST_P(RefusedFileTest, SendsNothing)
{
    const Case& c = GetParam();
    Apply(c.spoil);
    StartHub(0x0300);
    CUpdateFlow flow(vantor, folder, set_up);
    const auto refusal = flow.Act();
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->path.filename(), c.file);
    EXPECT_EQ(refusal->problem, c.problem);
    EXPECT_EQ(flow.Shown(), CUpdateFlow::State::offer);
    EXPECT_FALSE(flow.UnderWay());
    EXPECT_TRUE(flow.Files().empty());
    EXPECT_TRUE(FirmwareReports().empty());
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedFileTest, ::testing::ValuesIn(kRefused),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST_F(FirmwareCheckTest, NamesWhatItSendsWithSizesAndSums)
{
    WriteSum(kApplicationFile, SumOf(application));
    // sha256sum writes lower case; a sum written in capitals names the same bytes.
    std::string upper = SumOf(boot_loader);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    WriteSum(kBootLoaderFile, upper);
    StartHub(0x0300);
    CUpdateFlow flow(vantor, folder, set_up);
    ASSERT_EQ(flow.CheckFiles(), std::nullopt);
    ASSERT_EQ(flow.Files().size(), 2u);
    EXPECT_EQ(flow.Files()[0].path, folder / kBootLoaderFile);
    EXPECT_EQ(flow.Files()[0].size, kBootLoaderSize);
    EXPECT_EQ(flow.Files()[0].sha256, SumOf(boot_loader));
    EXPECT_EQ(flow.Files()[1].path, folder / kApplicationFile);
    EXPECT_EQ(flow.Files()[1].size, kApplicationSize);
    EXPECT_EQ(flow.Files()[1].sha256, SumOf(application));
    EXPECT_TRUE(FirmwareReports().empty()) << "looking sends nothing";
}

// A hub that needs no boot loader is sent the application alone, and only it is checked.
TEST_F(FirmwareCheckTest, ChecksOnlyWhatTheHubIsSent)
{
    WriteBytes(folder / kBootLoaderFile, {});
    StartHub(0x0401);
    CUpdateFlow flow(vantor, folder, set_up);
    ASSERT_EQ(flow.CheckFiles(), std::nullopt);
    ASSERT_EQ(flow.Files().size(), 1u);
    EXPECT_EQ(flow.Files()[0].path.filename(), kApplicationFile);
}

}  // namespace
