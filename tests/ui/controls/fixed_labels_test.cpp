// Labels declared as data, and the layout steps screens share.
#include "tests/ui/support/qt_test_app.h"
#include "ui/controls/fixed_labels.h"
#include "ui/controls/label_layout.h"
#include "ui/controls/language.h"
#include "ui/controls/my_label.h"
#include "ui/controls/picture.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

// gtest builds a new fixture for each test, so every test starts with its own empty base. Labels
// made on base are its Qt children and go when it goes.
class FixedLabelsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { StartQtTests(); }
    void SetUp() override
    {
        base = std::make_unique<MyLabel>();
        base->resize(1200, 650);
    }

    std::unique_ptr<MyLabel> base;
    // Borrowed pointers, indexed by a row's entry. They start null, so a slot still null after
    // BuildLabels shows that no row filled it.
    MyLabel* l[8] = {};
};

TEST_F(FixedLabelsTest, EachRowBecomesItsLabel)
{
    // The rows differ in which fields they leave out, and entries 0 and 4 have no row, so defaults
    // and gaps are checked along with the values given.
    const FixedLabel table[] = {
        {.entry = 1, .at = {30, 194}, .size = {762, 399}, .picture = "vantor.png"},
        {.entry = 2, .at = {273, 54}, .text = "RPM LED brightness", .face = StudioFace::Medium, .points = 9},
        {.entry = 3,
         .parent = 1,
         .at = {5, 6},
         .text = "Haltech keypad mode:",
         .points = 10.5,
         .colour = QColor(138, 138, 138)},
        {.entry = 5, .at = {7, 8}, .size = {36, 36}},
    };
    // The texts are the settings panel's, so the studio's translation holds them.
    SetLanguage(Language::kChinese);
    BuildLabels(l, base.get(), table, "SettingPanel");
    // English is put back before the first ASSERT, which could leave the test early and hand
    // Chinese to later tests. The checks below still expect Chinese, so a label must keep the text
    // it was built with.
    SetLanguage(Language::kEnglish);

    ASSERT_NE(l[1], nullptr);
    EXPECT_EQ(l[1]->parentWidget(), base.get());
    EXPECT_EQ(l[1]->geometry(), QRect(30, 194, 762, 399));
    EXPECT_FALSE(l[1]->AutoSize());
    EXPECT_EQ(l[1]->Image().toImage(), LoadPicture("vantor.png").toImage());

    // Each text is translated in the table's context; sized to the text it shows.
    ASSERT_NE(l[2], nullptr);
    EXPECT_EQ(l[2]->text(), QString::fromUtf8("LED功能灯亮度"));
    EXPECT_TRUE(l[2]->AutoSize());
    EXPECT_EQ(l[2]->pos(), QPoint(273, 54));
    EXPECT_EQ(l[2]->font().family(), "Source Han Sans SC Medium");
    EXPECT_EQ(l[2]->font().pointSizeF(), 9);
    EXPECT_EQ(l[2]->ForeColor(), QColor(Qt::white));
    // Only a rough lower bound, since the exact width depends on the font's metrics.
    EXPECT_GT(l[2]->width(), 60);

    // A row may sit on an earlier row.
    ASSERT_NE(l[3], nullptr);
    // The parent field names an entry, not a widget, so that label has to exist by the time this
    // row is built.
    EXPECT_EQ(l[3]->parentWidget(), l[1]);
    EXPECT_EQ(l[3]->text(), QString::fromUtf8("键盘模式："));
    EXPECT_EQ(l[3]->font().family(), "Source Han Sans SC Normal");
    EXPECT_EQ(l[3]->ForeColor(), QColor(138, 138, 138));

    // Entries no row names stay empty; a row without font keeps the default.
    EXPECT_EQ(l[0], nullptr);
    EXPECT_EQ(l[4], nullptr);
    EXPECT_EQ(l[5]->font(), QFont());
    EXPECT_TRUE(l[5]->text().isEmpty());
    EXPECT_TRUE(l[5]->Image().isNull());
}

TEST_F(FixedLabelsTest, AlignRightAndCentreFollowTheWidth)
{
    MyLabel* label = MakeLabel(base.get(), {0, 481});
    label->SetAutoSize(true);
    for (const char* text : {"0", "528", "12345"}) {
        SCOPED_TRACE(text);
        label->setText(text);
        // Aligning comes after setText, because auto-sizing changes the width and the position is
        // worked out from it.
        AlignRight(label, 20);
        // QRect::right() is x + width - 1, hence the + 1: the label's edge must stand at 1180.
        EXPECT_EQ(label->geometry().right() + 1, 1200 - 20);
        EXPECT_EQ(label->y(), 481);
        CentreHorizontally(label);
        // 600 is half the base's width. The halving drops the remainder, so a label 25 wide starts
        // at 600 - 12 = 588.
        EXPECT_EQ(label->x(), 600 - label->width() / 2);
    }
}

TEST_F(FixedLabelsTest, BrokenTextFitsItsWidthAndKeepsEveryWord)
{
    MyLabel* label = MakeLabel(base.get(), {55, 270});
    label->SetAutoSize(true);
    const QString sentence = QStringLiteral(
        "Not loaded, nothing was sent: extra_leds[0]: must be a colour {\"hue\": 0..359, \"sat\": 0..100}");
    const QFontMetricsF metrics(label->font());
    struct Case {
        const char* name;
        int width;
        // 0 where only the fit is checked.
        int lines;
    };
    // The sentence's own width is rounded up, as cutting off the fraction would make the limit too
    // narrow and force a break.
    const Case cases[] = {
        {"wide enough for all", 2000, 1},
        {"exactly its own width", static_cast<int>(std::ceil(metrics.horizontalAdvance(sentence))), 1},
        {"a third of it", static_cast<int>(metrics.horizontalAdvance(sentence) / 3), 0},
        // Each word on a line of its own, none cut.
        {"narrower than a word", 5, static_cast<int>(sentence.count(QLatin1Char(' '))) + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString broken = BrokenToWidth(sentence, label->font(), c.width);
        // A break takes the place of a space, so turning breaks back into spaces must give the
        // sentence again. The copy is needed because replace() changes its string in place.
        EXPECT_EQ(QString(broken).replace(QLatin1Char('\n'), QLatin1Char(' ')), sentence);
        if (c.lines > 0) {
            EXPECT_EQ(broken.count(QLatin1Char('\n')) + 1, c.lines);
        }
        label->setText(broken);
        // No word fits into 5 pixels, so that case has no width to keep.
        if (c.width > 5) {
            EXPECT_LE(label->width(), c.width);
        }
    }
}

// A Chinese sentence has no spaces: it breaks between its characters.
TEST_F(FixedLabelsTest, ChineseTextBreaksBetweenCharacters)
{
    MyLabel* label = MakeLabel(base.get(), {55, 270});
    label->SetAutoSize(true);
    const QString sentence = QString::fromUtf8("以下修改尚未送达方向盘，关闭工作室后将丢失，现在发送吗？");
    const int width = static_cast<int>(QFontMetricsF(label->font()).horizontalAdvance(sentence) / 3);
    const QString broken = BrokenToWidth(sentence, label->font(), width);
    EXPECT_EQ(QString(broken).remove(QLatin1Char('\n')), sentence);
    // Each line holds at most a third of the sentence, which takes three lines or more and so at
    // least two breaks.
    EXPECT_GE(broken.count(QLatin1Char('\n')), 2);
    label->setText(broken);
    EXPECT_LE(label->width(), width);
}

TEST(GridPosition, RowsOfLikeElementsMeetTheirAnchors)
{
    // The keypad selector: 15 keys in rows of 5, 30 pixels apart, rows 29 apart.
    struct Case {
        int n;
        QPoint want;
    };
    const Case cases[] = {{0, {8, 8}}, {4, {128, 8}}, {5, {8, 37}}, {12, {68, 66}}, {14, {128, 66}}};
    // Worked for n = 12: column 12 % 5 = 2 and row 12 / 5 = 2, so x = 8 + 2 * 30 = 68 and y = 8 +
    // 2 * 29 = 66.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(GridPosition({8, 8}, {30, 29}, 5, c.n), c.want);
    }
    // Also holds the function to being usable at compile time.
    static_assert(GridPosition({8, 8}, {30, 29}, 5, 7) == QPoint(68, 37));
}

}  // namespace
