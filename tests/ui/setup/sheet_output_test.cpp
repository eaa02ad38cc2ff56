// The setup sheet as a PDF: one page of the paper asked for, in both languages; a file
// that cannot be written is reported and leaves nothing behind.
#include "ui/setup/sheet_output.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/core/setup/setup_test_image.h"
#include "tests/ui/support/qt_test_app.h"
#include "ui/controls/language.h"
#include "ui/setup/setup_sheet.h"

namespace {

class SheetOutputTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { StartQtTests(); }
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    void TearDown() override { SetLanguage(Language::kEnglish); }

    QTemporaryDir folder;
    const SheetFacts facts = ShownSheet(FullSetup(), QDateTime(QDate(2027, 1, 3), QTime(14, 5)));
};

TEST_F(SheetOutputTest, WritesOnePageOfThePaperAsked)
{
    struct Case {
        const char* name;
        QPageSize::PageSizeId paper;
        Language language;
        // The page's box in points, as the file states it.
        const char* media_box;
    };
    const Case cases[] = {
        {"A4, English", QPageSize::A4, Language::kEnglish, "/MediaBox [0 0 595.000000 842.000000]"},
        {"Letter, English", QPageSize::Letter, Language::kEnglish, "/MediaBox [0 0 612.000000 792.000000]"},
        {"A4, Chinese", QPageSize::A4, Language::kChinese, "/MediaBox [0 0 595.000000 842.000000]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetLanguage(c.language);
        const QString path = folder.filePath(QString::fromUtf8(c.name) + QStringLiteral(".pdf"));
        ASSERT_TRUE(SaveSheetPdf(path, facts, QPageSize(c.paper)));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        EXPECT_TRUE(pdf.startsWith("%PDF-"));
        // The hub picture alone takes more than this.
        EXPECT_GT(pdf.size(), 50'000);
        EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page/"), 1);
        EXPECT_EQ(pdf.count(c.media_box), 1);
    }
}

TEST_F(SheetOutputTest, AFileThatCannotBeWrittenIsReportedAndLeavesNothing)
{
    // A folder's place taken by a file: no user, root included, can write beneath it.
    QFile blocker(folder.filePath(QStringLiteral("not-a-folder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(
        SaveSheetPdf(folder.filePath(QStringLiteral("not-a-folder/sheet.pdf")), facts, QPageSize(QPageSize::A4)));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("not-a-folder")});
}

}  // namespace
