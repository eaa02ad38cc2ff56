// Two threads on one hub, in real time: the worker reads while others write, take the hub
// over, or copy the live input. Run under ThreadSanitizer and AddressSanitizer too.
#include <atomic>
#include <cstring>
#include <thread>

#include <gtest/gtest.h>

#include "core/device/clock.h"
#include "core/device/command_items.h"
#include "core/device/vantor.h"
#include "sim/sim_hub.h"
#include "tests/core/device/real_time_link_fixture.h"
#include "tests/support/eventually.h"

namespace {

// Runs a worker thread on the global link beside the test's own thread. The worker uses the link
// and the simulated hub, so it has to be joined before the base fixture resets the one and
// detaches the other.
class SharedLinkTest : public RealTimeLinkTest {
protected:
    void TearDown() override
    {
        // Also runs when an ASSERT has ended the test early. Destroying a thread that was not
        // joined would end the whole process.
        StopWorker();
        RealTimeLinkTest::TearDown();
    }

    // The link worker's loop, without its full read.
    void StartWorker()
    {
        worker = std::thread([this] {
            while (!stop) {
                vantor.ReadInput();
                // With no hub there is no read to wait in, so the pause keeps the loop from
                // spinning on attempts to open.
                if (!vantor.opened)
                    TheClock().SleepMs(1);
            }
        });
    }

    // How the studio stops its worker: a worker waiting for a silent hub lets go of it
    // once another thread takes the hub.
    void StopWorker()
    {
        // The hub is taken before `stop` is set and kept until the join is over. ReadInput must
        // therefore return while another thread has the hub, or the join would never end. A second
        // call finds nothing to join, so a test may stop the worker itself before TearDown does.
        const auto lease = vantor.TakeHub();
        stop = true;
        if (worker.joinable())
            worker.join();
    }

    // Bounded: the simulated hub answers within milliseconds.
    static bool WaitFor(const std::atomic<bool>& flag)
    {
        for (int i = 0; i < 2000 && !flag; ++i)
            TheClock().SleepMs(1);
        // Reads the flag once more, so one that is set during the last sleep still counts.
        return flag;
    }

    std::atomic<bool> stop{false};
    std::thread worker;
};

// All 52 payload bytes carry the same value, so a single byte identifies the report and a mixture
// of two reports is easy to see.
HidData_t LiveReport(std::uint8_t value)
{
    HidData_t report{};
    report.command = kLiveInput;
    report.arg16 = 46;
    std::memset(report.payload, value, 52);
    return report;
}

TEST_F(SharedLinkTest, WritesWhileTheWorkerReadsSurviveUnplugging)
{
    StartWorker();
    ASSERT_TRUE(WaitFor(vantor.opened));
    std::thread ui([] {
        // The results are ignored because writes are bound to fail while the hub is unplugged.
        // What counts is that they neither crash nor race with the worker replacing the handle.
        for (int i = 0; i < 400; ++i) {
            vantor.SetBrightness(i % 2);
            vantor.SetHLED(i % 8, i % 4);
        }
    });
    std::thread plug([this] {
        // Each round ends with Replug, so the hub is present again once this thread is done.
        for (int i = 0; i < 5; ++i) {
            TheClock().SleepMs(3);
            hub.Unplug();
            TheClock().SleepMs(3);
            hub.Replug();
        }
    });
    // Both threads are joined before the next ASSERT, which could otherwise leave the test with a
    // thread still running.
    plug.join();
    ui.join();
    // A write may still meet the handle of the last unplug; the worker then opens anew.
    bool written = false;
    for (int i = 0; i < 2000 && !written; ++i) {
        written = vantor.opened && vantor.SetHMode(1);
        if (!written)
            TheClock().SleepMs(1);
    }
    ASSERT_TRUE(written) << "the worker finds the hub again";
    EXPECT_EQ(hub.Received().back().report.subcommand, item::kHMode);
}

TEST_F(SharedLinkTest, WritesGetThroughWhileTheWorkerWaitsForASilentHub)
{
    // A period of 0 stops the live input, so the worker sits in its read while the writes below
    // must still go out.
    hub.Change([](SimConfig& c) { c.live_period_ms = 0; });
    StartWorker();
    ASSERT_TRUE(WaitFor(vantor.opened));
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(vantor.SetHMode(i % 2));
    // Exactly one report for each call: none lost and none sent twice.
    EXPECT_EQ(hub.Received().size(), 50u);
}

TEST_F(SharedLinkTest, TakingTheHubKeepsTheWorkerOffUntilReleased)
{
    for (const std::uint32_t live_period : {1u, 0u}) {
        SCOPED_TRACE(live_period ? "hub streaming" : "silent hub: the worker waits inside a read");
        hub.Change([&](SimConfig& c) {
            c.live_period_ms = live_period;
            c.live_report = LiveReport(1);
        });
        // StopWorker left this set in the round before, and a new worker would quit at once.
        stop = false;
        StartWorker();
        ASSERT_TRUE(WaitFor(vantor.opened));
        if (live_period) {
            // The worker must have stored the first value before the hub is taken, or the check
            // for 1 below could still find the empty input.
            ASSERT_TRUE(Eventually([] { return vantor.CopyInput()[0] == 1; }))
                << "the worker never took the live input";
        }
        {
            const auto lease = vantor.TakeHub();
            // The hub now streams 2 while this thread reads its replies. The copy must not change,
            // so GetKey passes over live reports without storing them.
            hub.Change([](SimConfig& c) { c.live_report = LiveReport(2); });
            for (int i = 0; i < 20; ++i)
                EXPECT_TRUE(vantor.GetKey()) << "every reply reaches the thread that holds the hub";
            EXPECT_EQ(vantor.CopyInput()[0], live_period ? 1 : 0) << "the worker read nothing meanwhile";
        }
        if (live_period) {
            EXPECT_TRUE(Eventually([] { return vantor.CopyInput()[0] == 2; })) << "the worker never read again";
        }
        StopWorker();
        // The silent round expects an input of 0, so the 2 from the streaming round must not
        // survive this.
        vantor.Reset();
    }
}

TEST_F(SharedLinkTest, TheLiveInputCopyIsNeverTorn)
{
    hub.Change([](SimConfig& c) { c.live_report = LiveReport(1); });
    StartWorker();
    ASSERT_TRUE(WaitFor(vantor.opened));
    std::atomic<bool> done{false};
    std::thread alternate([&] {
        // Switches between 1 and 2, so a copy made halfway through an update would hold both
        // values.
        for (std::uint8_t value = 1; !done; value = value == 1 ? 2 : 1) {
            hub.Change([&](SimConfig& c) { c.live_report = LiveReport(value); });
            TheClock().SleepMs(1);
        }
    });
    int torn = 0;
    for (int i = 0; i < 3000; ++i) {
        const LiveInput input = vantor.CopyInput();
        // Each byte is compared with the first, so the count is of differing bytes, not of copies.
        // An input that is still all zero counts as whole.
        for (std::size_t e = 1; e < 52; ++e)
            torn += input[e] != input[0];
    }
    done = true;
    alternate.join();
    EXPECT_EQ(torn, 0);
}

}  // namespace
