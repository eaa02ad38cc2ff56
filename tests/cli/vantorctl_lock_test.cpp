// The studio and vantorctl on one hub: each refuses while the other holds it, naming it;
// and while another program updates a hub's firmware, vantorctl opens none.
#include <errno.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <variant>

#include "cli/exit_codes.h"
#include "core/app/link_worker.h"
#include "core/device/hub_lock.h"
#include "core/device/vantor.h"
#include "tests/cli/cli_fixture.h"

namespace {

// Checks that the studio and vantorctl keep off each other's hub through lock files, and that the
// refusal names the program and process holding it. The fixture puts the locks in a folder of its
// own and adds a studio link on the same simulated hub as the tool. Both run in one process, so
// the tests switch the owner name with SetHubLockOwner before each side takes a lock. The firmware
// update test forks a real second process instead.
class CliLockTest : public CliTest {
protected:
    void SetUp() override
    {
        CliTest::SetUp();
        folder = std::filesystem::temp_directory_path() /
            ("vantorctl-locks-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        // Must come before anything takes a lock, or the test would meet locks held outside it.
        SetHubLockFolder(folder);
    }

    void TearDown() override
    {
        // The folder and the owner name outlast the fixture, so both are put back for the tests
        // that follow.
        SetHubLockFolder({});
        SetHubLockOwner(program_invocation_short_name);
        std::filesystem::remove_all(folder);
        CliTest::TearDown();
    }

    static std::string Process(pid_t pid) { return "(process " + std::to_string(pid) + ")"; }

    std::filesystem::path folder;
    // The studio's own link and image, beside vantorctl's.
    SVantor_Flash studio_image = DefaultFlash();
    // Members are built in the order they are declared, so studio_image has to stay above the link
    // that uses it.
    CVantor studio{studio_image, hub};
};

TEST_F(CliLockTest, VantorctlRefusesAHubTheStudioHolds)
{
    SetHubLockOwner("vantor_studio");
    studio.ReadInput();
    ASSERT_TRUE(studio.opened);
    // The name changes after the studio has its lock, so "vantor_studio" in the message must come
    // from the lock and not from the current name.
    SetHubLockOwner("vantorctl");

    const CliRun run = Run({"info"});
    EXPECT_EQ(run.code, kBusy);
    EXPECT_NE(run.err.find("is in use by vantor_studio " + Process(::getpid())), std::string::npos) << run.err;
    // The one attempt is the studio's own; vantorctl gave up before it tried to open the hub.
    EXPECT_EQ(hub.OpenAttempts(), 1u);

    studio.Reset();
    EXPECT_EQ(Run({"info"}).code, kDone);
}

TEST_F(CliLockTest, TheStudioWaitsWithTheToolsNameWhileTheToolHoldsTheHub)
{
    SetHubLockOwner("vantorctl");
    std::atomic<bool> data_ready{false};
    CLinkWorker worker(studio, studio_image, data_ready);
    bool due = false;
    std::string busy;
    // The monitor calls this from its loop while it holds the hub, which is the moment the worker
    // has to be refused. Returning true ends the monitor after that pass.
    console.interrupted = [&] {
        due = worker.Pass();
        busy = worker.HubBusyWith();
        return true;
    };
    const CliRun run = Run({"monitor", "--json"});
    EXPECT_EQ(run.code, kDone) << run.err;
    EXPECT_TRUE(due);
    EXPECT_EQ(busy, "vantorctl " + Process(::getpid()));
    EXPECT_FALSE(studio.opened);

    // vantorctl is done: the studio connects.
    EXPECT_TRUE(worker.Pass());
    EXPECT_TRUE(studio.opened);
    EXPECT_EQ(worker.HubBusyWith(), "");
}

TEST_F(CliLockTest, NoHubIsOpenedWhileAnotherProgramUpdatesFirmware)
{
    int ready[2];
    int release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    // A child process gives the lock a holder with another process number, which the message must
    // show.
    const pid_t updater = ::fork();
    ASSERT_GE(updater, 0);
    if (updater == 0) {
        // The other program: it holds the update lock until told to let go.
        ::close(ready[0]);
        ::close(release[1]);
        SetHubLockOwner("vantor_studio");
        auto lock = LockUpdate();
        char byte = std::get<HubLock>(lock).Held() ? 1 : 0;
        ssize_t done = ::write(ready[1], &byte, 1);
        // Waits until the parent closes its end, when the read returns 0. The child closed its own
        // copy of that end above; with it open, the read would not end.
        done = ::read(release[0], &byte, 1);
        ::_exit(done < 0 ? 1 : 0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    char held = 0;
    // Blocks until the child has tried for the lock, so the command below cannot run too early.
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 1);

    const CliRun run = Run({"info"});
    EXPECT_EQ(run.code, kBusy);
    EXPECT_NE(run.err.find("in use by vantor_studio " + Process(updater)), std::string::npos) << run.err;
    EXPECT_EQ(hub.OpenAttempts(), 0u);

    ::close(release[1]);
    // The child is waited for before the last run, so its hold on the lock is over by then.
    int status = 0;
    ::waitpid(updater, &status, 0);
    ::close(ready[0]);
    EXPECT_EQ(Run({"info"}).code, kDone);
}

}  // namespace
