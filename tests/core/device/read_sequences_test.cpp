// The reads of a whole hub: what each sequence asks for, what it brings back, and how a
// request the hub leaves unanswered is accounted for and named.
#include "core/device/read_sequences.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/device/command_items.h"
#include "core/device/vantor.h"
#include "core/log/log.h"
#include "tests/core/device/link_fixture.h"

namespace {

// Adds a record of the log to the link fixture, for tests that check how a failure is reported.
// Nothing is kept until a test calls KeepLog.
class ReadSequencesTest : public LinkTest {
protected:
    void TearDown() override
    {
        // The sink holds a pointer to this fixture, so it must be removed before the fixture's
        // lines are destroyed.
        SetLogSink({});
        LinkTest::TearDown();
    }

    // Returns a copy made under the lock, so the caller can search it while the sink goes on
    // adding lines.
    std::vector<std::string> Logged() const
    {
        const std::lock_guard lock(log_mutex_);
        return lines_;
    }

    void KeepLog()
    {
        SetLogSink([this](const LogLine& line) {
            const std::lock_guard lock(log_mutex_);
            // The category goes in front of the text, so a line of the read category starts with
            // "read: ".
            lines_.push_back(std::string(LogCategoryName(line.category)) + ": " + line.text);
        });
    }

private:
    mutable std::mutex log_mutex_;
    std::vector<std::string> lines_;
};

TEST(LinkResultText, SaysWhatCameOfAnExchangeInWords)
{
    using Kind = LinkResult::Kind;
    struct Case {
        LinkResult result;
        std::string want;
    };
    // The wording depends on the kind of failure, then on what was being exchanged and on the
    // system's reason, if there is one. Without a reason the colon goes too. The two numbers after
    // an item are its place and the total, so 3 and 7 read as "request 3 of 7".
    const Case cases[] = {
        {LinkResult::Failed(Kind::no_hub).About({LinkItem::key}), "the key was not sent: no hub is connected"},
        {LinkResult::Failed(Kind::write_failed, "Connection timed out").About({LinkItem::key}),
         "the key could not be sent: Connection timed out"},
        {LinkResult::Failed(Kind::write_failed).About({LinkItem::key}), "the key could not be sent"},
        {LinkResult::Failed(Kind::read_failed, "No such device").About({LinkItem::keys_request}),
         "the hub went away while the keys request was read: No such device"},
        {LinkResult::Failed(Kind::no_answer).About({LinkItem::rpm_map_request, 3, 7}),
         "no answer to RPM map request 3 of 7"},
        {LinkResult::Failed(Kind::bad_reply).About({LinkItem::led_colours_request}),
         "the reply to the LED colours request does not fit"},
        {LinkResult::Failed(Kind::held), "the hub was not read: the hub was taken for other work"},
        // What an exchange was about first stays: the command knows best what it carried.
        {LinkResult::Failed(Kind::no_answer).About({LinkItem::keys_request}).About({LinkItem::rest_of_setup}),
         "no answer to the keys request"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result.Text(), c.want);
}

TEST_F(ReadSequencesTest, AFullReadBringsBackEverySettingTheScreensShow)
{
    // The normal hub, except it holds what no default does.
    hub.Change([](SimConfig& config) {
        // The flash image was reset in SetUp, so these values can only turn up in it below if the
        // read fetched them from the hub.
        config.image.led_brightness = 40;
        config.image.button_brightness = 170;
        config.image.keil_reset = 0;
        config.image.device_id = 0x3C07;
    });
    Connect();
    const HubRead read = FullRead(vantor, flash);
    EXPECT_TRUE(read.Complete());
    EXPECT_TRUE(read.unread.empty());
    EXPECT_TRUE(UnreadSettings(read.answers).empty());
    EXPECT_TRUE(read.answers.brightness && read.answers.power_up_lock && read.answers.identity);
    EXPECT_EQ(flash.led_brightness, 40);
    EXPECT_EQ(flash.button_brightness, 170);
    EXPECT_EQ(flash.keil_reset, 0);
    // The braces make a plain integer for EXPECT_EQ to refer to instead of the field itself. The
    // two bytes differ, so swapping them would give 0x073C and fail.
    EXPECT_EQ(std::uint16_t{flash.device_id}, 0x3C07);
}

TEST_F(ReadSequencesTest, UnansweredRequestsAreNamedAndTheirSettingsCountAsUnread)
{
    // `silent` lists requests the hub takes but does not answer. `want_unread` is in the order of
    // the read, since the lists are compared element by element.
    struct Case {
        std::string name;
        std::vector<std::uint16_t> silent;
        std::vector<HubSetting> want_unread;
        std::string want_first_failure;
    };
    // A request and a setting are not the same thing. The first function colours request also
    // brings the brightnesses, so losing it leaves a setting unread. Losing the second leaves
    // none, and that read is complete although it has a failure to report.
    const Case cases[] = {
        {"the RPM map",
         {SimCode(kRead, item::kRpmMap)},
         {HubSetting::rpm_map},
         "no answer to RPM map request 1 of 7"},
        {"the brightnesses and the lock",
         {SimCode(kRead, item::kLedColourA), SimCode(kRead, item::kKeilReset)},
         {HubSetting::brightness, HubSetting::power_up_lock},
         "no answer to the function colours and brightness request"},
        {"only the second half of the function colours, which carries no setting",
         {SimCode(kRead, item::kLedColourB)},
         {},
         "no answer to the second function colours request"},
        {"the identification",
         {SimCode(kIdentify, item::kDeviceId)},
         {HubSetting::identity},
         "no answer to the identification request"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh link and flash image, or the answers of the case before would
        // still be there.
        vantor.Reset();
        ResetFlash();
        hub.Change([&](SimConfig& config) {
            // Replaces the whole list, so the requests silenced by the previous case are answered
            // again.
            config.silent = {c.silent.begin(), c.silent.end()};
            // Live input keeps arriving while a request goes unanswered, so the read has to give
            // up on the missing reply even though the hub is not quiet.
            config.live_period_ms = 10;
        });
        Connect();
        KeepLog();
        const HubRead read = FullRead(vantor, flash);
        EXPECT_EQ(read.Complete(), c.want_unread.empty());
        EXPECT_EQ(read.unread, c.want_unread);
        // What a setup carries and the read went without: the identification is no setting.
        std::vector<HubSetting> carried = c.want_unread;
        std::erase(carried, HubSetting::identity);
        EXPECT_EQ(UnreadSettings(read.answers), carried);
        // Holds for the complete read as well: a failure is listed whether or not it cost a
        // setting.
        ASSERT_FALSE(read.failures.empty());
        EXPECT_EQ(read.failures.front().kind, LinkResult::Kind::no_answer);
        EXPECT_EQ(read.failures.front().Text(), c.want_first_failure);
        const std::vector<std::string> lines = Logged();
        // Lines from earlier cases are still in the record. The search stays meaningful because
        // every case expects a different text, so a new case needs one of its own.
        EXPECT_NE(std::find(lines.begin(), lines.end(), "read: " + c.want_first_failure), lines.end());
        EXPECT_TRUE(vantor.opened) << "an unanswered request does not close the link";
    }
}

TEST_F(ReadSequencesTest, TheStudioAndTheToolReadTheSameSettings)
{
    // Leaves out the Haltech switch and the identification, which the sequences place differently,
    // and keeps the order of the rest. The comparisons below therefore fail on a different order
    // as well as on a missing setting.
    const auto settings = [](std::span<const ReadStep> steps) {
        std::vector<HubSetting> read;
        for (const ReadStep& step : steps) {
            if (step.setting != HubSetting::haltech_switch && step.setting != HubSetting::identity)
                read.push_back(step.setting);
        }
        return read;
    };
    EXPECT_EQ(settings(NewConnectionRead()), settings(SettingsRead()));
    EXPECT_EQ(settings(ToolRead()), settings(SettingsRead()));
    // The two steps left out above are checked by position: a new connection reads the switch
    // first and the identification last, while the tool starts with the identification.
    EXPECT_EQ(NewConnectionRead().front().setting, HubSetting::haltech_switch);
    EXPECT_EQ(NewConnectionRead().back().setting, HubSetting::identity);
    EXPECT_EQ(ToolRead().front().setting, HubSetting::identity);
}

TEST_F(ReadSequencesTest, AReadThatLosesTheHubFailsTheRestAtOnce)
{
    // The hub vanishes on the first RPM map request, in the middle of the sequence, so that
    // request fails as a write and not as a missing answer.
    hub.Change([](SimConfig& config) { config.unplug_at_command = SimCode(kRead, item::kRpmMap); });
    Connect();
    const HubRead read = FullRead(vantor, flash);
    EXPECT_FALSE(vantor.opened);
    ASSERT_FALSE(read.failures.empty());
    EXPECT_EQ(read.failures.front().kind, LinkResult::Kind::write_failed);
    EXPECT_EQ(read.failures.front().Text(), "RPM map request 1 of 7 could not be sent: No such device");
    // The list runs from the step that lost the hub to the last one of the sequence. Steps that
    // come after the link has closed still count as unread instead of being left out.
    EXPECT_EQ(read.unread.front(), HubSetting::rpm_map);
    EXPECT_EQ(read.unread.back(), HubSetting::identity);
}

}  // namespace
