// The setup history: a setup that differs from the newest entry is kept beside it and
// never over it, the limits keep the last 50 entries and the newest of each of the last
// 30 days, the studio's two old backup files are folded in once, and a folder that
// cannot be written says so.
#include "core/setup/setup_history.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "core/edit/setup_items.h"
#include "core/image/counts.h"
#include "core/setup/hub_identity.h"
#include "tests/core/setup/setup_test_image.h"

namespace {

namespace fs = std::filesystem;
using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;

constexpr std::uint16_t kHub = 0x2A01;
constexpr std::int32_t kRelease = 0x0400;

// 2027-01-03 20:00 UTC.
HistoryClock::time_point Evening()
{
    return HistoryClock::from_time_t(1'798'920'000);
}

bool SameSettings(const SVantor_Flash& a, const SVantor_Flash& b)
{
    return Differences(a, b) == 0;
}

// The tuned setup with its RPM map's first `changed` colours given hues of their own.
SVantor_Flash Tuned(int changed, std::uint16_t hue)
{
    SVantor_Flash image = FullSetup();
    for (int e = 0; e < changed; ++e)
        image.rpm_map[e].hue = hue;
    return image;
}

class SetupHistoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() /
            ("vantor-history-test-" + std::to_string(getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override
    {
        std::error_code error;
        fs::permissions(folder_, fs::perms::owner_all, error);
        fs::remove_all(folder_, error);
    }

    HistoryRecord Record(const SVantor_Flash& image, HistoryClock::time_point when,
                         HistoryCause cause = HistoryCause::read)
    {
        return RecordSetup(folder_, kHub, cause, image, kRelease, when);
    }

    void WriteOldFile(const std::string& name, const SVantor_Flash& image, HistoryClock::time_point written)
    {
        std::ofstream(folder_ / name) << SetupText(image, kRelease, "2026-12-14T09:30:00Z");
        fs::last_write_time(folder_ / name, fs::file_time_type::clock::from_sys(written));
    }

    fs::path folder_;
};

TEST_F(SetupHistoryTest, TheSameSetupAgainWritesNothing)
{
    ASSERT_TRUE(Record(FullSetup(), Evening()).written);
    const HistoryRecord again = Record(FullSetup(), Evening() + hours(1), HistoryCause::edits);
    EXPECT_TRUE(again.same_as_newest);
    EXPECT_FALSE(again.written);
    EXPECT_EQ(again.error.kind, HistoryProblem::Kind::none) << again.error;
    EXPECT_EQ(ListHistory(folder_, kHub).size(), 1U);
}

TEST_F(SetupHistoryTest, AHubHoldingAValueTheChecksRefuseIsKeptOnce)
{
    SVantor_Flash odd = FullSetup();
    odd.led_brightness = 10;
    const HistoryRecord first = Record(odd, Evening());
    ASSERT_TRUE(first.written) << first.error;
    EXPECT_FALSE(LoadEntry(*first.written, DefaultFlash()).image) << "the brightness is below its floor";
    EXPECT_TRUE(Record(odd, Evening() + hours(1)).same_as_newest);
    odd.led_brightness = 11;
    EXPECT_TRUE(Record(odd, Evening() + hours(2)).written);
    EXPECT_EQ(ListHistory(folder_, kHub).size(), 2U);
}

TEST_F(SetupHistoryTest, AResetHubIsKeptBesideTheTunedSetup)
{
    const SVantor_Flash tuned = FullSetup();
    const SVantor_Flash factory = DefaultFlash();
    const HistoryRecord first = Record(tuned, Evening() - hours(2), HistoryCause::edits);
    ASSERT_TRUE(first.written) << first.error;
    EXPECT_EQ(first.written->differences, Differences(tuned, factory)) << "the first counts from the factory";

    const HistoryRecord reset = Record(factory, Evening());
    ASSERT_TRUE(reset.written) << reset.error;
    const std::vector<HistoryEntry> entries = ListHistory(folder_, kHub);
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0].cause, HistoryCause::read);
    EXPECT_EQ(entries[0].when, Evening());
    EXPECT_EQ(entries[0].differences, first.written->differences);
    EXPECT_EQ(entries[1].cause, HistoryCause::edits);

    const SetupRead kept = LoadEntry(entries[1], factory);
    ASSERT_TRUE(kept.image) << kept.error;
    EXPECT_TRUE(SameSettings(*kept.image, tuned));
    std::ifstream file(entries[1].file);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    EXPECT_NE(text.find("\"owner\": \"Team Blue\""), std::string::npos) << "which hub it was";
    EXPECT_TRUE(FarFromNewest(factory, *kept.image));
}

TEST_F(SetupHistoryTest, EntriesInOneMillisecondKeepApart)
{
    ASSERT_TRUE(Record(Tuned(1, 300), Evening()).written);
    ASSERT_TRUE(Record(Tuned(2, 300), Evening()).written);
    const std::vector<HistoryEntry> entries = ListHistory(folder_, kHub);
    ASSERT_EQ(entries.size(), 2U);
    const SetupRead newest = LoadEntry(entries[0], DefaultFlash());
    ASSERT_TRUE(newest.image);
    EXPECT_TRUE(SameSettings(*newest.image, Tuned(2, 300)));
}

TEST_F(SetupHistoryTest, ListsFiftyEntriesWithWhatChanged)
{
    // Entry i gives the first i % 5 + 1 map colours a hue of its own, so it differs from
    // the entry before in as many colours as the larger of the two changed.
    const auto changed = [](int i) { return i % 5 + 1; };
    for (int i = 0; i < 50; ++i) {
        const HistoryRecord record =
            Record(Tuned(changed(i), static_cast<std::uint16_t>(300 + i)), Evening() - minutes(50 - i));
        ASSERT_TRUE(record.written) << i << ": " << record.error;
    }
    const std::vector<HistoryEntry> entries = ListHistory(folder_, kHub);
    ASSERT_EQ(entries.size(), 50U);
    for (int i = 1; i < 50; ++i) {
        SCOPED_TRACE(i);
        const HistoryEntry& entry = entries[static_cast<std::size_t>(49 - i)];
        EXPECT_EQ(entry.when, Evening() - minutes(50 - i));
        EXPECT_EQ(entry.differences, std::max(changed(i), changed(i - 1)));
    }
}

TEST_F(SetupHistoryTest, KeepsTheLastFiftyAndTheNewestOfEachOfThirtyDays)
{
    // Three entries a day, at 08:00, 12:00 and 18:00, for 40 days up to this evening.
    const auto today = std::chrono::floor<days>(Evening());
    const hours at[] = {hours(8), hours(12), hours(18)};
    int n = 0;
    for (int day = 39; day >= 0; --day) {
        for (const hours time : at) {
            const HistoryRecord record =
                Record(Tuned(1, static_cast<std::uint16_t>(n++ % 360)), today - days(day) + time);
            ASSERT_TRUE(record.written) << record.error;
        }
    }
    const std::vector<HistoryEntry> entries = ListHistory(folder_, kHub);
    // The newest 50 reach back into day 16; days 17 to 29 keep their 18:00 entry.
    ASSERT_EQ(entries.size(), 50U + 13U);
    for (std::size_t i = 0; i < 50; ++i)
        EXPECT_EQ(entries[i].when, today - days(i / 3) + at[2 - i % 3]) << i;
    for (int day = 17; day < 30; ++day)
        EXPECT_EQ(entries[static_cast<std::size_t>(50 + day - 17)].when, today - days(day) + at[2]) << day;
}

TEST_F(SetupHistoryTest, FoldsInTheOldBackupFilesOnce)
{
    const SVantor_Flash before_update = Tuned(3, 200);
    const SVantor_Flash last = FullSetup();
    WriteOldFile(PreviousBackupFileName(kHub), before_update, Evening() - days(5));
    WriteOldFile(BackupFileName(kHub), last, Evening() - days(1));

    ASSERT_TRUE(Record(DefaultFlash(), Evening()).written);
    std::vector<HistoryEntry> entries = ListHistory(folder_, kHub);
    ASSERT_EQ(entries.size(), 3U);
    struct Want {
        HistoryCause cause;
        HistoryClock::time_point when;
        SVantor_Flash setup;
    };
    const Want wants[] = {{HistoryCause::read, Evening(), DefaultFlash()},
                          {HistoryCause::read, Evening() - days(1), last},
                          {HistoryCause::firmware, Evening() - days(5), before_update}};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i].cause, wants[i].cause);
        EXPECT_EQ(std::chrono::floor<std::chrono::milliseconds>(entries[i].when), wants[i].when);
        const SetupRead read = LoadEntry(entries[i], DefaultFlash());
        ASSERT_TRUE(read.image) << read.error;
        EXPECT_TRUE(SameSettings(*read.image, wants[i].setup));
    }
    EXPECT_EQ(entries[1].differences, 3) << "the last backup counts from the one before the update";
    EXPECT_FALSE(fs::exists(folder_ / BackupFileName(kHub)));
    EXPECT_TRUE(fs::exists(folder_ / (BackupFileName(kHub) + ".folded")));
    EXPECT_TRUE(fs::exists(folder_ / (PreviousBackupFileName(kHub) + ".folded")));

    ASSERT_TRUE(Record(FullSetup(), Evening() + hours(1)).written);
    EXPECT_EQ(ListHistory(folder_, kHub).size(), 4U) << "folded twice";
    EXPECT_TRUE(ListHistory(folder_, 0x2A02).empty()) << "another hub's history";
}

TEST_F(SetupHistoryTest, AFolderThatCannotBeWrittenSaysSo)
{
    // Root passes every permission check, so a file where the hub's folder belongs stands
    // in for a folder that cannot be written.
    std::ofstream(HubHistoryFolder(folder_, kHub)) << "in the way";
    const HistoryRecord blocked = Record(FullSetup(), Evening());
    EXPECT_FALSE(blocked.written);
    EXPECT_FALSE(blocked.same_as_newest);
    EXPECT_EQ(blocked.error.kind, HistoryProblem::Kind::folder_not_made) << blocked.error;
    EXPECT_EQ(blocked.error.file, HubHistoryFolder(folder_, kHub));
    fs::remove(HubHistoryFolder(folder_, kHub));

#ifdef _WIN32
    // A folder's read-only attribute does not keep files out on Windows.
    return;
#else
    if (geteuid() == 0)
        return;
#endif
    fs::create_directories(HubHistoryFolder(folder_, kHub));
    fs::permissions(HubHistoryFolder(folder_, kHub), fs::perms::owner_read | fs::perms::owner_exec);
    const HistoryRecord read_only = Record(FullSetup(), Evening());
    EXPECT_FALSE(read_only.written);
    EXPECT_EQ(read_only.error.kind, HistoryProblem::Kind::entry_not_written) << read_only.error;
    fs::permissions(HubHistoryFolder(folder_, kHub), fs::perms::owner_all);
    EXPECT_TRUE(ListHistory(folder_, kHub).empty());
}

TEST(SetupHistory, FolderFollowsTheDataFolderAsQtDoes)
{
    struct Case {
        const char* name;
        const char* xdg_data_home;
        const char* home;
        const char* want;
    };
    const Case cases[] = {
        {"data home set", "/data", "/home/ann", "/data/vantor_studio/setups"},
        {"data home empty", "", "/home/ann", "/home/ann/.local/share/vantor_studio/setups"},
        {"data home unset", nullptr, "/home/ann", "/home/ann/.local/share/vantor_studio/setups"},
        {"no home", nullptr, nullptr, "/.local/share/vantor_studio/setups"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SetupHistoryFolder(c.xdg_data_home, c.home), fs::path(c.want));
    }
}

TEST(SetupHistory, OffersTheNewestEntryToAHubFarFromIt)
{
    struct Case {
        const char* name;
        SVantor_Flash held;
        SVantor_Flash newest;
        bool offer;
    };
    const Case cases[] = {
        {"factory settings over a tuned setup", DefaultFlash(), FullSetup(), true},
        {"factory settings, as kept", DefaultFlash(), DefaultFlash(), false},
        {"five settings changed", Tuned(5, 300), FullSetup(), false},
        {"six settings changed", Tuned(6, 300), FullSetup(), true},
        {"the same setup", FullSetup(), FullSetup(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FarFromNewest(c.held, c.newest), c.offer);
    }
}

}  // namespace
