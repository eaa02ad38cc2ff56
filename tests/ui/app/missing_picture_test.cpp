// A missing picture file names itself in a message box and on standard error and ends
// the studio with a non-zero status, at start-up and when a screen loads it later.
#include "ui/app/vantor_studio.h"
#include "ui/controls/picture.h"
#include "unique_program.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The copy is made on the first call and shared by every later run. The folder is declared first,
// so it exists before the copy is made and is removed only when the test program ends.
QString Helper()
{
    static const QTemporaryDir folder;
    static const QString copy = UniqueCopy(QStringLiteral(PICTURE_HELPER), folder);
    return copy;
}

// Stand-ins for the generated pictures: only their presence matters here.
void WritePictures(const QString& folder, const QStringList& files)
{
    // save() picks the format from the file's suffix, so the .png and .ico names each get their
    // own. A failed assertion leaves only this function; the calling test carries on.
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::darkGray);
    for (const QString& file : files)
        ASSERT_TRUE(picture.save(folder + "/" + file)) << file.toStdString();
}

// The exit code means something only when the status is NormalExit, so check the status first.
struct HelperRun {
    int exit_code;
    QProcess::ExitStatus status;
    QString out;
    QString err;
};

HelperRun RunHelper(const QStringList& args)
{
    QProcess helper;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Only the platform is replaced, the rest of the environment is kept; offscreen lets the
    // helper run without a display.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    helper.setProcessEnvironment(environment);
    helper.start(Helper(), args);
    // Waits at most 30 seconds, Qt's default. The helper accepts its own message boxes, so none
    // keeps it waiting for a user. ASSERT_TRUE would not compile in a function that returns a
    // value.
    EXPECT_TRUE(helper.waitForFinished());
    return {helper.exitCode(), helper.exitStatus(), QString::fromLocal8Bit(helper.readAllStandardOutput()),
            QString::fromLocal8Bit(helper.readAllStandardError())};
}
}  // namespace

TEST(MissingPicture, TheStudioNamesTheFileAndExitsWithAnError)
{
    struct Case {
        const char* name;
        QStringList present;
        QStringList late;  // extra arguments: a picture loaded once the window runs
        QString missing;
    };
    // Every picture the window loads until it runs, but its icon, which it sets once it
    // is on the screen.
    const QStringList shown = {"home.png",
                               "min_normal.png",
                               "close_normal.png",
                               "vantor.png",
                               "warnning_icon.png",
                               "disconnected.png",
                               "light_day.png",
                               "minus_icon.png",
                               "add_icon.png",
                               "trackbar_base_1.png",
                               "trackbar_base_2.png",
                               "unfold.png",
                               "unselected_1.png",
                               "unselected_2.png",
                               "unselected_3.png",
                               "unselected_4.png",
                               "setting_icon.png",
                               "back_2.png",
                               "settings_normal.png",
                               "switch_on.png",
                               "palette.png",
                               "slot.png",
                               "encoder_icon.png",
                               "sparkle_base.png",
                               "sparkle_on.png"};
    // Each row gets one step further than the last: nothing present, everything but the icon, then
    // the icon too, so that only the late picture can fail.
    const Case cases[] = {
        {"empty folder: the home picture comes first", {}, {}, "home.png"},
        {"the icon missing, found once the window runs", shown, {}, "VANTOR.ico"},
        {"a button picture missing once the window runs",
         QStringList(shown) << "VANTOR.ico",
         {"late", "min_enter.png"},
         "min_enter.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        WritePictures(folder.path(), c.present);
        // The helper expects the folder first, then optionally "late" and a file name; with no
        // late arguments it gets the folder alone.
        const HelperRun run = RunHelper(QStringList{folder.path()} << c.late);

        // An exception that nobody catches would end the helper by a crash, which this tells apart
        // from an orderly exit with an error.
        EXPECT_EQ(run.status, QProcess::NormalExit) << run.err.toStdString();
        EXPECT_NE(run.exit_code, 0);
        EXPECT_TRUE(run.err.contains(c.missing)) << run.err.toStdString();
        EXPECT_TRUE(run.out.contains("message box:")) << run.out.toStdString();
        EXPECT_TRUE(run.out.contains(c.missing)) << run.out.toStdString();
        // At start-up the window never appears.
        EXPECT_EQ(run.out.contains("window visible"), !c.late.isEmpty());
    }
}

// Pictures taken from an empty folder of the test's own, in the test's own application.
class PictureFolder : public ::testing::Test {
protected:
    // The picture folder is set for the whole process, so TearDown() must reset it or later tests
    // would look in a deleted folder.
    void SetUp() override { SetPictureFolder(folder.path()); }
    void TearDown() override { ResetPictureFolder(); }

    // QApplication keeps a reference to argc and uses argv for as long as it lives. Members are
    // built in order and destroyed in reverse, so these three must stay above app.
    int argc = 1;
    char arg0[5] = "test";
    char* argv[2] = {arg0, nullptr};
    QApplication app{argc, argv};
    QTemporaryDir folder;
};

TEST_F(PictureFolder, LoadPictureThrowsWithTheFullPathWhileTheWindowIsBuilt)
{
    WritePictures(folder.path(), {"VANTOR.ico"});
    try {
        VANTOR_STUDIO window;
        FAIL() << "built without home.png";
    } catch (const MissingPicture& missing) {
        EXPECT_EQ(missing.Path(), QDir::toNativeSeparators(folder.filePath("home.png")));
    }
    // The exception leaves a half-built window; unwinding must have destroyed it, with no
    // top-level widget left behind.
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

TEST_F(PictureFolder, APictureDecodedAheadLoadsAsAnyOtherAndABrokenOneIsNamed)
{
    WritePictures(folder.path(), {"home.png"});
    QFile broken(folder.filePath("broken.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // Starts with the PNG signature but holds no image data, so the file exists and looks like a
    // PNG, yet cannot be decoded.
    broken.write("\x89PNG\r\n\x1a\n not a picture");
    broken.close();

    // No try block here: decoding ahead must not throw for a broken or absent file. The error is
    // left to LoadPicture() below.
    for (const char* file : {"home.png", "broken.png", "gone.png"})
        DecodeAhead(file);
    EXPECT_EQ(LoadPicture("home.png").toImage(), QImage(folder.filePath("home.png")));
    for (const char* file : {"broken.png", "gone.png"}) {
        try {
            LoadPicture(file);
            // Unlike FAIL(), this does not return, so the second file is still tried.
            ADD_FAILURE() << file << " loaded";
        } catch (const MissingPicture& missing) {
            EXPECT_EQ(missing.Path(), QDir::toNativeSeparators(folder.filePath(file)));
        }
    }
}
