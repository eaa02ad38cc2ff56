/*
 * Runs WriteBlockFile and ReadBlockFile against a real folder made afresh for each test and
 * removed afterwards. The tests prepare files with plain streams, call the code under test, then
 * compare contents, modes or a snapshot of the whole folder tree. The snapshot is what exposes
 * leftovers: a stray temporary file or folder makes the two maps differ. Two process-wide
 * settings, the umask and a file size limit, are changed only around the write itself.
 */
#include "core/colour/block_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tests/core/colour/file_size_limit.h"

namespace {

namespace fs = std::filesystem;

class BlockFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X's in place, so the path has to sit in a writable string; dir_
        // takes it only once the folder exists.
        std::string name = (fs::temp_directory_path() / "vantor-block-XXXXXX").string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        dir_ = name;
    }
    void TearDown() override
    {
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        std::error_code error;
        fs::remove_all(dir_, error);
    }

    static bool Write(const fs::path& path, const std::string& text)
    {
        return WriteBlockFile(path, std::as_bytes(std::span(text)));
    }
    static void Put(const fs::path& path, const std::string& text)
    {
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before the next step looks at it.
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Get(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static mode_t Mode(const fs::path& path)
    {
        struct stat status {};
        EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
        // The mask drops the file type bits and leaves the permissions, so a plain file compares
        // equal to a value such as 0644.
        return status.st_mode & 07777;
    }
    // Every file and folder under dir_, with what each file holds.
    std::map<fs::path, std::string> Tree() const
    {
        std::map<fs::path, std::string> tree;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir_)) {
            // Folders get an entry too, so an empty one left behind still shows up in a
            // comparison.
            tree[fs::relative(entry.path(), dir_)] = entry.is_regular_file() ? Get(entry.path()) : "(folder)";
        }
        return tree;
    }

    fs::path dir_;
};

TEST_F(BlockFileTest, WritesAllOrNothingAndReadsBack)
{
    const std::vector<std::byte> block = {std::byte{1}, std::byte{2}, std::byte{3}, std::byte{4},
                                          std::byte{5}, std::byte{6}, std::byte{7}};
    EXPECT_TRUE(WriteBlockFile(dir_ / "a" / "b" / "block", block)) << "missing folders are made";

    // A regular file in the place of a parent folder: no folder can be made there, so the write
    // has to report failure.
    Put(dir_ / "plain", "\x09");
    EXPECT_FALSE(WriteBlockFile(dir_ / "plain" / "block", block));

    std::vector<std::byte> back(7);
    EXPECT_EQ(ReadBlockFile(dir_ / "a" / "b" / "block", back), 7u);
    EXPECT_EQ(back, block);
    EXPECT_EQ(ReadBlockFile(dir_ / "a", back), 0u) << "a folder reads as nothing";
    std::vector<std::byte> more(9);
    EXPECT_EQ(ReadBlockFile(dir_ / "a" / "b" / "block", more), 7u) << "a short file gives what it holds";
}

TEST_F(BlockFileTest, AWriteKeepsTheFilesModeAndANewFileFollowsTheUmask)
{
    // A new file gets 0666 less the umask: 0666 with 027 gives 0640. An existing file keeps its
    // mode whatever the umask, so 0664 stays 0664 even under 077.
    struct Case {
        const char* name;
        mode_t umask;
        std::optional<mode_t> old_mode;  // the file there before, if any
        mode_t want;
    };
    const std::vector<Case> cases = {
        {"new file", 022, std::nullopt, 0644},
        {"new file, private umask", 077, std::nullopt, 0600},
        {"new file, group umask", 027, std::nullopt, 0640},
        {"a file the user made private", 022, 0600, 0600},
        {"a file shared with the group", 077, 0664, 0664},
        {"a read-only file", 022, 0444, 0444},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir_ / c.name;
        if (c.old_mode) {
            // The contents go in before the mode is set, since a file already at 0444 would refuse
            // an ordinary user's stream.
            Put(file, "old");
            fs::permissions(file, static_cast<fs::perms>(*c.old_mode));
        }
        // The umask belongs to the whole process, so it is put back before the ASSERT below can
        // leave the test.
        const mode_t umask_before = ::umask(c.umask);
        const bool written = Write(file, "new");
        ::umask(umask_before);
        ASSERT_TRUE(written);
        EXPECT_EQ(Get(file), "new");
        EXPECT_EQ(Mode(file), c.want);
    }
}

TEST_F(BlockFileTest, AWriteGoesThroughAFileOfItsOwnAndLeavesNothingBehind)
{
    // Names an older studio used for its temporary, now the user's own files.
    Put(dir_ / "color_slots.tmp", "the user's");
    Put(dir_ / ".color_slots.tmp", "the user's too");
    ASSERT_TRUE(Write(dir_ / "color_slots", "first"));
    ASSERT_TRUE(Write(dir_ / "color_slots", "second"));
    const std::map<fs::path, std::string> want = {
        {"color_slots", "second"},
        {"color_slots.tmp", "the user's"},
        {".color_slots.tmp", "the user's too"},
    };
    // Exactly three entries: a leftover temporary would be a fourth, and a reused name would have
    // changed the user's text.
    EXPECT_EQ(Tree(), want);
}

TEST_F(BlockFileTest, AFailedWriteLeavesTheOldFileAsItWasAndNothingElse)
{
    struct Case {
        const char* name;
        fs::path file;
        std::function<void()> set_up;
        // With nullopt no limit is set, while 0 lets not even the first byte through.
        std::optional<rlim_t> size_limit;  // a disk that fills after so many bytes
    };
    const std::vector<Case> cases = {
        {"the disk fills", dir_ / "full",
         [&] {
             Put(dir_ / "full", "old contents");
             // Mode 0600 differs from the 0644 a new file gets under the common umask 022, so a
             // replaced file would be noticed.
             fs::permissions(dir_ / "full", fs::perms::owner_read | fs::perms::owner_write);
         },
         4},
        {"the disk is full from the start", dir_ / "none", [&] { Put(dir_ / "none", "old contents"); }, 0},
        {"the file is a folder", dir_ / "taken",
         [&] {
             fs::create_directories(dir_ / "taken");
             Put(dir_ / "taken" / "inside", "kept");
         },
         std::nullopt},
        {"its folder is a file", dir_ / "plain" / "block", [&] { Put(dir_ / "plain", "kept"); }, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set_up();
        // Taken after set_up, because the cases share dir_ and the files of earlier ones are still
        // there.
        const std::map<fs::path, std::string> before = Tree();
        const bool was_file = fs::is_regular_file(c.file);
        const mode_t mode_before = was_file ? Mode(c.file) : 0;
        {
            // The limit goes out of scope with this block, before the next case's Put has to
            // write. The 39-byte text exceeds both limits, 4 and 0.
            std::optional<FileSizeLimit> limit;
            if (c.size_limit) {
                limit.emplace(*c.size_limit);
            }
            EXPECT_FALSE(Write(c.file, "the new contents, longer than the limit"));
        }
        EXPECT_EQ(Tree(), before);
        if (was_file) {
            EXPECT_EQ(Mode(c.file), mode_before);
        }
    }
}

}  // namespace
