// WriteBlockFile's Windows form (block_file_windows.cpp): the cases of block_file_test.cpp
// that Windows has, without file modes and without a file size limit to fill the disk.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/colour/block_file.h"

namespace {

namespace fs = std::filesystem;

// Tests compare the whole folder as a map from path to contents, so a leftover temporary file
// fails a test just as wrong contents do.
class BlockFileWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() /
            ("vantor-block-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder of the same name may remain from a run that ended before TearDown, and its
        // files would show up in Tree().
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override
    {
        std::error_code error;
        fs::remove_all(dir_, error);
    }

    static bool Write(const fs::path& path, const std::string& text)
    {
        return WriteBlockFile(path, std::as_bytes(std::span(text)));
    }
    static void Put(const fs::path& path, const std::string& text)
    {
        // Binary mode keeps Windows from writing a newline as two bytes. The stream is a
        // temporary, so the file is closed again when the statement ends.
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Get(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Every file and folder under dir_, with what each file holds.
    std::map<fs::path, std::string> Tree() const
    {
        std::map<fs::path, std::string> tree;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir_))
            tree[fs::relative(entry.path(), dir_)] = entry.is_regular_file() ? Get(entry.path()) : "(folder)";
        return tree;
    }

    fs::path dir_;
};

TEST_F(BlockFileWindowsTest, ReplacesTheFileWholeThroughAFileOfItsOwnAndLeavesNothingBehind)
{
    ASSERT_TRUE(Write(dir_ / "a" / "b" / "block", "first")) << "missing folders are made";
    // A writer that used this name for its temporary file would destroy a neighbour, so the tree
    // below expects it unchanged.
    Put(dir_ / "color_slots.tmp", "the user's");
    ASSERT_TRUE(Write(dir_ / "color_slots", "first"));
    // The three writes are 5, 18 and 5 bytes long: overwriting in place would leave the tail of
    // the second behind the third.
    ASSERT_TRUE(Write(dir_ / "color_slots", "second, and longer"));
    ASSERT_TRUE(Write(dir_ / "color_slots", "third"));
    const std::map<fs::path, std::string> want = {
        {"a", "(folder)"},        {fs::path("a") / "b", "(folder)"}, {fs::path("a") / "b" / "block", "first"},
        {"color_slots", "third"}, {"color_slots.tmp", "the user's"},
    };
    EXPECT_EQ(Tree(), want);
}

TEST_F(BlockFileWindowsTest, AFailedWriteLeavesTheOldFileAsItWasAndNothingElse)
{
    struct Case {
        const char* name;
        fs::path file;
        std::function<void()> set_up;
    };
    const std::vector<Case> cases = {
        {"the file is a folder", dir_ / "taken",
         [&] {
             fs::create_directories(dir_ / "taken");
             Put(dir_ / "taken" / "inside", "kept");
         }},
        {"its folder is a file", dir_ / "plain" / "block", [&] { Put(dir_ / "plain", "kept"); }},
        {"the file is open in a program that shares it with no one", dir_ / "held",
         [&] { Put(dir_ / "held", "old"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set_up();
        // Taken after set_up, because the cases share dir_ and their files add up, and before the
        // holder opens, because Get could not read a file held without sharing.
        const std::map<fs::path, std::string> before = Tree();
        {
            // Held as a program that shares it with no one holds it.
            const HANDLE holder = fs::is_regular_file(c.file)
                ? CreateFileW(c.file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)
                : INVALID_HANDLE_VALUE;
            // Share mode 0 refuses other opens for reading, writing or deleting while the handle
            // lives. The other two cases hold nothing, as their paths name no regular file.
            EXPECT_FALSE(Write(c.file, "the new contents"));
            // The handle must be closed before Tree() runs again, or Get would read the held file
            // as empty.
            if (holder != INVALID_HANDLE_VALUE)
                CloseHandle(holder);
        }
        EXPECT_EQ(Tree(), before);
    }
}

}  // namespace
