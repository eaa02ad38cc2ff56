/*
 * Checks that a firmware file becomes 52-byte blocks filled up with 0xFF, or is refused with an
 * error that says why. The size sums are tested on their own, without files. The other tests write
 * files into a folder of their own, load them with LoadFirmwareImage and look at which side of the
 * returned variant they got. The fixture makes that folder before each test and removes it
 * afterwards.
 */
#include <filesystem>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "core/firmware/firmware_image.h"
#include "firmware_fixture.h"

namespace {

class FirmwareImageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() /
            ("vantor-image-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run may have left, since a leftover file could turn a
        // "missing" case into a successful load.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};

TEST(FirmwareImageSize, LengthAndBlockCount)
{
    struct Case {
        const char* name;
        std::uint32_t file_size;
        std::uint32_t length;
        std::uint32_t blocks;
    };
    // The length is the file size plus 4097, and the block count rounds up: 1000 gives 5097, which
    // is 98 full blocks and one byte, so 99. An empty file still has 79 blocks.
    const Case cases[] = {
        {"boot loader of 1000 bytes", 1000, 5097, 99},
        {"image of exactly 160 blocks", 160 * 52 - 4097, 160 * 52, 160},
        {"one byte into block 160", 160 * 52 - 4096, 160 * 52 + 1, 161},
        {"empty file", 0, 4097, 79},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FirmwareImageLength(c.file_size), c.length);
        EXPECT_EQ(FirmwareBlockCount(c.length), c.blocks);
    }
}

TEST_F(FirmwareImageTest, BlocksHoldTheFileThen0xFF)
{
    // FirmwareBytes never produces 0xFF, so any 0xFF found in a block is filling and not file
    // data.
    const auto bytes = FirmwareBytes(1000, 7);
    WriteBytes(folder / "boot.bin", bytes);
    auto loaded = LoadFirmwareImage(folder / "boot.bin", kBootLoaderBufferBytes);
    ASSERT_TRUE(std::holds_alternative<FirmwareImage>(loaded));
    const auto& image = std::get<FirmwareImage>(loaded);
    EXPECT_EQ(image.length, 5097u);
    EXPECT_EQ(image.blocks, 99u);
    EXPECT_EQ(image.buffer.size(), kBootLoaderBufferBytes);

    const FirmwareBlock first = image.Block(0);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), bytes.begin()));
    // Block 19 holds file bytes 988..999, then 40 bytes of 0xFF.
    const FirmwareBlock last_of_file = image.Block(19);
    EXPECT_TRUE(std::equal(last_of_file.begin(), last_of_file.begin() + 12, bytes.begin() + 988));
    EXPECT_TRUE(std::all_of(last_of_file.begin() + 12, last_of_file.end(), [](auto b) { return b == 0xFF; }));
    // Block 20 is the first past the file, 98 the last of the image and 99 the first after it. In
    // a buffer of 65536 bytes, block 1260 starts at 65520 and has only 16 bytes left, and 1261
    // starts beyond the end. Block() must give 0xFF for the part outside too.
    for (std::uint32_t b : {20u, 98u, 99u, 1260u, 1261u, 5000u}) {
        SCOPED_TRACE(b);
        const FirmwareBlock block = image.Block(b);
        EXPECT_TRUE(std::all_of(block.begin(), block.end(), [](auto byte) { return byte == 0xFF; }));
    }
}

TEST_F(FirmwareImageTest, FilesThatCannotBeSent)
{
    // A path that exists but is no file must come back as unreadable, not as missing.
    std::filesystem::create_directories(folder / "a folder");
    struct Case {
        const char* name;
        std::string file;
        std::size_t size;  // 0: not written
        std::size_t buffer;
        std::optional<FirmwareFileProblem> want;
    };
    const Case cases[] = {
        {"missing", "none.bin", 0, kBootLoaderBufferBytes, FirmwareFileProblem::missing},
        {"in a missing folder", "nowhere/none.bin", 0, kBootLoaderBufferBytes, FirmwareFileProblem::missing},
        {"a folder", "a folder", 0, kApplicationBufferBytes, FirmwareFileProblem::unreadable},
        {"largest boot loader", "boot.bin", 65536 - 4097 - 52, kBootLoaderBufferBytes, std::nullopt},
        {"boot loader one byte too large", "boot.bin", 65536 - 4097 - 52 + 1, kBootLoaderBufferBytes,
         FirmwareFileProblem::too_large},
        {"largest application", "app.bin", 131072 - 4097 - 52, kApplicationBufferBytes, std::nullopt},
        {"application one byte too large", "app.bin", 131072 - 4097 - 52 + 1, kApplicationBufferBytes,
         FirmwareFileProblem::too_large},
        {"application far too large", "app.bin", 1 << 20, kApplicationBufferBytes, FirmwareFileProblem::too_large},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.size > 0)
            WriteBytes(folder / c.file, FirmwareBytes(c.size, 1));
        const auto loaded = LoadFirmwareImage(folder / c.file, c.buffer);
        if (!c.want) {
            ASSERT_TRUE(std::holds_alternative<FirmwareImage>(loaded));
            // The limit keeps 52 bytes free for the rounding up. The largest boot loader, 61387
            // bytes, has a length of 65484, so 1260 blocks or 65520 bytes, which still fits in
            // 65536.
            const auto& image = std::get<FirmwareImage>(loaded);
            // Every block of the image lies in the buffer.
            EXPECT_LE(std::size_t{image.blocks} * 52, c.buffer);
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<FirmwareFileError>(loaded));
        const auto& error = std::get<FirmwareFileError>(loaded);
        EXPECT_EQ(error.problem, *c.want);
        EXPECT_EQ(error.path, folder / c.file);
        // The size and the limit are checked only for this problem, where the message needs them.
        if (error.problem == FirmwareFileProblem::too_large) {
            EXPECT_EQ(error.size, c.size);
            EXPECT_EQ(error.largest, c.buffer - 4097 - 52);
        }
    }
}

}  // namespace
