// The worker's passes driven one by one on the test's thread.
#include "tests/core/app/worker_fixture.h"

#include "core/image/flash.h"

#include <cstring>

namespace {

TEST_F(WorkerTest, NewConnectionReadsTheHubOnceInOrderWithItsPauses)
{
    ASSERT_TRUE(worker.Pass());
    ASSERT_TRUE(vantor.opened);
    EXPECT_EQ(Requests(), FullReadRequests());
    EXPECT_TRUE(data_ready);
    EXPECT_TRUE(ReadFieldsEqual(flash, hub.Image()));

    // The hub needs 10 ms after each of keys, effects, LEDs, mode and every RPM chunk.
    const auto received = hub.Received();
    for (std::size_t i : {1u, 2u, 3u, 4u, 6u, 7u, 8u, 9u, 10u, 11u, 12u}) {
        SCOPED_TRACE(i);
        EXPECT_GE(received[i + 1].at_ms - received[i].at_ms, kReadPauseMs);
    }

    // A UI thread that is slow to take the report must not cause a second read.
    for (int pass = 0; pass < 50; ++pass)
        worker.Pass();
    EXPECT_EQ(FullReads(), 1);
    EXPECT_TRUE(vantor.connected && vantor.lost);
}

TEST_F(WorkerTest, ReleaseDecidesBetweenFullReadAndGate)
{
    struct Case {
        const char* name;
        std::uint16_t release;
        bool reads;
        const char* label;
    };
    const Case cases[] = {
        {"expected", kVantorRelease, true, "V4"},
        {"newer minor", 0x0401, false, "V4"},
        {"older", 0x0300, false, "V3"},
        {"high byte 0x12", 0x1200, false, "V18"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vantor.Reset();
        ResetFlash();
        data_ready = false;
        hub.Change([&](SimConfig& config) { config.release = c.release; });
        hub.ClearReceived();

        worker.Pass();
        EXPECT_EQ(FullReads(), c.reads ? 1 : 0);
        EXPECT_EQ(data_ready.load(), c.reads);
        const auto release = worker.TakeConnection();
        ASSERT_TRUE(release.has_value());
        EXPECT_EQ(*release, c.release);
        EXPECT_EQ(VersionText(*release), c.label);
        EXPECT_FALSE(vantor.connected);
        EXPECT_FALSE(vantor.lost);
        EXPECT_FALSE(worker.TakeConnection().has_value());
    }
}

TEST_F(WorkerTest, HaltechIsEnabledWhateverTheHubAnswers)
{
    struct Case {
        const char* name;
        bool silent;
        std::uint8_t hub_value;
        bool set_sent;
    };
    const Case cases[] = {
        {"never answers", true, 1, true},
        {"answers 0", false, 0, true},
        {"answers 1", false, 1, false},
        {"answers 2", false, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vantor.Reset();
        ResetFlash();
        hub.Change([&](SimConfig& config) {
            config.silent.clear();
            if (c.silent)
                config.silent.insert(SimCode(kRead, item::kHaltechEnable));
            config.image.haltech.haltech_enable = c.hub_value;
        });
        hub.ClearReceived();

        worker.Pass();
        EXPECT_EQ(flash.haltech.haltech_enable, 1);
        const auto requests = Requests();
        ASSERT_GE(requests.size(), 2u);
        EXPECT_EQ(requests[0], (Request{kRead, item::kHaltechEnable}));
        EXPECT_EQ(requests[1] == (Request{kWrite, item::kHaltechEnable}), c.set_sent);
        if (c.set_sent) {
            EXPECT_EQ(hub.Image().haltech.haltech_enable, 1);
        }
        // The rest of the read goes on either way.
        EXPECT_EQ(FullReads(), 1);
    }
}

// The hub goes away as it receives the n-th report of the full read, for every n; the
// next connection reads it again, completely, and the screens are refreshed from that.
TEST_F(WorkerTest, UnplugAtEveryReportOfTheFullReadRecovers)
{
    const std::size_t reports = FullReadRequests().size();
    for (std::uint64_t n = 1; n <= reports; ++n) {
        SCOPED_TRACE(n);
        SimHub fresh;
        vantor.UseTransport(fresh);
        vantor.Reset();
        ResetFlash();
        data_ready = false;
        fresh.Change([&](SimConfig& config) { config.unplug_at_report = n; });

        worker.Pass();
        EXPECT_FALSE(vantor.opened);
        EXPECT_EQ(fresh.Received().size(), n - 1);
        // The screens are refreshed from what was read before the hub went.
        EXPECT_TRUE(worker.TakeDataReady());
        EXPECT_TRUE(worker.TakeConnection().has_value());

        for (int pass = 0; pass < 3; ++pass)
            worker.Pass();
        EXPECT_FALSE(vantor.opened);

        fresh.ClearReceived();
        fresh.Replug();
        worker.Pass();
        ASSERT_TRUE(vantor.opened);
        std::vector<Request> requests;
        for (const auto& received : fresh.Received())
            requests.push_back({received.report.command, received.report.subcommand,
                                received.report.subcommand == item::kRpmMap ? received.report.arg32b : 0u});
        EXPECT_EQ(requests, FullReadRequests());
        EXPECT_TRUE(ReadFieldsEqual(flash, fresh.Image()));
        EXPECT_TRUE(worker.TakeDataReady());
        EXPECT_TRUE(worker.TakeConnection().has_value());
        vantor.UseTransport(hub);
    }
}

TEST_F(WorkerTest, ReplugIsANewConnectionWithOneMoreRead)
{
    worker.Pass();
    ASSERT_TRUE(worker.TakeConnection());
    ASSERT_TRUE(worker.TakeDataReady());

    hub.Unplug();
    worker.Pass();
    EXPECT_FALSE(vantor.opened);
    EXPECT_TRUE(vantor.lost);
    EXPECT_FALSE(worker.TakeConnection());
    EXPECT_FALSE(worker.TakeDataReady());
    for (int pass = 0; pass < 5; ++pass)
        worker.Pass();
    EXPECT_EQ(FullReads(), 1);

    hub.Replug();
    for (int pass = 0; pass < 5; ++pass)
        worker.Pass();
    EXPECT_EQ(FullReads(), 2);
    EXPECT_TRUE(worker.TakeConnection());
    EXPECT_TRUE(worker.TakeDataReady());
}

// A connection lost and made again before the UI took the first one is still handled.
TEST_F(WorkerTest, ConnectionMadeWhileTheUiWasSlowIsNotLost)
{
    worker.Pass();
    hub.Unplug();
    worker.Pass();
    hub.Change([](SimConfig& config) { config.release = 0x0300; });
    hub.Replug();
    worker.Pass();

    const auto release = worker.TakeConnection();
    ASSERT_TRUE(release);
    EXPECT_EQ(*release, 0x0300);
}

// The UI is woken and the screens are handed the live input only when the hub's values
// changed.
TEST_F(WorkerTest, LiveInputIsHandedOnOnlyWhenItChanged)
{
    ASSERT_TRUE(worker.Pass());
    clock.SleepMs(2 * kLoopPauseMs);
    ASSERT_TRUE(worker.Pass());
    const auto first = worker.TakeNewView();
    ASSERT_TRUE(first);
    LiveInput sent{};
    ASSERT_TRUE(ApplyLiveInput(SimLiveReport(), sent));
    EXPECT_EQ(*first, DecodeLiveInput(sent));

    clock.SleepMs(2 * kLoopPauseMs);
    EXPECT_FALSE(worker.Pass()) << "the hub sent the same values again";
    EXPECT_FALSE(worker.TakeNewView());

    hub.Change([](SimConfig& config) { config.live_report.payload[kKeysHighEntry] = 0x01; });
    hub.Plugged();
    clock.SleepMs(2 * kLoopPauseMs);
    ASSERT_TRUE(worker.Pass());
    const auto changed = worker.TakeNewView();
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->keypad.key_data[8], 1) << "key 8 is bit 0 of the high key entry";
    EXPECT_FALSE(worker.TakeNewView());
}

// A running engine changes its speed with nearly every report. The screens get it at a
// reading pace, but a key, a lamp or a new row of the shift strip at once, and the last
// speed always arrives.
TEST_F(WorkerTest, ARunningEngineReachesTheScreensAtAReadingPace)
{
    ASSERT_TRUE(worker.Pass());
    clock.SleepMs(kLoopPauseMs);
    worker.Pass();
    worker.TakeNewView();
    hub.Change([](SimConfig& config) { config.live_period_ms = 0; });
    // A report of `rpm` with keys 8.. as `keys`, a loop pause, and a pass.
    const auto pass_with = [&](int rpm, std::uint8_t keys) {
        HidData_t report = SimLiveReport();
        report.payload[kRpmLowEntry] = static_cast<std::uint8_t>(rpm);
        report.payload[kRpmHighEntry] = static_cast<std::uint8_t>(rpm >> 8);
        report.payload[kKeysHighEntry] = keys;
        hub.Inject(report);
        clock.SleepMs(kLoopPauseMs);
        const bool due = worker.Pass();
        const auto view = worker.TakeNewView();
        EXPECT_EQ(due, view.has_value());
        return view;
    };

    // Below the normal map's lowest threshold (4400) the strip stays dark.
    std::vector<std::uint64_t> shown_ms;
    for (int rpm = 1000; rpm < 1300; rpm += 10) {
        if (const auto view = pass_with(rpm, 0)) {
            EXPECT_EQ(view->engine_speed, rpm) << "the newest speed, never an older one";
            shown_ms.push_back(clock.NowMs());
        }
    }
    EXPECT_EQ(shown_ms.size(), 300 / kSpeedFiguresMs);
    for (std::size_t i = 1; i < shown_ms.size(); ++i)
        EXPECT_GE(shown_ms[i] - shown_ms[i - 1], kSpeedFiguresMs);

    const auto key = pass_with(1300, 0x01);
    ASSERT_TRUE(key) << "a key shows at once";
    EXPECT_EQ(key->keypad.key_data[8], 1);
    EXPECT_EQ(key->engine_speed, 1300);
    EXPECT_FALSE(pass_with(1310, 0x01));
    const auto row = pass_with(4400, 0x01);
    const std::uint64_t row_ms = clock.NowMs();
    ASSERT_TRUE(row) << "a new row of the strip shows at once";
    EXPECT_EQ(row->engine_speed, 4400);
    EXPECT_FALSE(pass_with(4410, 0x01));

    // The engine settles: its speed arrives once the pace allows, with nothing new sent.
    std::optional<LiveView> last;
    for (std::uint64_t pass = 0; pass <= kSpeedFiguresMs / kLoopPauseMs && !last; ++pass)
        last = pass_with(4420, 0x01);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->engine_speed, 4420);
    EXPECT_EQ(clock.NowMs() - row_ms, kSpeedFiguresMs);
    for (int pass = 0; pass < 10; ++pass)
        EXPECT_FALSE(pass_with(4420, 0x01)) << "nothing more to show";
}

// Reports come only when there is something new to show: not while the search goes on,
// nor while the hub sends nothing or only what it sent before.
TEST_F(WorkerTest, SearchReportsWhatChanges)
{
    struct Step {
        const char* name;
        bool plugged;
        bool streaming;
        bool report;
    };
    const Step steps[] = {
        {"connected", true, true, true},
        {"streaming", true, true, true},
        {"last report on its way, nothing new", true, false, false},
        {"quiet hub", true, false, false},
        {"streaming again", true, true, true},
        {"read fails", false, true, true},
        {"first search", false, true, true},
        {"search goes on", false, true, false},
        {"and on", false, true, false},
        {"found again", true, true, true},
        {"streaming once more", true, true, true},
    };
    std::uint8_t keys = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.plugged && !hub.Plugged())
            hub.Replug();
        if (!step.plugged && hub.Plugged())
            hub.Unplug();
        // A streaming hub sends new values in every step: other keys pressed.
        hub.Change([&](SimConfig& config) {
            config.live_period_ms = step.streaming ? 10 : 0;
            config.live_report.payload[kKeysLowEntry] = ++keys;
        });
        hub.Plugged();  // the hub's live input starts its period now
        // Long enough for a report of the hub to arrive when it streams.
        clock.SleepMs(2 * kLoopPauseMs);
        EXPECT_EQ(worker.Pass(), step.report);
    }
}

TEST_F(WorkerTest, PausedWorkerNeitherTouchesTheHubNorReports)
{
    vantor.updating = true;
    for (int pass = 0; pass < 5; ++pass)
        EXPECT_FALSE(worker.Pass());
    EXPECT_FALSE(vantor.opened);
    EXPECT_TRUE(hub.Received().empty());

    vantor.updating = false;
    worker.Pass();
    ASSERT_TRUE(vantor.opened);
    vantor.updating = true;
    hub.Change([](SimConfig& config) { config.live_demo = true; });
    ASSERT_TRUE(hub.Plugged());
    const auto before = hub.Received().size();
    const auto sent = hub.Sent();
    const auto input = vantor.CopyInput();
    clock.SleepMs(100);
    EXPECT_FALSE(worker.Pass());
    EXPECT_EQ(hub.Received().size(), before);
    ASSERT_TRUE(hub.Plugged());
    // The live view stands still: what the hub sent meanwhile stays queued for whoever
    // owns the hub now.
    EXPECT_GT(hub.Sent(), sent);
    EXPECT_EQ(vantor.CopyInput(), input);
}

// The gate decides on the outcome of the update it opened the dialog for.
TEST_F(WorkerTest, FirmwareGateLooksAtThisUpdateOnly)
{
    struct Case {
        const char* name;
        bool sets_replied;
        bool clears_updating;
        bool completed;
    };
    const Case cases[] = {
        {"closed without update", false, false, false},
        {"cancelled, pause lifted", false, true, false},
        {"completed", true, true, true},
        {"replied but still updating", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vantor.Reset();
        ResetFlash();
        data_ready = false;
        hub.Change([](SimConfig& config) { config.release = 0x0300; });
        worker.Pass();
        ASSERT_TRUE(worker.TakeConnection());
        // An earlier exchange left `replied` set.
        vantor.replied = true;
        hub.ClearReceived();

        int dialogs = 0;
        const bool completed = worker.RunFirmwareGate([&](CHubSetUp&) {
            ++dialogs;
            EXPECT_TRUE(vantor.updating);
            EXPECT_FALSE(vantor.replied);
            EXPECT_FALSE(worker.Pass());
            hub.Change([](SimConfig& config) { config.release = kVantorRelease; });
            if (c.sets_replied)
                vantor.replied = true;
            if (c.clears_updating)
                vantor.updating = false;
        });
        EXPECT_EQ(dialogs, 1);
        EXPECT_EQ(completed, c.completed);
        EXPECT_EQ(vantor.updating.load(), !c.completed) << "after a failed update the worker stays off the hub";
        EXPECT_EQ(data_ready.load(), c.completed);
        EXPECT_EQ(Count({kRead, item::kKey}), c.completed ? 1 : 0);
        if (c.completed) {
            // Haltech reset first: ten buttons and sixteen rotary positions get their keys.
            const auto requests = Requests();
            ASSERT_FALSE(requests.empty());
            EXPECT_EQ(requests.front(), (Request{kWrite, item::kKey}));
            EXPECT_TRUE(ReadFieldsEqual(flash, hub.Image()));
            EXPECT_EQ(hub.Image().haltech.haltech_enable, 1);
        }
    }
}

// A completed transfer clears `updating` at once, but the dialog stays open until the
// user closes it; the worker must stay off the hub until the post-update sequence is over.
TEST_F(WorkerTest, WorkerStaysOffTheHubWhileTheCompletedDialogIsOpen)
{
    struct Case {
        const char* name;
        bool hub_restarted;
    };
    const Case cases[] = {
        {"link still open", false},
        {"hub restarted, link closed", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vantor.Reset();
        ResetFlash();
        data_ready = false;
        hub.Change([](SimConfig& config) {
            config.release = 0x0300;
            config.live_demo = true;
        });
        worker.Pass();
        ASSERT_TRUE(worker.TakeConnection());

        const bool completed = worker.RunFirmwareGate([&](CHubSetUp&) {
            hub.Change([](SimConfig& config) { config.release = kVantorRelease; });
            if (c.hub_restarted) {
                hub.Unplug();
                EXPECT_FALSE(vantor.GetHMode());
                hub.Replug();
            }
            vantor.replied = true;
            vantor.updating = false;
            hub.ClearReceived();
            // The dialog offers "Complete" and waits for the user.
            for (int pass = 0; pass < 5; ++pass) {
                clock.SleepMs(kLoopPauseMs);
                EXPECT_FALSE(worker.Pass());
            }
            EXPECT_TRUE(hub.Received().empty());
            EXPECT_FALSE(data_ready);
        });
        ASSERT_TRUE(completed);
        EXPECT_EQ(FullReads(), 1);
        EXPECT_EQ(Requests().front(), (Request{kWrite, item::kKey})) << "the Haltech reset comes first";
        EXPECT_FALSE(worker.TakeConnection().has_value());
        EXPECT_TRUE(worker.TakeDataReady());
    }
}

TEST_F(WorkerTest, PostUpdateWaitsForTheHubToSettle)
{
    Connect();
    const std::uint64_t start = clock.NowMs();
    PostUpdate(vantor, flash);
    const auto received = hub.Received();
    ASSERT_FALSE(received.empty());
    EXPECT_GE(received.front().at_ms - start, kSettleAfterDialogMs);
    const auto get_key = std::find_if(received.begin(), received.end(), [](const SimReceived& r) {
        return r.report.command == kRead && r.report.subcommand == item::kKey;
    });
    ASSERT_NE(get_key, received.end());
    EXPECT_GE(get_key->at_ms - std::prev(get_key)->at_ms, kSettleAfterResetMs);
}

// A hub with no access right shows as refused; a missing one, one that fails to open
// for another reason, or an open one does not.
TEST_F(WorkerTest, HubThatRefusesAccessIsReported)
{
    struct Case {
        const char* name;
        bool plugged;
        SimOpenFault fault;
        bool refused;
        bool report;
    };
    const Case cases[] = {
        {"present, access denied", true, SimOpenFault::refused, true, true},
        {"present, failing to open", true, SimOpenFault::broken, false, true},
        {"absent", false, SimOpenFault::refused, false, false},
        {"present again, access denied", true, SimOpenFault::refused, true, true},
        {"still denied", true, SimOpenFault::refused, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.plugged && !hub.Plugged())
            hub.Replug();
        if (!c.plugged && hub.Plugged())
            hub.Unplug();
        hub.Change([&](SimConfig& config) { config.open_fault = c.fault; });
        EXPECT_EQ(worker.Pass(), c.report);
        EXPECT_FALSE(vantor.opened);
        EXPECT_EQ(worker.HubRefused(), c.refused);
    }

    hub.Change([](SimConfig& config) { config.open_fault = SimOpenFault::none; });
    worker.Pass();
    EXPECT_TRUE(vantor.opened);
    EXPECT_FALSE(worker.HubRefused());
}

}  // namespace

namespace {

// What a document shown in the image looks like: nothing of it is the hub's.
SVantor_Flash DocumentImage()
{
    SVantor_Flash document = DefaultFlash();
    document.rpm_interval[4] = 5200;
    std::strcpy(document.factory.user_name, "Spa wet");
    return document;
}

TEST_F(WorkerTest, AHeldReadWaitsForTheHoldToEndWhileTheLiveInputGoesOn)
{
    struct Case {
        const char* name;
        // The hub goes and comes back while the read waits.
        bool replugged;
        // The high key entry of the live input sent meanwhile.
        std::uint8_t keys;
    };
    const Case cases[] = {{"connected once", false, 0x01}, {"plugged in again meanwhile", true, 0x02}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vantor.Reset();
        hub.ClearReceived();
        data_ready = false;
        ASSERT_TRUE(worker.HoldReads());
        const SVantor_Flash document = DocumentImage();
        flash = document;

        worker.Pass();
        ASSERT_TRUE(vantor.opened);
        EXPECT_TRUE(worker.TakeConnection()) << "the connection is news all the same";
        if (c.replugged) {
            hub.Unplug();
            for (int pass = 0; pass < 3; ++pass)
                worker.Pass();
            EXPECT_FALSE(worker.ReadWaiting()) << "the hub it waited for is gone";
            hub.Replug();
            for (int pass = 0; pass < 3 && !vantor.opened; ++pass)
                worker.Pass();
            ASSERT_TRUE(vantor.opened);
        }
        EXPECT_TRUE(worker.ReadWaiting());
        hub.Change([&](SimConfig& config) { config.live_report.payload[kKeysHighEntry] = c.keys; });
        for (int pass = 0; pass < 3; ++pass) {
            clock.SleepMs(2 * kLoopPauseMs);
            worker.Pass();
        }
        const auto view = worker.TakeNewView();
        ASSERT_TRUE(view) << "the live input goes on";
        EXPECT_EQ(view->keypad.key_data[8], c.keys & 1);
        EXPECT_EQ(view->keypad.key_data[9], c.keys >> 1);
        EXPECT_EQ(FullReads(), 0);
        EXPECT_FALSE(data_ready);
        EXPECT_EQ(std::memcmp(&flash, &document, sizeof flash), 0) << "the document is untouched";

        worker.ReleaseReads();
        EXPECT_TRUE(worker.Pass());
        EXPECT_EQ(FullReads(), 1);
        EXPECT_TRUE(data_ready);
        EXPECT_FALSE(worker.ReadWaiting());
        EXPECT_TRUE(ReadFieldsEqual(flash, hub.Image()));
        for (int pass = 0; pass < 5; ++pass)
            worker.Pass();
        EXPECT_EQ(FullReads(), 1);
    }
}

TEST_F(WorkerTest, AHoldWithNoHubWaitingReadsNothingWhenItEnds)
{
    worker.Pass();
    ASSERT_TRUE(worker.TakeDataReady());
    ASSERT_TRUE(worker.HoldReads());
    worker.ReleaseReads();
    for (int pass = 0; pass < 5; ++pass)
        worker.Pass();
    EXPECT_EQ(FullReads(), 1);
    EXPECT_FALSE(worker.TakeDataReady());
}

}  // namespace
