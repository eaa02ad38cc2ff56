// The lock files that keep the studio and vantorctl off each other's hub: their names,
// taking and giving back, and discovery passing over a hub another holder has.
#include "core/device/hub_lock.h"

#include <errno.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "core/device/discovery.h"
#include "sim/sim_hub.h"

namespace {

// Lock folder and owner name are process-wide settings, so each test works in a folder of its own
// under a known owner, and TearDown has to put both back for the tests that follow.
class HubLockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() /
            ("vantor-hub-locks-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears lock files left by an earlier run that ended before its TearDown.
        std::filesystem::remove_all(folder);
        SetHubLockFolder(folder);
        SetHubLockOwner("vantor_studio");
    }

    void TearDown() override
    {
        // An empty path turns locking off. It is set before the folder is deleted, so nothing
        // locks in a folder that is on its way out.
        SetHubLockFolder({});
#ifdef _WIN32
        SetHubLockOwner("test_hub_lock");
#else
        SetHubLockOwner(program_invocation_short_name);
#endif
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
};

TEST(HubLockFileName, StaysOneSafeNameWhateverThePathHolds)
{
    // Separators, a climb out of the folder, an empty path, a line break and 300 slashes are each
    // hard to turn into a file name. The pairs "a:b" and "a_b", and "/dev/hidraw1" with and
    // without a trailing space, would collide if unwanted characters were merely replaced or
    // dropped.
    const std::string paths[] = {
        "/dev/hidraw3",        "../../etc/passwd", "sim:vantor-hub", "",           "a:b", "a_b",
        std::string(300, '/'), "/dev/hidraw1",     "/dev/hidraw1 ",  "x\nrm -rf /"};
    std::set<std::string> names;
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const std::string name = HubLockFileName(path);
        EXPECT_TRUE(name.starts_with("vantor-hub-") && name.ends_with(".lock")) << name;
        EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-."),
                  std::string::npos)
            << name;
        // The allowed characters include the dot, so two in a row need a check of their own.
        EXPECT_EQ(name.find(".."), std::string::npos) << name;
        EXPECT_LE(name.size(), 80u);
        names.insert(name);
    }
    // Paths that differ only where the name shows an underscore still get files of their own.
    EXPECT_EQ(names.size(), std::size(paths));
}

TEST_F(HubLockTest, AHeldHubIsBusyWithItsHolderUntilGivenBack)
{
    {
        // The lock lasts as long as this variable, so it must stay in scope until the block ends.
        auto first = LockHub("/dev/hidraw3");
        ASSERT_TRUE(std::get<HubLock>(first).Held());
        const auto second = LockHub("/dev/hidraw3");
        ASSERT_TRUE(std::holds_alternative<HubBusy>(second));
        // The same process is refused too: a lock belongs to its HubLock object, not to the
        // process.
        EXPECT_EQ(std::get<HubBusy>(second).holder, "vantor_studio (process " + std::to_string(::getpid()) + ")");
        // Another hub is free.
        EXPECT_TRUE(std::get<HubLock>(LockHub("/dev/hidraw4")).Held());
    }
    EXPECT_TRUE(std::get<HubLock>(LockHub("/dev/hidraw3")).Held());
}

TEST_F(HubLockTest, OffOrUnwritableLocksNothingAndBlocksNothing)
{
    // The empty path switches locking off. The second can't be created by any user, because
    // /dev/null is not a directory.
    for (const std::filesystem::path& where :
         {std::filesystem::path(), std::filesystem::path("/dev/null/locks")}) {
        SCOPED_TRACE(where.string());
        SetHubLockFolder(where);
        auto first = LockHub("/dev/hidraw3");
        auto second = LockHub("/dev/hidraw3");
        ASSERT_TRUE(std::holds_alternative<HubLock>(first));
        ASSERT_TRUE(std::holds_alternative<HubLock>(second));
        // Without a usable folder the caller gets a HubLock rather than HubBusy, so it goes ahead,
        // and only Held() tells that nothing is locked.
        EXPECT_FALSE(std::get<HubLock>(second).Held());
    }
}

TEST_F(HubLockTest, DiscoveryPassesOverAHubAnotherHolderHas)
{
    SimHub hub;
    std::int32_t rev = 0;
    std::unique_ptr<HidDevice> handle;
    std::string busy;
    {
        auto held = LockHub("sim:vantor-hub");
        ASSERT_TRUE(std::get<HubLock>(held).Held());
        EXPECT_EQ(GetHandle(hub, rev, handle, &busy), 0);
        EXPECT_FALSE(handle);
        EXPECT_EQ(busy, "vantor_studio (process " + std::to_string(::getpid()) + ")");
        // The lock is tried before the device is opened, so a hub in use elsewhere is not touched
        // at all.
        EXPECT_EQ(hub.OpenAttempts(), 0u);
    }
    // The same string is passed again, so a successful call must clear the holder named by the
    // last one.
    ASSERT_EQ(GetHandle(hub, rev, handle, &busy), 1);
    EXPECT_EQ(busy, "");
    // The open handle holds the lock, and closing it gives it back.
    EXPECT_TRUE(std::holds_alternative<HubBusy>(LockHub("sim:vantor-hub")));
    handle.reset();
    EXPECT_TRUE(std::get<HubLock>(LockHub("sim:vantor-hub")).Held());
}

}  // namespace
