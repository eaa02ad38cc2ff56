// The threshold column on the normal simulated hub, typed into as a user does: the
// correction when a box is left, Enter moving on, and values only the hub can hold.
#include "ui/rpm/rpm_interval.h"

#include "tests/ui/screens/screen_fixture.h"
#include "ui/controls/my_label.h"
#include "ui/controls/my_text_box_a.h"

namespace {

class RpmIntervalTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        const std::uint16_t thresholds[] = {9000, 8000, 7000, 5000, 4500, 4000, 3000, 2000, 1000, 500};
        std::copy(std::begin(thresholds), std::end(thresholds), flash.rpm_interval);
        column.parent = base.get();
        column.Set();
        column.Update();
        Show();
        ClearWrites();
    }

    QString Box(int i) const { return column.textbox[i]->text(); }

    // Clicks into box i through its window, which gives a text box the focus.
    void ClickBox(int i) { QTest::mouseClick(column.textbox[i], Qt::LeftButton); }

    // Clicks into box i, selects its text and types `text` over it.
    void Type(int i, const QString& text)
    {
        ClickBox(i);
        ASSERT_TRUE(column.textbox[i]->hasFocus());
        column.textbox[i]->selectAll();
        if (text.isEmpty())
            QTest::keyClick(column.textbox[i], Qt::Key_Backspace);
        else
            QTest::keyClicks(column.textbox[i], text);
    }

    Crpm_interval column{flash, vantor};
};

TEST_F(RpmIntervalTest, BoxesStandBesideTheGridRowsAndShowTheImage)
{
    EXPECT_EQ(column.base->geometry(), QRect(45, 104, 70, 429));
    for (int i : {0, 9}) {
        EXPECT_EQ(column.l[i]->geometry(), QRect(0, 40 * i, 70, 30));
        EXPECT_EQ(column.textbox[i]->geometry(), QRect(2, 4, 60, 24));
        EXPECT_EQ(column.textbox[i]->objectName(), QString::number(i));
        EXPECT_TRUE(column.textbox[i]->alignment() & Qt::AlignRight);
    }
    const QStringList want = {"9000", "8000", "7000", "5000", "4500", "4000", "3000", "2000", "1000", "500"};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Box(i), want[i]);

    // Out of order and above what a user can type: shown as it is.
    flash.rpm_interval[0] = 40000;
    flash.rpm_interval[1] = 65535;
    column.Update();
    EXPECT_EQ(Box(0), "40000");
    EXPECT_EQ(Box(1), "65535");
}

TEST_F(RpmIntervalTest, ALeftBoxIsPutBetweenItsNeighbours)
{
    struct Case {
        std::string name;
        QString typed;
        QString want;
        // The notice under the column; empty when the box keeps what was typed.
        QString told;
    };
    const Case cases[] = {
        {"above the box above", "9000", "4999", "Kept below 5000, the row above"},
        {"below the box below", "3000", "4001", "Kept above 4000, the row below"},
        {"emptied", "", "4001", "No number: kept above 4000, the row below"},
        {"between", "4200", "4200", ""},
        {"more than the hub holds", "99999", "4999", "Over 65535, the hub's most: kept below 5000, the row above"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        column.notice->hide();
        Type(4, c.typed);
        EXPECT_EQ(Box(4), c.typed) << "the box shows what was typed until it is left";
        // A click on the column's background (an unnamed label) ends the editing.
        Click(column.base, QPoint(10, 425));
        EXPECT_FALSE(column.textbox[4]->hasFocus());
        EXPECT_EQ(Box(4), c.want);
        EXPECT_EQ(Box(3), "5000");
        EXPECT_EQ(Box(5), "4000");
        EXPECT_EQ(column.notice->isVisible(), !c.told.isEmpty());
        if (!c.told.isEmpty()) {
            EXPECT_EQ(column.notice->text(), c.told);
        }
    }
    // Under the column, clear of it.
    EXPECT_GT(column.notice->y(), column.base->geometry().bottom());
    EXPECT_EQ(column.notice->x(), column.base->x());
    // Boxes reach the image only when the editor is left.
    EXPECT_EQ(flash.rpm_interval[4], 4500);
    EXPECT_TRUE(Writes().empty());
}

TEST_F(RpmIntervalTest, ARefusedCharacterIsToldAndTheBoxKeepsItsDigits)
{
    Type(4, "45x0");
    EXPECT_EQ(Box(4), "450");
    ASSERT_TRUE(column.notice->isVisible());
    EXPECT_EQ(column.notice->text(), "Digits only: \"x\" was not taken");
    // Shortcuts and keys without a character are no refusal.
    column.notice->hide();
    QTest::keyClick(column.textbox[4], Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(column.textbox[4], Qt::Key_Left);
    EXPECT_FALSE(column.notice->isVisible());
}

TEST_F(RpmIntervalTest, EnterMovesOnAndTheLastBoxHandsTheFocusToTheColumn)
{
    Type(2, "7500");
    QTest::keyClick(column.textbox[2], Qt::Key_Return);
    EXPECT_TRUE(column.textbox[3]->hasFocus());
    EXPECT_EQ(Box(2), "7500");
    EXPECT_EQ(Box(3), "5000");

    // Enter never reaches the text; the box below the last one is the column itself,
    // and leaving the emptied last box gives it 1.
    Type(9, "");
    QTest::keyClick(column.textbox[9], Qt::Key_Enter);
    EXPECT_TRUE(column.base->hasFocus());
    EXPECT_EQ(Box(9), "1");
}

TEST_F(RpmIntervalTest, HubValuesAboveWhatCanBeTypedSurviveBeingLeft)
{
    flash.rpm_interval[0] = 40000;
    flash.rpm_interval[1] = 32000;
    column.Update();
    ClickBox(0);
    ASSERT_TRUE(column.textbox[0]->hasFocus());
    ClickBox(1);
    EXPECT_EQ(Box(0), "40000");
    Click(column.base, QPoint(10, 425));
    EXPECT_EQ(Box(1), "32000");
}

}  // namespace
