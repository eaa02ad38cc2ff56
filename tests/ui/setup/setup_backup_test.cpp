// The hub's last setup kept in the data folder: one file per hub after a full read,
// edits coalesced into one write, nothing written that the hub does not hold, and a
// folder that cannot be written only says so.
#include "ui/setup/setup_backup.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>

#include "core/device/command_items.h"
#include "core/device/read_sequences.h"
#include "core/edit/setup_items.h"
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

    void Identify(CSetupBackup& backup)
    {
        backup.HubRead();
        for (int spins = 0; spins < 2000 && backup.Identifying(); ++spins)
            QTest::qWait(1);
        ASSERT_FALSE(backup.Identifying());
    }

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

    QTemporaryDir folder;
};

TEST_F(SetupBackupTest, FullReadKeepsOneFilePerHubAndOnlyWhenChanged)
{
    auto backup = Keeper(folder.path());
    const QString file = folder.filePath("last-setup-2A01.json");
    Identify(*backup);
    EXPECT_EQ(backup->LastFile(), file);
    EXPECT_TRUE(Holds(file));

    // The same setup read again is not written again.
    QFile::remove(file);
    Identify(*backup);
    EXPECT_FALSE(QFile::exists(file));

    // A hub that does not tell who it is shares one file.
    hub.Change([](SimConfig& c) { c.silent.insert(SimCode(kIdentify, item::kDeviceId)); });
    Identify(*backup);
    EXPECT_EQ(backup->LastFile(), folder.filePath("last-setup.json"));
    EXPECT_TRUE(Holds(backup->LastFile()));
}

TEST_F(SetupBackupTest, AReadTheHubHalfAnsweredLeavesTheLastCompleteBackup)
{
    auto backup = Keeper(folder.path());
    const QString file = folder.filePath("last-setup-2A01.json");
    Identify(*backup);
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
    const SetupRead kept = LoadSetupFile(file.toStdString(), DefaultFlash());
    ASSERT_TRUE(kept.image) << kept.error;
    EXPECT_EQ(kept.image->haltech.button[0].key, complete.haltech.button[0].key);
    EXPECT_EQ(std::memcmp(kept.image->rpm_map, complete.rpm_map, sizeof complete.rpm_map), 0);

    // Read whole again, it is kept again.
    hub.Change([](SimConfig& c) { c.silent.clear(); });
    const ConfigurationAnswers whole = FullRead(vantor, flash).answers;
    backup->read_whole = [&] { return UnreadSettings(whole).empty(); };
    Identify(*backup);
    EXPECT_TRUE(Holds(file));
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
    EXPECT_FALSE(Holds(file));
    backup->WriteDue();
    EXPECT_TRUE(Holds(file));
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

TEST_F(SetupBackupTest, FolderThatCannotBeWrittenSaysSoOnceAndBlocksNothing)
{
    QFile plain(folder.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    auto backup = Keeper(folder.filePath("plain/setups"));
    ::testing::internal::CaptureStderr();
    Identify(*backup);
    backup->WriteDue();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("could not write the setup file"), std::string::npos);
}

}  // namespace
