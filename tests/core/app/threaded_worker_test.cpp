// The worker on its own thread while the test's thread plays the UI thread: what the
// two share must stay consistent however the threads interleave.
#include <cstring>
#include <thread>

#include "core/device/hid_monitor.h"
#include "tests/core/app/worker_fixture.h"
#include "tests/support/eventually.h"

namespace {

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
    std::vector<Request> sequence = FullReadRequests();
    std::erase_if(sequence, [](const Request& request) { return request.command != kRead; });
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
        hub, [] { return false; },
        [&](std::uint32_t max_ms) {
            ++waits;
            clock.SleepMs(max_ms);
        });
    vantor.UseTransport(watched);
    Start();
    EXPECT_TRUE(Eventually([&] { return waits > 0; }));
    vantor.updating = true;
    const std::uint64_t paused_at = clock.NowMs();
    EXPECT_TRUE(Eventually([&] { return clock.NowMs() > paused_at + 2 * WatchedTransport::kRelistMs; }));
    worker.Stop();
}

// A hub that is listed but fails to open for another reason than permission (a stale
// node, an I/O error, a report descriptor that cannot be read) is looked for again at
// the search's pace: every pass keeps its pause, also where the transport's wait for a
// change returns at once because the failed open made it list the devices again.
TEST_F(ThreadedWorkerTest, HubFailingToOpenIsSearchedAtTheLoopPace)
{
    hub.Change([](SimConfig& config) { config.open_fault = SimOpenFault::broken; });
    WatchedTransport watched(
        hub, [] { return false; }, [](std::uint32_t) {});
    struct Case {
        const char* name;
        HidTransport& transport;
    };
    const Case cases[] = {{"simulated hub", hub}, {"behind the hidraw watch", watched}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vantor.UseTransport(c.transport);
        const std::uint64_t attempts = hub.OpenAttempts();
        const std::uint64_t start_ms = clock.NowMs();
        Start();
        EXPECT_TRUE(Eventually([&] { return hub.OpenAttempts() >= attempts + 50; }));
        worker.Stop();
        const std::uint64_t passes = hub.OpenAttempts() - attempts;
        EXPECT_GE(clock.NowMs() - start_ms, (passes - 1) * kLoopPauseMs);
        EXPECT_FALSE(vantor.opened);
        EXPECT_FALSE(worker.HubRefused());
    }
}

// Another thread's exchange fails while the worker's pass waits for its turn on the
// hub: the hub went away and came back meanwhile, so the pass finds the link closed and
// opens it again. That is a new connection like any other.
TEST_F(ThreadedWorkerTest, ReconnectionDuringAnotherThreadsReadIsANewConnection)
{
    hub.Change([](SimConfig& config) { config.live_period_ms = 0; });
    ASSERT_TRUE(worker.Pass());
    TakeReport();
    ASSERT_EQ(releases.size(), 1u);
    ASSERT_EQ(FullReads(), 1);

    // The hub sends nothing, so this read holds the hub until the link fails.
    std::thread reader([] { EXPECT_FALSE(vantor.Read()); });
    const std::uint64_t reading_since = clock.NowMs();
    ASSERT_TRUE(Eventually([&] { return clock.NowMs() > reading_since + 2 * CVantor::kReadSliceMs; }));
    bool due = false;
    std::thread pass([&] { due = worker.Pass(); });
    EXPECT_TRUE(Eventually([] { return vantor.WaitingConsumers() == 1; }))
        << "the pass never queued up behind the read";
    hub.UnplugAndReplug();
    reader.join();
    pass.join();

    EXPECT_TRUE(due);
    EXPECT_TRUE(vantor.opened);
    EXPECT_EQ(FullReads(), 2);
    TakeReport();
    EXPECT_EQ(releases.size(), 2u);
    EXPECT_EQ(refreshes, 2);
}

// The UI thread edits button colours a thousand times a second while the worker reads
// the hub again and again. Each colour the hub receives is whole: the edit's own, or one
// the hub had, never part of each. On the real clock (a few tenths of a second): the
// manual clock's shared counter would order the two threads' every step, and the
// thread sanitizer would see no two accesses at once.
TEST_F(ThreadedWorkerTest, EditsDuringFullReadsReachTheHubWhole)
{
    SystemClock real_clock;
    SetClock(real_clock);
    hub.Change([](SimConfig& config) { config.live_period_ms = 0; });
    const SVantor_Flash before = hub.Image();
    // The edits' colours tie saturation and value to the hue.
    const auto edited = [](int edit) {
        const int hue = edit % 360;
        return SLedData{static_cast<std::uint16_t>(hue), static_cast<std::uint8_t>(hue % 101),
                        static_cast<std::uint8_t>(hue % 89)};
    };
    Start();
    int edit = 0;
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(Eventually([&] { return FullReads() >= round; }));
        // Longer than the rest of the full read.
        for (int i = 0; i < 160; ++i, ++edit) {
            const int button = edit % 8;
            const int mode = edit / 8 % 4;
            {
                const auto image = vantor.LockImage();
                flash.haltech.button[button].led[mode] = edited(edit);
            }
            vantor.SetHLED(button, mode);
            real_clock.SleepMs(1);
        }
        TakeReport();
        hub.UnplugAndReplug();
    }
    worker.Stop();

    int sent = 0;
    for (const auto& received : hub.Received()) {
        const HidData_t& report = received.report;
        if (report.command != kWrite || report.subcommand != 22)
            continue;
        ++sent;
        SLedData colour;
        std::memcpy(&colour, report.payload, sizeof colour);
        const auto& had = before.haltech.button[report.arg16].led[report.arg32a];
        const SLedData edit_colour = edited(colour.hue);
        const bool whole = std::memcmp(&colour, &edit_colour, sizeof colour) == 0 ||
            std::memcmp(&colour, &had, sizeof colour) == 0;
        EXPECT_TRUE(whole) << "button " << report.arg16 << " mode " << report.arg32a << ": " << colour.hue << "/"
                           << int{colour.sat} << "/" << int{colour.val};
    }
    EXPECT_GT(sent, 300);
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

namespace {

// The UI thread holds the reads to show a document while the worker connects: a hold
// that begins before a read has ended it keeps the read waiting, so the image holds the
// document until the hold ends, and the hub's setup after.
TEST_F(ThreadedWorkerTest, AHoldAndANewConnectionsReadNeverBothWriteTheImage)
{
    Start();
    ASSERT_TRUE(Eventually([&] { return data_ready.load(); }));
    SVantor_Flash document = DefaultFlash();
    document.rpm_interval[4] = 5200;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        hub.Unplug();
        ASSERT_TRUE(Eventually([&] {
            TakeReport();
            return !vantor.opened;
        }));
        TakeReport();
        // Even rounds hold before the hub is back, odd ones race its read.
        const bool early = round % 2 == 0;
        bool held = early && worker.HoldReads();
        EXPECT_EQ(held, early) << "nothing reads a hub that is away";
        hub.Replug();
        if (!early)
            held = worker.HoldReads();
        // The read sets data_ready before it ends, so one that ended before the hold began
        // has set it already.
        const bool read_before = data_ready.load();
        if (held && !read_before) {
            {
                const auto image = vantor.LockImage();
                flash = document;
            }
            ASSERT_TRUE(Eventually([&] { return worker.ReadWaiting(); }));
            EXPECT_FALSE(data_ready.load());
            {
                const auto image = vantor.LockImage();
                EXPECT_EQ(std::memcmp(&flash, &document, sizeof flash), 0);
            }
        }
        if (held)
            worker.ReleaseReads();
        ASSERT_TRUE(Eventually([&] { return data_ready.load(); }));
        const auto image = vantor.LockImage();
        EXPECT_TRUE(ReadFieldsEqual(flash, hub.Image()));
    }
}

}  // namespace
