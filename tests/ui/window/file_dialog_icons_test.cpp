// The setup dialogs' icons and type names come from a file's name, never its contents:
// listing /proc read /proc/kmsg, which blocks for ever, on the UI thread.
#include "ui/window/file_dialog_icons.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "tests/ui/support/qt_test_app.h"

namespace {

TEST(FileDialogIcons, AFileIsToldByItsNameAndItsContentsAreNeverRead)
{
    StartQtTests();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    struct Case {
        const char* name;
        QByteArray bytes;  // a PDF's start, which Qt's own provider would read
        QString want;
        bool qt_reads;  // whether Qt's own provider goes by the bytes
    };
    const QMimeDatabase types;
    const Case cases[] = {
        {"report", "%PDF-1.4\n", types.mimeTypeForName("application/octet-stream").comment(), true},
        {"setup.json", "%PDF-1.4\n", types.mimeTypeForName("application/json").comment(), false},
    };
    const FileDialogIcons icons;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile file(QDir(folder.path()).filePath(c.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        const QFileInfo info(file.fileName());
        if (c.qt_reads) {
            ASSERT_NE(QFileIconProvider().type(info), c.want) << "Qt's own reading finds the PDF";
        }
        EXPECT_EQ(icons.type(info), c.want);
        EXPECT_FALSE(icons.icon(info).isNull());
    }
    // A folder is told as one, as Qt tells it.
    const QFileInfo here(folder.path());
    EXPECT_EQ(icons.type(here), QFileIconProvider().type(here));
}

}  // namespace
