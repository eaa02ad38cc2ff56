/*
 * Checks where the colour palette is kept: beside the executable when that folder takes files,
 * otherwise in the user's data folder, which starts from a copy of the shipped palette. The tests
 * build small folder trees under a temporary root, call the functions with those paths, and
 * compare the returned path and the files left on disk.
 */
#include "ui/colour/palette_location.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

namespace {

// Creates missing parent folders first. A failed ASSERT here marks the test as failed but returns
// only from Put, so the caller carries on.
void Put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A missing file and an empty one both give an empty array; callers that care must also check that
// the file exists.
QByteArray Get(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString Str(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

class PaletteLocationTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(root_.isValid()); }
    // Exe and Data only name folders; neither exists until a test creates it.
    QString Exe() const { return root_.filePath("opt/studio"); }
    QString Data() const { return root_.filePath("home/data"); }
    QTemporaryDir root_;
};

TEST_F(PaletteLocationTest, SavingBesideNeedsAFolderThatTakesFiles)
{
    struct Case {
        const char* name;
        std::function<void(const QString& exe)> prepare;
        bool want;
    };
    const std::vector<Case> cases = {
        {"no files folder yet", [](const QString& exe) { QDir().mkpath(exe); }, true},
        {"files folder present", [](const QString& exe) { QDir().mkpath(exe + "/files"); }, true},
        {"files is a plain file", [](const QString& exe) { Put(exe + "/files", "x"); }, false},
        {"executable's folder missing", [](const QString&) {}, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder for each case, so no case sees what an earlier one left.
        const QString exe = root_.filePath("exe" + QString::number(n++));
        c.prepare(exe);
        EXPECT_EQ(CanSavePaletteBeside(exe), c.want);
    }
}

TEST_F(PaletteLocationTest, ReadOnlyFolderIsNotWritable)
{
    QDir().mkpath(Exe() + "/files");
    QFile::setPermissions(Exe() + "/files", QFile::ReadOwner | QFile::ExeOwner);
    QFile probe(Exe() + "/files/try");
    // Permission bits do not stop a privileged user such as root, so a real write decides whether
    // the test can say anything.
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        GTEST_SKIP() << "this user may write into read-only folders";
    }
    EXPECT_FALSE(CanSavePaletteBeside(Exe()));
}

TEST_F(PaletteLocationTest, BuildTreeKeepsThePaletteBesideTheExecutable)
{
    QDir().mkpath(Exe());
    EXPECT_EQ(Str(PaletteFile(Exe(), Data())), Exe() + "/files/color_slots");
    EXPECT_FALSE(QFileInfo::exists(Data())) << "the user's folder is left alone";
}

TEST_F(PaletteLocationTest, UnwritableInstallUsesTheUsersDataFolder)
{
    // A plain file named files blocks the folder for every user, root included.
    Put(Exe() + "/files", "not a folder");
    EXPECT_EQ(Str(PaletteFile(Exe(), Data())), Data() + "/files/color_slots");
}

TEST_F(PaletteLocationTest, OwnPaletteStartsFromTheShippedOneOnce)
{
    const QString shipped = Exe() + "/files/color_slots";
    const QString own = Data() + "/files/color_slots";
    struct Case {
        const char* name;
        std::function<void()> prepare;
        QByteArray want;  // the user's file afterwards; empty: none
    };
    const std::vector<Case> cases = {
        {"nothing shipped", [] {}, {}},
        {"shipped palette copied", [&] { Put(shipped, "shipped"); }, "shipped"},
        {"user's own palette kept",
         [&] {
             Put(shipped, "shipped");
             Put(own, "mine");
         },
         "mine"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this wipe the copy made by the second case would still be there as the user's
        // own palette in the third.
        QDir(root_.path()).removeRecursively();
        QDir().mkpath(root_.path());
        c.prepare();
        // The path comes back even when nothing was shipped and no file exists there yet.
        EXPECT_EQ(Str(OwnPaletteFile(Data(), shipped)), own);
        EXPECT_EQ(Get(own), c.want);
        EXPECT_EQ(QFileInfo::exists(own), !c.want.isEmpty());
    }
}

}  // namespace
