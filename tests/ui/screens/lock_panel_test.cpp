// The power-up lock panel on the normal simulated hub: its texts in either language and the line of
// choices, what each choice writes and sends, and which choice shows marked.
#include "ui/screens/lock_panel.h"

#include "core/device/command_items.h"
#include "tests/ui/screens/screen_fixture.h"
#include "ui/colour/drawing.h"
#include "ui/controls/language.h"
#include "ui/controls/picture.h"

namespace {

// Both markers are painted with this grey: the marked one around white, the unmarked one
// throughout.
const QColor kGrey(73, 73, 73);

// Compares pixel by pixel. Both sides are first brought to one format, because QImage's equality
// also compares the format, and a picture that went through a pixmap may come back in another one.
// A difference in size fails too.
bool Shows(const MyLabel* label, const QImage& want)
{
    return label->Image().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
        want.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Builds a fresh panel for each test on the fixture's image and edit object. A press on a choice
// is followed through to the report the hub receives, the byte in the image and the two markers.
// Indexes 2 and 3 are Reset and Keep in both rows, limage for the markers and ltext for the texts.
class LockPanelTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        panel = std::make_unique<Clock_panel>(flash, edits);
        // Assigned before Set(), since panel->base is expected to be a child of this base. The
        // panel itself stays hidden until a test shows it.
        panel->parent = base.get();
        panel->Set();
        Show();
    }

    void TearDown() override
    {
        // The panel goes first, while the widget its own base sits in still exists:
        // ScreenTest::TearDown() deletes that widget and, as Qt does, its children with it.
        panel.reset();
        ScreenTest::TearDown();
    }

    // The first column past the label, one more than QRect::right(): x 55 and width 100 give 155.
    int Right(const MyLabel* label) const { return label->x() + label->width(); }

    // "重置" marked for reset 1, "保持" for 0.
    void ExpectMarked(int reset)
    {
        // Any number but 1 is taken as Keep here, so callers pass 0 or 1.
        MyLabel* on = panel->limage[reset == 1 ? 2 : 3];
        MyLabel* off = panel->limage[reset == 1 ? 3 : 2];
        EXPECT_EQ(on->size(), QSize(16, 16));
        EXPECT_TRUE(Shows(on, PaintCircle(12, 3, kGrey, Qt::white)));
        EXPECT_EQ(off->size(), QSize(12, 12));
        EXPECT_TRUE(Shows(off, PaintCircle(12, 0, kGrey, kGrey)));
    }

    std::unique_ptr<Clock_panel> panel;
};

TEST_F(LockPanelTest, BuiltHiddenInTheShownLanguageAndResetMarked)
{
    struct Case {
        Language language;
        const char* texts[4];
        const char* back;
    };
    const Case cases[] = {
        {Language::kEnglish, {"Steering wheel settings", "Latched buttons at power-up", "Reset", "Keep"}, "Back"},
        {Language::kChinese, {"方向盘设置", "重新上电后按钮锁定状态", "重置", "保持"}, "返回"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts[0]);
        SetLanguage(c.language);
        // Built anew after SetLanguage(), so this checks the texts chosen at building, not a
        // switch of language under an open panel.
        panel = std::make_unique<Clock_panel>(flash, edits);
        panel->parent = base.get();
        panel->Set();
        EXPECT_EQ(panel->base->parentWidget(), base.get());
        EXPECT_EQ(panel->base->geometry(), QRect(20, 60, 1160, 615));
        // isHidden() asks for the panel's own state; isVisible() would also be false merely
        // because a parent is hidden.
        EXPECT_TRUE(panel->base->isHidden());
        EXPECT_TRUE(Shows(
            panel->base,
            PaintLabelA(5, 1, 1160, 615, QColor(255, 255, 255, 30), QColor(28, 28, 28), QColor(28, 28, 28))));
        EXPECT_EQ(panel->limage[0]->geometry(), QRect(30, 15, 20, 20));
        EXPECT_TRUE(Shows(panel->limage[0], LoadPicture(QStringLiteral("setting_icon.png")).toImage()));
        EXPECT_EQ(panel->limage[1]->geometry(), QRect(1110, 10, 30, 30));
        EXPECT_TRUE(Shows(panel->limage[1], LoadPicture(QStringLiteral("back_2.png")).toImage()));

        for (int t = 0; t < 4; ++t) {
            SCOPED_TRACE(t);
            EXPECT_EQ(panel->ltext[t]->text(), QString::fromUtf8(c.texts[t]));
            EXPECT_EQ(panel->ltext[t]->font().family(), "Source Han Sans SC Medium");
            EXPECT_EQ(panel->ltext[t]->font().pointSizeF(), 10.5);
            EXPECT_EQ(panel->ltext[t]->ForeColor(), QColor(Qt::white));
            EXPECT_TRUE(panel->ltext[t]->AutoSize());
        }
        EXPECT_EQ(panel->ltext[0]->pos(), QPoint(55, 15));
        EXPECT_EQ(panel->ltext[1]->pos(), QPoint(55, 75));
        // One line, each choice placed after what comes before it in the language shown.
        const int top = 75;
        // The places are worked out from the real widths, as the texts differ in length between
        // languages. Reset's text starts 16 + 5 = 21 pixels from its marker's left edge and Keep's
        // 12 + 10 = 22, so Keep's marker can grow to 16 and still stay clear of its text.
        EXPECT_EQ(panel->limage[2]->pos(), QPoint(Right(panel->ltext[1]) + 10, top + 4));
        EXPECT_EQ(panel->ltext[2]->pos(), QPoint(Right(panel->limage[2]) + 5, top));
        EXPECT_EQ(panel->limage[3]->pos(), QPoint(Right(panel->ltext[2]) + 10, top + 4));
        EXPECT_EQ(panel->ltext[3]->pos(), QPoint(Right(panel->limage[3]) + 10, top));
        ExpectMarked(1);
        // Each tooltip says, in the language shown, what its short text leaves out.
        for (int t : {0, 2, 3}) {
            SCOPED_TRACE(t);
            EXPECT_TRUE(panel->ltext[t]->toolTip().startsWith(panel->ltext[t]->text()));
            // A tooltip that merely repeats the text fails: "Keep" has 4 characters, so its
            // tooltip needs at least 10.
            EXPECT_GT(panel->ltext[t]->toolTip().size(), panel->ltext[t]->text().size() + 5);
        }
        EXPECT_EQ(panel->limage[1]->toolTip(), QString::fromUtf8(c.back));
    }
}

TEST_F(LockPanelTest, EachChoiceStoresSendsAndMarksAlsoWhenAlreadyMarked)
{
    panel->base->show();
    const QPoint reset_marker = panel->limage[2]->pos();
    struct Case {
        const char* name;
        // Pointer to a member array, so one table can press either a text (ltext) or a marker
        // (limage).
        MyLabel* (Clock_panel::*row)[4];
        int number;
        int want;
    };
    const Case cases[] = {
        {"keep", &Clock_panel::ltext, 3, 0},          {"keep again", &Clock_panel::ltext, 3, 0},
        {"reset marker", &Clock_panel::limage, 2, 1}, {"reset again", &Clock_panel::ltext, 2, 1},
        {"keep marker", &Clock_panel::limage, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MyLabel* target = ((*panel).*(c.row))[c.number];
        // The point (2, 2) lies inside even the small 12 by 12 marker.
        Press(target, {2, 2});
        const std::vector<HidData_t> writes = Writes();
        // Exactly one report, also for "keep again": a choice that is already marked is still
        // sent. The assertion stops the test before writes[0] is read from an empty list.
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_EQ(writes[0].subcommand, item::kKeilReset);
        EXPECT_EQ(writes[0].payload[0], c.want);
        EXPECT_EQ(ImageBytes(flash)[2044], c.want);
        EXPECT_TRUE(HubMatchesImage());
        ExpectMarked(c.want);
        // Only size and picture change: the line keeps its places.
        EXPECT_EQ(panel->limage[2]->pos(), reset_marker);
        ClearWrites();
    }
    // Making a choice leaves the panel open; closing it is the back arrow's work.
    EXPECT_TRUE(panel->base->isVisible());
}

TEST_F(LockPanelTest, UpdateMarksOnlyWhatItNames)
{
    panel->Update(0);
    ExpectMarked(0);
    // Values other than 0 and 1 are tried from both states, 2 and -1 with Keep marked and 255 with
    // Reset marked, so treating an unknown value as either choice would show.
    panel->Update(2);
    ExpectMarked(0);
    panel->Update(-1);
    ExpectMarked(0);
    panel->Update(1);
    ExpectMarked(1);
    panel->Update(255);
    ExpectMarked(1);
    // Update() only shows a state, so nothing goes back to the hub.
    EXPECT_TRUE(Writes().empty());
}

TEST_F(LockPanelTest, BackArrowHidesThePanelAndSendsNothing)
{
    panel->base->show();
    Press(panel->limage[1], {15, 15});
    EXPECT_TRUE(panel->base->isHidden());
    EXPECT_TRUE(Writes().empty());
}

}  // namespace
