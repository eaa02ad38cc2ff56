// The firmware dialog's course without a window: each case plays the user and the hub
// against the flow, step by step, and every state it passes through is checked for what
// its buttons do and whether it still needs ticks.
#include <cctype>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/device/read_sequences.h"
#include "core/firmware/update_flow.h"
#include "firmware_fixture.h"

namespace {

using State = CUpdateFlow::State;
using Leave = CUpdateFlow::Leave;
using Stage = SimFirmwareStage;

// What each state lets the user do, whichever way it was reached.
struct Closing {
    State state;
    bool ticking;
    bool close_button;
    Leave leave;
    bool under_way;  // a newer studio is refused (until the flow is done)
};
constexpr Closing kClosing[] = {
    {State::offer, false, true, Leave::ask_declining, false},
    {State::updating, true, false, Leave::at_once, true},
    {State::failed, true, true, Leave::ask_leaving_failure, true},
    {State::complete, false, true, Leave::set_up_first, true},
    {State::setting_up, true, false, Leave::at_once, true},
    {State::waiting_for_hub, true, false, Leave::at_once, true},
    {State::set_up_failed, false, true, Leave::at_once, true},
};

enum class Do {
    press,       // the action button
    tick_until,  // ticks until the flow shows `want`
    set_up,      // ticks until the hub is set up
    unplug,
    replug,
    silence,  // the restarted hub answers no read
    answer,   // and answers again
};

// One action and what must hold right after it. `want` is checked even when the action should
// change nothing, as when the hub is unplugged during a failure.
struct Step {
    Do what;
    State want;
    bool hub_there = true;                // after a failure
    // Left empty, the bar is not checked for this step.
    std::optional<std::uint32_t> fill{};  // where the progress bar stands
};

struct Case {
    const char* name;
    std::uint16_t release;
    SimFirmwareFaults faults;
    bool stays_away;  // an unplugged hub stays away until plugged in again
    std::vector<Step> steps;
    bool completed;
};

// GoogleTest finds this overload through the argument's namespace and prints the case by name
// instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

std::vector<Case> Cases()
{
    const SimFirmwareFaults unplug_at_80 = Faults(&SimFirmwareFaults::unplug, Stage::application, 80);
    return {
        {"declined", 2, {}, false, {}, false},
        {"completes and sets the hub up",
         0x0300,
         {},
         false,
         {{Do::press, State::updating},
          {Do::tick_until, State::complete, true, 305},
          {Do::press, State::setting_up},
          {Do::set_up, State::setting_up}},
         true},
        {"fails mid-way and is retried",
         0x0401,
         unplug_at_80,
         false,
         {{Do::press, State::updating},
          {Do::tick_until, State::failed, true, ProgressFillWidth(80, 160)},
          {Do::press, State::updating},
          {Do::tick_until, State::complete, true, 305},
          {Do::press, State::setting_up},
          {Do::set_up, State::setting_up}},
         true},
        {"hub away during the failure",
         2,
         unplug_at_80,
         true,
         {{Do::press, State::updating},
          {Do::tick_until, State::failed, false},
          {Do::unplug, State::failed, false},
          {Do::press, State::failed, false},
          {Do::replug, State::failed, false},
          {Do::tick_until, State::failed, true, ProgressFillWidth(80, 160)},
          {Do::press, State::updating},
          {Do::tick_until, State::complete, true, 305},
          // The updated hub restarts and stays away too: its set-up waits for it.
          {Do::press, State::setting_up},
          {Do::tick_until, State::waiting_for_hub},
          {Do::replug, State::waiting_for_hub},
          {Do::set_up, State::setting_up}},
         true},
        {"failure left behind",
         2,
         SilentStart(Stage::application),
         false,
         {{Do::press, State::updating}, {Do::tick_until, State::failed, true}},
         false},
        // Nothing reads the hub between "Update complete" and Continue: the set-up finds it
        // gone, waits for it, and runs once it is back.
        {"unplugged before Continue",
         2,
         {},
         true,
         {{Do::press, State::updating},
          {Do::tick_until, State::complete},
          {Do::unplug, State::complete},
          {Do::press, State::setting_up},
          {Do::tick_until, State::waiting_for_hub},
          {Do::replug, State::waiting_for_hub},
          {Do::set_up, State::setting_up}},
         true},
        {"set-up fails and is retried",
         2,
         {},
         false,
         {{Do::press, State::updating},
          {Do::tick_until, State::complete},
          {Do::silence, State::complete},
          {Do::press, State::setting_up},
          {Do::tick_until, State::set_up_failed},
          {Do::answer, State::set_up_failed},
          {Do::press, State::setting_up},
          {Do::set_up, State::setting_up}},
         true},
    };
}

class UpdateFlowTest : public FirmwareTest, public ::testing::WithParamInterface<Case> {
protected:
    void TearDown() override
    {
        // The flow goes before the fixture it was built on is taken down, since a test that
        // stopped early can leave its transfer running.
        flow.reset();
        FirmwareTest::TearDown();
    }

    // Play, TickUntil and ExpectShown use `flow` unchecked, so this has to be called before them,
    // once the hub is set up as the case wants it.
    CUpdateFlow& Open()
    {
        flow.emplace(vantor, folder, set_up);
        return *flow;
    }

    // Ticks as the dialog's timer would, yielding to the transfer and the set-up, whose
    // own pauses move the manual clock.
    template <typename Condition> bool TickUntil(Condition condition)
    {
        // The bound turns a state that is never reached into a failed assertion instead of a test
        // that hangs.
        for (long spin = 0; spin < 20'000'000; ++spin) {
            flow->Tick();
            if (condition())
                return true;
            std::this_thread::yield();
        }
        return false;
    }

    void Play(const Step& step)
    {
        switch (step.what) {
        case Do::press:
            EXPECT_EQ(flow->Act(), std::nullopt);
            break;
        case Do::tick_until:
            ASSERT_TRUE(TickUntil([&] {
                return flow->Shown() == step.want &&
                    (step.want != State::failed || flow->HubThere() == step.hub_there);
            }));
            break;
        case Do::set_up:
            ASSERT_TRUE(TickUntil([&] { return flow->Done(); }));
            EXPECT_TRUE(hub.Image().haltech.haltech_enable) << "the post-update sequence ran";
            break;
        case Do::unplug:
            hub.Unplug();
            break;
        case Do::replug:
            hub.Replug();
            // Nothing else moves the clock while the set-up waits: the dialog's next look
            // at the bus comes due.
            if (flow->Shown() == State::waiting_for_hub)
                clock.SleepMs(CUpdateFlow::kLookForHubMs);
            break;
        case Do::silence:
            hub.Change([](SimConfig& config) {
                config.live_period_ms = 0;
                for (int subcommand = 0; subcommand < 64; ++subcommand)
                    config.silent.insert(SimCode(kRead, static_cast<std::uint8_t>(subcommand)));
            });
            break;
        case Do::answer:
            hub.Change([](SimConfig& config) { config.silent.clear(); });
            break;
        }
    }

    void ExpectShown(const Step& step) const
    {
        EXPECT_EQ(flow->Shown(), step.want);
        if (step.want == State::failed) {
            EXPECT_EQ(flow->HubThere(), step.hub_there);
        }
        if (step.fill) {
            EXPECT_EQ(flow->FillWidth(), *step.fill);
        }
        for (const Closing& closing : kClosing) {
            if (closing.state != flow->Shown())
                continue;
            EXPECT_EQ(flow->Ticking(), closing.ticking);
            EXPECT_EQ(flow->CloseButtonWorks(), closing.close_button);
            EXPECT_EQ(flow->Leaving(), closing.leave);
            EXPECT_EQ(flow->UnderWay(), closing.under_way && !flow->Done());
        }
    }

    CHubSetUp set_up{vantor, [](const CHubSetUp::Step& step) { PostUpdate(vantor, flash, step); }};
    // Declared after `set_up`, which it is given, so that it is destroyed first.
    std::optional<CUpdateFlow> flow;
};

TEST_P(UpdateFlowTest, WalksThroughItsStates)
{
    const Case& c = GetParam();
    StartHub(c.release, c.faults);
    if (c.stays_away)
        hub.Change([](SimConfig& config) { config.restart_ms = std::numeric_limits<std::uint32_t>::max(); });
    // The connection taken by the screens, as before the firmware gate opens the dialog.
    vantor.connected = false;
    vantor.lost = false;
    Open();
    ExpectShown({Do::press, State::offer});
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "step " << i);
        ASSERT_NO_FATAL_FAILURE(Play(c.steps[i]));
        ExpectShown(c.steps[i]);
    }
    EXPECT_EQ(flow->Done(), c.completed);
    EXPECT_EQ(flow->UnderWay(), !c.completed && !c.steps.empty()) << "the hub is set up: nothing holds the studio";

    // However the dialog then closes, the transfer has ended and the gate reads the flags.
    flow->Stop();
    EXPECT_EQ(vantor.replied, c.completed);
    EXPECT_EQ(vantor.updating, !c.completed);
    if (c.completed) {
        EXPECT_EQ(Held(Stage::application, application.size()), application);
        // The paused link worker never takes a connection the update made as new; left
        // untaken, it held off the setup backups until a replug.
        EXPECT_FALSE(vantor.connected && vantor.lost) << "a connection left for nobody to take";
    }
    if (c.steps.empty()) {
        EXPECT_TRUE(FirmwareReports().empty());
    }
}

// Test names may hold only letters, digits and underscores and must be unique, so "fails mid-way
// and is retried" becomes "fails_mid_way_and_is_retried". Two case names that differ only in
// punctuation would collide.
INSTANTIATE_TEST_SUITE_P(Paths, UpdateFlowTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 // The cast matters because isalnum is undefined for negative char
                                 // values.
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             }
                             return name;
                         });

// The user can put the file right and press again: nothing reached the hub meanwhile.
TEST_F(UpdateFlowTest, FileThatCannotBeSentKeepsTheOffer)
{
    // This is a TEST_F on a parameterized fixture, so GetParam cannot be used in it.
    std::filesystem::remove(folder / kApplicationFile);
    StartHub(2);
    CUpdateFlow& update = Open();
    const auto refusal = update.Act();
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->path.filename(), kApplicationFile);
    EXPECT_EQ(refusal->problem, FirmwareFileProblem::missing);
    EXPECT_EQ(update.Shown(), State::offer);
    EXPECT_FALSE(update.Ticking());
    EXPECT_FALSE(update.Tick());
    EXPECT_TRUE(hub.Received().empty());

    // The same flow is pressed again without being reopened, so the refusal must not stick: the
    // press has to look at the files afresh.
    WriteBytes(folder / kApplicationFile, application);
    EXPECT_EQ(update.Act(), std::nullopt);
    EXPECT_EQ(update.Shown(), State::updating);
    ASSERT_TRUE(TickUntil([&] { return update.Shown() == State::complete; }));
    EXPECT_TRUE(vantor.replied);
}

}  // namespace
