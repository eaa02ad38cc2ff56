// The hub's setup history kept in the data folder: an entry per hub after a full read
// that changed it, edits coalesced into one entry, nothing kept that the hub does not
// hold, a reset hub kept beside its tuned entry and offered that entry, the restore
// offer after a firmware update, and a folder that cannot be written said on the screen.
#include "ui/setup/setup_backup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>

#include "core/device/command_items.h"
#include "core/device/read_sequences.h"
#include "core/edit/setup_items.h"
#include "core/setup/hub_identity.h"
#include "core/setup/setup_history.h"
#include "core/setup/setup_store.h"
#include "tests/ui/screens/screen_fixture.h"

namespace {

class SetupBackupTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        // The window has handled the connection.
        vantor.connected = false;
        vantor.lost = false;
    }

    std::unique_ptr<CSetupBackup> Keeper(const QString& in)
    {
        return std::make_unique<CSetupBackup>(flash, vantor, base.get(), in);
    }

    void Identify(CSetupBackup& backup) { backup.HubRead(ReadHubIdentity(vantor, flash)); }

    // The settings in `file` equal the image's.
    ::testing::AssertionResult Holds(const QString& file) const
    {
        const SetupRead read = LoadSetupFile(file.toStdString(), DefaultFlash());
        if (!read.image)
            return ::testing::AssertionFailure() << read.error;
        SVantor_Flash image = flash;
        ApplySetup(*read.image, image);
        if (std::memcmp(&image, &flash, sizeof image) != 0)
            return ::testing::AssertionFailure() << "the file holds another setup";
        return ::testing::AssertionSuccess();
    }

    void Release(QWidget* on) { ::Release(on, {1, 1}); }

    // The hub's settings back to the factory's, as its reset leaves them, and read.
    void ResetHub()
    {
        hub.Change([](SimConfig& config) { ApplySetup(DefaultFlash(), config.image); });
        edits.Mirror(FullRead(vantor, flash).answers);
    }

    QTemporaryDir folder;
};

TEST_F(SetupBackupTest, FullReadKeepsAnEntryPerHubOnlyWhenChanged)
{
    auto backup = Keeper(folder.path());
    Identify(*backup);
    const std::vector<HistoryEntry> entries = backup->Entries();
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0].cause, HistoryCause::read);
    EXPECT_EQ(backup->LastFile().toStdString(), entries[0].file.string());
    EXPECT_EQ(entries[0].file.parent_path(), HubHistoryFolder(folder.path().toStdString(), 0x2A01));
    EXPECT_TRUE(Holds(backup->LastFile()));

    // The same setup read again is not kept again.
    Identify(*backup);
    EXPECT_EQ(backup->Entries().size(), 1U);

    // A hub that does not tell who it is shares one history.
    hub.Change([](SimConfig& c) { c.silent.insert(SimCode(kIdentify, item::kDeviceId)); });
    Identify(*backup);
    EXPECT_EQ(QFileInfo(backup->LastFile()).dir().dirName(), "history");
    EXPECT_TRUE(Holds(backup->LastFile()));
}

TEST_F(SetupBackupTest, AReadTheHubHalfAnsweredLeavesTheLastCompleteBackup)
{
    auto backup = Keeper(folder.path());
    Identify(*backup);
    const QString file = backup->LastFile();
    ASSERT_TRUE(Holds(file));
    const SVantor_Flash complete = flash;

    // The same hub, read again without its RPM map: the studio still holds the old map.
    hub.Change([](SimConfig& c) {
        c.silent.insert(SimCode(kRead, item::kRpmMap));
        c.image.rpm_map[0] = {10, 20, 30};
        c.image.haltech.button[0].key = 9;
    });
    const ConfigurationAnswers answers = FullRead(vantor, flash).answers;
    backup->read_whole = [&] { return UnreadSettings(answers).empty(); };
    Identify(*backup);
    ASSERT_EQ(backup->Entries().size(), 1U);
    const SetupRead kept = LoadSetupFile(file.toStdString(), DefaultFlash());
    ASSERT_TRUE(kept.image) << kept.error;
    EXPECT_EQ(kept.image->haltech.button[0].key, complete.haltech.button[0].key);
    EXPECT_EQ(std::memcmp(kept.image->rpm_map, complete.rpm_map, sizeof complete.rpm_map), 0);

    // Read whole again, it is kept again.
    hub.Change([](SimConfig& c) { c.silent.clear(); });
    const ConfigurationAnswers whole = FullRead(vantor, flash).answers;
    backup->read_whole = [&] { return UnreadSettings(whole).empty(); };
    Identify(*backup);
    EXPECT_EQ(backup->Entries().size(), 2U);
    EXPECT_TRUE(Holds(backup->LastFile()));
}

TEST_F(SetupBackupTest, EditsAreCoalescedIntoOneWriteAfterTheLast)
{
    auto backup = Keeper(folder.path());
    // Input before the hub is known starts nothing.
    Release(base.get());
    EXPECT_FALSE(backup->Pending());
    Identify(*backup);
    const QString file = backup->LastFile();

    // Input on another window is no edit of the hub.
    MyLabel other;
    Release(&other);
    EXPECT_FALSE(backup->Pending());
    for (int key = 3; key < 6; ++key) {
        flash.haltech.button[0].key = static_cast<std::uint8_t>(key);
        Release(base.get());
        EXPECT_TRUE(backup->Pending());
    }
    EXPECT_EQ(backup->LastFile(), file);
    backup->WriteDue();
    const std::vector<HistoryEntry> entries = backup->Entries();
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0].cause, HistoryCause::edits);
    EXPECT_EQ(entries[0].differences, 1);
    EXPECT_TRUE(Holds(backup->LastFile()));
    EXPECT_FALSE(Holds(file)) << "the read's entry stays as it was";
}

TEST_F(SetupBackupTest, NothingIsKeptThatTheHubDoesNotHold)
{
    auto backup = Keeper(folder.path());
    // Before any full read.
    backup->WriteDue();
    EXPECT_TRUE(backup->LastFile().isEmpty());

    bool loading = true;
    backup->paused = [&] { return loading; };
    Identify(*backup);
    EXPECT_TRUE(backup->LastFile().isEmpty());
    loading = false;

    // A hub with other firmware, bound for an update whose reset overwrites the image:
    // forgotten until it is read again.
    vantor.rev = 0x0300;
    backup->WriteDue();
    vantor.rev = 0x0400;
    backup->WriteDue();
    EXPECT_TRUE(backup->LastFile().isEmpty());
    Identify(*backup);
    EXPECT_FALSE(backup->LastFile().isEmpty());

    // A new connection not read yet, and a hub that went away.
    flash.haltech.button[0].key = 7;
    vantor.connected = true;
    vantor.lost = true;
    backup->WriteDue();
    EXPECT_FALSE(Holds(backup->LastFile()));
    const QString kept = backup->LastFile();
    vantor.connected = false;
    vantor.lost = false;
    vantor.Reset();
    backup->WriteDue();
    EXPECT_FALSE(Holds(kept));
}

TEST_F(SetupBackupTest, FolderThatCannotBeWrittenSaysSoOnScreenAndBlocksNothing)
{
    QFile plain(folder.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    auto backup = Keeper(folder.filePath("plain/setups"));
    QSignalSpy problem(backup.get(), &CSetupBackup::Problem);
    ::testing::internal::CaptureStderr();
    Identify(*backup);
    flash.haltech.button[0].key = 4;
    backup->WriteDue();
    backup->WriteDue();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << "once per setup: " << err;
    EXPECT_NE(err.find("cannot be made"), std::string::npos) << err;
    EXPECT_EQ(err.rfind(QCoreApplication::applicationName().toStdString() + ": ", 0), 0u)
        << "under the running program's name: " << err;
    ASSERT_EQ(problem.count(), 2);
    EXPECT_TRUE(problem.last().at(0).toString().contains(folder.filePath("plain/setups"))) << "names the folder";
    EXPECT_TRUE(backup->LastFile().isEmpty());
}

TEST_F(SetupBackupTest, AResetHubKeepsTheTunedEntryAndIsOfferedIt)
{
    struct Case {
        const char* name;
        // The tuned setup comes from the studio before the history: its old backup file.
        bool old_backup_file;
    };
    for (const Case c : {Case{"tuned in this studio", false}, Case{"tuned before the history", true}}) {
        SCOPED_TRACE(c.name);
        QTemporaryDir in;
        auto backup = Keeper(in.path());
        const SVantor_Flash tuned = flash;
        if (c.old_backup_file)
            ASSERT_TRUE(SaveSetupFile(in.filePath(QString::fromStdString(BackupFileName(0x2A01))).toStdString(),
                                      SetupText(tuned, 0x0400, "")));
        else
            Identify(*backup);

        std::optional<SVantor_Flash> offered;
        bool factory = false;
        backup->offer = [&](const QString&, bool reset, int, const SVantor_Flash& setup) {
            factory = reset;
            offered = setup;
        };
        ResetHub();
        Identify(*backup);
        const std::vector<HistoryEntry> entries = backup->Entries();
        ASSERT_EQ(entries.size(), 2U);
        EXPECT_TRUE(Holds(QFile::decodeName(entries[0].file.c_str()))) << "the reset hub's read";
        const SetupRead kept = LoadEntry(entries[1], DefaultFlash());
        ASSERT_TRUE(kept.image);
        EXPECT_EQ(Differences(*kept.image, tuned), 0) << "the tuned setup";
        ASSERT_TRUE(offered);
        EXPECT_TRUE(factory);
        EXPECT_EQ(Differences(*offered, tuned), 0);

        // Once the offer was made, the same read again asks nothing.
        offered.reset();
        Identify(*backup);
        EXPECT_FALSE(offered);
        hub.Change([&](SimConfig& config) { ApplySetup(tuned, config.image); });
        edits.Mirror(FullRead(vantor, flash).answers);
    }
}

TEST_F(SetupBackupTest, ASetupSentWholeIsNoSurpriseAndTakesItsCause)
{
    auto backup = Keeper(folder.path());
    Identify(*backup);
    bool asked = false;
    backup->offer = [&](const QString&, bool, int, const SVantor_Flash&) { asked = true; };
    ResetHub();
    backup->SetupSent(HistoryCause::restore);
    Identify(*backup);
    EXPECT_FALSE(asked);
    ASSERT_EQ(backup->Entries().size(), 2U);
    EXPECT_EQ(backup->Entries()[0].cause, HistoryCause::restore);
}

TEST_F(SetupBackupTest, AfterAFirmwareUpdateOffersTheNewestSetupFromBeforeIt)
{
    auto backup = Keeper(folder.path());
    Identify(*backup);
    const SVantor_Flash tuned = flash;
    flash.haltech.button[0].key = 4;
    backup->WriteDue();
    ASSERT_EQ(backup->Entries().size(), 2U);
    SVantor_Flash before_update = flash;

    // The update reset the hub; the read after it is not offered a second time.
    ResetHub();
    std::optional<SVantor_Flash> loaded;
    QString date;
    std::function<void()> restore;
    ASSERT_TRUE(backup->OfferRestore([&](const SVantor_Flash& setup) { loaded = setup; },
                                     [&](const QString& when, std::function<void()> answer) {
                                         date = when;
                                         restore = std::move(answer);
                                     }));
    EXPECT_FALSE(date.isEmpty());
    restore();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(Differences(*loaded, before_update), 0);
    EXPECT_NE(Differences(*loaded, tuned), 0);

    bool asked = false;
    backup->offer = [&](const QString&, bool, int, const SVantor_Flash&) { asked = true; };
    Identify(*backup);
    EXPECT_FALSE(asked);
    EXPECT_EQ(backup->Entries().size(), 3U) << "the reset is kept beside the setup from before";

    // A hub that holds what every entry holds has nothing to be given back.
    QTemporaryDir empty;
    auto fresh = Keeper(empty.path());
    EXPECT_FALSE(
        fresh->OfferRestore([](const SVantor_Flash&) {}, [](const QString&, const std::function<void()>&) {}));
}

}  // namespace
