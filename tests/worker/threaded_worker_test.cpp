// The worker on its own thread while the test's thread plays the UI thread: what the
// two share must stay consistent however the threads interleave.
#include <thread>

#include "device/hid_monitor.h"
#include "tests/worker/worker_fixture.h"

namespace {

// Polls without waiting for the clock: the worker's sleeps on the manual clock return
// at once, so what it does happens as fast as the machine runs it.
template <typename Condition>
bool Eventually(Condition condition)
{
    for (long spin = 0; spin < 20'000'000; ++spin) {
        if (condition())
            return true;
        std::this_thread::yield();
    }
    return condition();
}

class ThreadedWorkerTest : public WorkerTest {
protected:
    void TearDown() override
    {
        worker.Stop();
        WorkerTest::TearDown();
    }

    void Start()
    {
        worker.Start([this] { ++reports; });
    }

    // What the progress handler does with the link's state, minus the controls.
    void TakeReport()
    {
        worker.ReportTaken();
        if (auto release = worker.TakeConnection())
            releases.push_back(*release);
        if (worker.TakeDataReady())
            ++refreshes;
    }

    std::atomic<int> reports{0};
    std::vector<std::int32_t> releases;
    int refreshes = 0;
};

TEST_F(ThreadedWorkerTest, OneFullReadPerConnectionWhateverTheUiPace)
{
    Start();
    ASSERT_TRUE(Eventually([&] { return data_ready.load(); }));
    // The UI takes nothing for two seconds of the worker's time.
    const std::uint64_t read_done = clock.NowMs();
    ASSERT_TRUE(Eventually([&] { return clock.NowMs() > read_done + 2000; }));
    EXPECT_EQ(FullReads(), 1);
    EXPECT_EQ(reports, 1) << "a report waits until it is taken";
    TakeReport();
    EXPECT_EQ(releases, std::vector<std::int32_t>{kVantorRelease});
    EXPECT_EQ(refreshes, 1);

    for (int cycle = 2; cycle <= 4; ++cycle) {
        SCOPED_TRACE(cycle);
        hub.Unplug();
        ASSERT_TRUE(Eventually([&] { return !vantor.opened; }));
        TakeReport();
        hub.Replug();
        ASSERT_TRUE(Eventually([&] {
            TakeReport();
            return refreshes == cycle && releases.size() == static_cast<std::size_t>(cycle);
        }));
        EXPECT_EQ(FullReads(), cycle);
        EXPECT_EQ(releases.size(), static_cast<std::size_t>(cycle));
    }
}

// The post-update sequence runs on the UI thread with the worker running. The hub
// restarted with its new firmware, so the link is closed: a worker that rediscovered it
// meanwhile would replace the handle under the sequence and read the hub alongside it.
// The hub sends nothing but replies: on the manual clock a paused worker's loop makes
// time fly, and live input would overflow the queue of whoever reads slower than that.
TEST_F(ThreadedWorkerTest, GateHoldsTheHubForThePostUpdateSequence)
{
    hub.Change([](SimConfig& config) {
        config.release = 0x0300;
        config.live_period_ms = 0;
    });
    Start();
    ASSERT_TRUE(Eventually([&] {
        TakeReport();
        return !releases.empty();
    }));
    ASSERT_EQ(releases.front(), 0x0300);
    EXPECT_EQ(FullReads(), 0);

    const bool completed = worker.RunFirmwareGate([&](CHubSetUp&) {
        // The transfer takes the hub on a thread of its own, as the update dialog does.
        std::thread transfer([&] {
            const auto lease = vantor.TakeHub();
            hub.Unplug();
            EXPECT_FALSE(vantor.GetHMode());
            hub.Change([](SimConfig& config) {
                config.release = kVantorRelease;
                config.image.rpm_interval[0] = 7777;
            });
            hub.Replug();
        });
        transfer.join();
        hub.ClearReceived();
        vantor.replied = true;
        vantor.updating = false;
    });
    ASSERT_TRUE(completed);
    // Now the worker finds the restarted hub and reads it, as for any new connection.
    worker.Stop();
    std::vector<Request> reads;
    for (const Request& request : Requests()) {
        if (request.command == kRead)
            reads.push_back(request);
    }
    const auto sequence = FullReadRequests();
    ASSERT_GE(reads.size(), sequence.size());
    EXPECT_TRUE(std::equal(sequence.begin(), sequence.end(), reads.begin()));
    // What follows is the worker's own read, from its start.
    EXPECT_TRUE(std::equal(reads.begin() + sequence.size(), reads.end(), sequence.begin()));
    EXPECT_EQ(flash.rpm_interval[0], 7777);
    EXPECT_TRUE(ReadFieldsEqual(flash, hub.Image()));
    TakeReport();
    EXPECT_EQ(refreshes, 1);
}

// A pause that begins while the worker searches (a hub connected and gone again before
// the gate ran) must not turn the search's wait for a udev event into a spin once the
// periodic listing is overdue: the paused loop keeps its plain pause.
TEST_F(ThreadedWorkerTest, PauseDuringASearchKeepsTheLoopPause)
{
    hub.Unplug();
    std::atomic<int> waits{0};
    WatchedTransport watched(
        hub, [] { return false; }, [](const std::string&) { return false; },
        [&](std::uint32_t max_ms) {
            ++waits;
            clock.SleepMs(max_ms);
            return true;
        });
    SetTransport(watched);
    Start();
    EXPECT_TRUE(Eventually([&] { return waits > 0; }));
    vantor.updating = true;
    const std::uint64_t paused_at = clock.NowMs();
    EXPECT_TRUE(Eventually([&] { return clock.NowMs() > paused_at + 2 * WatchedTransport::kRelistMs; }));
    worker.Stop();
}

TEST_F(ThreadedWorkerTest, StopEndsAWorkerWaitingForASilentHub)
{
    hub.Change([](SimConfig& config) {
        config.live_period_ms = 0;
        config.silent.insert(SimCode(kRead, item::kHaltechEnable));
    });
    Start();
    ASSERT_TRUE(Eventually([&] { return Count({kRead, item::kHaltechEnable}) == 1; }));
    worker.Stop();
    // The read that was waiting gave up; nothing else was sent after it.
    EXPECT_LE(Requests().size(), FullReadRequests().size() + 1);
}

}  // namespace
