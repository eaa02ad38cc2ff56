// The home panel on a stand-in window, driven through simulated mouse events.
#include "tests/ui/support/qt_test_app.h"
#include "ui/app/home_panel.h"
#include "ui/controls/fonts.h"
#include "ui/controls/language.h"
#include "ui/controls/my_label.h"
#include "ui/controls/picture.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Builds the panel on a label that fills the upper 700 rows of a frameless window, the way its
// parent is given before Set. The tests then reach the controls by their index in `l` and send
// them events, and read back geometry, pictures and the window's state.
class HomePanelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { StartQtTests(); }

    void SetUp() override
    {
        // Without a frame, the window's pos() is also where its contents start, so the drag test
        // can compare plain coordinates.
        window = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
        window->setFixedSize(1200, 900);
        window->move(100, 80);
        base = new MyLabel(window);
        base->setGeometry(0, 0, 1200, 700);
        // Set creates the labels on this parent, so it has to be assigned first.
        panel.parent = base;
        panel.Set();
        window->show();
    }

    // Qt deletes children with their parent, so this takes the base and the labels on it too. The
    // pointers in `panel` dangle from here on.
    void TearDown() override { delete window; }

    static bool SamePicture(const MyLabel* label, const char* file)
    {
        // Compares pixels as images, since QPixmap has no equality of its own, so two separately
        // loaded copies of a file count as the same.
        return label->Image().toImage() == LoadPicture(QString::fromLatin1(file)).toImage();
    }

    // Presses `control` at `at`, moves the pointer by `by` on the screen, and lets go.
    void Drag(QWidget* control, QPoint at, QPoint by)
    {
        // Taken once, before the press: the control travels with the window during a drag, so
        // mapping again later would give a different point.
        const QPoint global = control->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // sendEvent hands the event straight to the control without looking at what lies on top of
        // it, so controls beneath the overlay can be dragged here too.
        QApplication::sendEvent(control, &press);
        // As in real Qt events, a move names no button of its own but lists the left one as held,
        // and the release below names the left one and lists none as held.
        QMouseEvent move(QEvent::MouseMove, at + by, global + by, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(control, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, at + by, global + by, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(control, &release);
    }

    QWidget* window = nullptr;
    MyLabel* base = nullptr;
    Chome_panel panel;
};

TEST_F(HomePanelTest, ControlsSitWhereTheyBelong)
{
    struct Case {
        int entry;
        QWidget* parent;
        QRect geometry;  // an empty size: fits its text
    };
    // The version label sizes itself to its text, so the places of the icon and the disclaimer are
    // worked out from its real width instead of being fixed numbers that depend on the font.
    const QRect version = panel.l[5]->geometry();
    // QRect::right() is the last column inside, hence the 1; the 32 is the icon's width. Were "V1"
    // 20 pixels wide from x = 300, right() would be 319, the icon would start at 320 and the
    // disclaimer at 352.
    const int disclaimer_left = version.right() + 1 + 32;
    // The overlay, entry 9, is wider than the base and covers nearly all of it. Entry 10 is placed
    // relative to the overlay, not to the base.
    const Case cases[] = {
        {1, base, {1090, 10, 45, 28}},
        {2, base, {1145, 10, 45, 28}},
        {3, base, {30, 194, 762, 399}},
        {4, base, {205, 20, 0, 0}},
        {5, base, {300, 20, 0, 0}},
        {6, base, {version.right() + 1, 20, 32, 32}},
        {7, base, {disclaimer_left, 25, 0, 0}},
        {8, base, {disclaimer_left, 45, 0, 0}},
        {9, base, {1, 1, 1210, 700}},
        {10, panel.l[9], {905, 565, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const MyLabel* label = panel.l[c.entry];
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->parentWidget(), c.parent);
        EXPECT_EQ(label->pos(), c.geometry.topLeft());
        // A size with a zero side counts as empty. Such rows check only that the label sizes
        // itself, because its measurements depend on the font.
        if (!c.geometry.size().isEmpty()) {
            EXPECT_EQ(label->size(), c.geometry.size());
        } else {
            EXPECT_TRUE(label->AutoSize());
        }
    }
    EXPECT_TRUE(panel.l[9]->isHidden());
    // The connecting screen's three lines are evenly spaced: the status's two lines follow
    // the title line as closely as each other.
    EXPECT_EQ(panel.l[11]->parentWidget(), panel.l[9]);
    EXPECT_EQ(panel.l[11]->x(), 905);
    // Entry 11 holds two lines in one label, so starting it exactly one line spacing below entry
    // 10 makes all three gaps equal, provided both use the same font, which is checked next.
    EXPECT_EQ(panel.l[11]->y() - panel.l[10]->y(), QFontMetrics(panel.l[11]->font()).lineSpacing());
    EXPECT_EQ(panel.l[10]->font(), panel.l[11]->font());

    // The version text changes later; the disclaimer stays where "V1" put it.
    panel.l[5]->setText(QStringLiteral("V18"));
    EXPECT_EQ(panel.l[6]->x(), version.right() + 1);
    EXPECT_EQ(panel.l[7]->x(), disclaimer_left);
}

TEST_F(HomePanelTest, TextsFontsAndColours)
{
    struct Case {
        int entry;
        QString text;
        const char* face;
        double points;
        QColor colour;
        const char* picture;
    };
    // A null face or picture means that the row doesn't check it; text and colour are compared in
    // every row.
    const Case cases[] = {
        {1, {}, nullptr, 0, Qt::white, "min_normal.png"},
        {2, {}, nullptr, 0, Qt::white, "close_normal.png"},
        {3, {}, nullptr, 0, Qt::white, "vantor.png"},
        {4, "Vantor", "Source Han Sans SC Medium", 12, Qt::white, nullptr},
        {5, "V1", "Source Han Sans SC Normal", 12, QColor(134, 134, 134), nullptr},
        {6, {}, nullptr, 0, Qt::white, "warnning_icon.png"},
        {7,
         "For setup, contact your ECU tuner and leave it to a professional; no liability for damage to the "
         "device caused by non-professional use.",
         "Source Han Sans SC Normal", 8, QColor(153, 153, 153), nullptr},
        {8, "(This device is for racing use only.)", "Source Han Sans SC Normal", 8, Qt::white, nullptr},
        {9, {}, nullptr, 0, Qt::white, "disconnected.png"},
        {10, "Connecting your Vantor", "Source Han Sans SC Medium", 16, Qt::white, nullptr},
        {11, "button hub to your PC\nLoading...", "Source Han Sans SC Medium", 16, Qt::white, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const MyLabel* label = panel.l[c.entry];
        EXPECT_EQ(label->text(), c.text);
        if (c.face) {
            EXPECT_EQ(label->font().family(), QString::fromLatin1(c.face));
            EXPECT_DOUBLE_EQ(label->font().pointSizeF(), c.points);
        }
        EXPECT_EQ(label->ForeColor(), c.colour);
        if (c.picture) {
            EXPECT_TRUE(SamePicture(label, c.picture));
        }
    }
}

// The two languages differ a lot in text length, so the gap to the minimise button is checked in
// each.
TEST_F(HomePanelTest, TheDisclaimerSaysTheSameInEitherLanguageLeftOfTheWindowButtons)
{
    struct Case {
        Language language;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {Language::kEnglish,
         "For setup, contact your ECU tuner and leave it to a professional; no liability for damage to the "
         "device caused by non-professional use.",
         "(This device is for racing use only.)"},
        {Language::kChinese, "如需设置请联系您的ECU电脑技师，由专业人士操作，因非专业操作造成的设备损害概不负责",
         "（此设备仅用于赛车）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        SetLanguage(c.language);
        // The fixture's panel was built before the language changed, so each case builds its own.
        // The parent is declared ahead of the panel and is therefore destroyed after it.
        MyLabel shown_on;
        shown_on.setGeometry(0, 0, 1200, 700);
        Chome_panel shown;
        shown.parent = &shown_on;
        shown.Set();
        EXPECT_EQ(shown.l[7]->text(), QString::fromUtf8(c.first));
        EXPECT_EQ(shown.l[8]->text(), QString::fromUtf8(c.second));
        // Both labels and the button are placed on the same parent, so their x values can be
        // compared directly. The button starts at 1090.
        for (const int line : {7, 8})
            EXPECT_LT(shown.l[line]->geometry().right(), shown.l[1]->x()) << line;
    }
    // Language is shared by all tests in the process.
    SetLanguage(Language::kEnglish);
}

TEST_F(HomePanelTest, ButtonsSwapTheirPictures)
{
    struct Case {
        int entry;
        const char* normal;
        const char* enter;
        const char* pressed;
    };
    const Case cases[] = {
        {1, "min_normal.png", "min_enter.png", "min_pressed.png"},
        {2, "close_normal.png", "close_enter.png", "close_pressed.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        MyLabel* button = panel.l[c.entry];
        // The event is made by hand, so the pictures can be checked without moving a real pointer.
        QEnterEvent enter(QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)), button->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(button, &enter);
        EXPECT_TRUE(SamePicture(button, c.enter));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(button, &leave);
        EXPECT_TRUE(SamePicture(button, c.normal));
        // A press with no release: the picture changes at once, but the window must neither close
        // nor minimise yet. A full click is tested separately below.
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_TRUE(SamePicture(button, c.pressed));
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(window->isMinimized());
    }
}

TEST_F(HomePanelTest, MinimiseAndCloseWorkAboveTheOverlay)
{
    panel.ShowIntroduction();
    // childAt returns the topmost visible child at a point. The overlay spans both points, so
    // getting the buttons back shows that they are stacked above it; the clicks below go straight
    // to the labels and wouldn't show that.
    EXPECT_EQ(base->childAt(1100, 20), panel.l[1]);
    EXPECT_EQ(base->childAt(1160, 20), panel.l[2]);

    QTest::mouseClick(panel.l[1], Qt::LeftButton, {}, QPoint(5, 5));
    // The picture must be back to normal by now, or the button would still look pressed when the
    // window is restored.
    EXPECT_TRUE(SamePicture(panel.l[1], "min_normal.png"));
    EXPECT_TRUE(window->windowState() & Qt::WindowMinimized);

    // Brings the window back from the minimised state, so that its being invisible at the end can
    // be put down to the close button alone.
    window->showNormal();
    QTest::mouseClick(panel.l[2], Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(SamePicture(panel.l[2], "close_normal.png"));
    EXPECT_FALSE(window->isVisible());
}

TEST_F(HomePanelTest, DraggingMovesTheWindowFromTheListedControlsOnly)
{
    panel.ShowIntroduction();
    auto* other_panel = new MyLabel(base);
    other_panel->setGeometry(850, 150, 300, 300);
    struct Case {
        const char* name;
        QWidget* control;
        bool moves;
    };
    // The hub picture, the overlay text and the other panel's control each sit on a parent that
    // does drag the window. Their rows check that a press on them doesn't start a drag through
    // that parent.
    const Case cases[] = {
        {"base", base, true},
        {"overlay", panel.l[9], true},
        {"product name", panel.l[4], true},
        {"version", panel.l[5], true},
        {"icon", panel.l[6], true},
        {"disclaimer, first line", panel.l[7], true},
        {"disclaimer, second line", panel.l[8], true},
        {"hub picture", panel.l[3], false},
        {"minimise button", panel.l[1], false},
        {"overlay text", panel.l[10], false},
        {"another panel's control", other_panel, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the window back at the start, since an earlier case may have moved it.
        window->move(100, 80);
        window->showNormal();
        Drag(c.control, QPoint(4, 3), QPoint(37, -21));
        // The drag goes 37 right and 21 up, so from (100, 80) the window ends at (100 + 37, 80 -
        // 21) = (137, 59).
        EXPECT_EQ(window->pos(), c.moves ? QPoint(137, 59) : QPoint(100, 80));
        // Checked for the controls that don't drag as well: after the release no drag may be left
        // open in any case.
        EXPECT_FALSE(panel.drag.Dragging());
    }
}

// The steps run in order on one panel, each starting from what the last one left, so a line that
// isn't taken away again shows up in a later step.
TEST_F(HomePanelTest, OverlayCoversEverythingButTheButtons)
{
    struct Step {
        const char* name;
        bool show;
        bool refused;
        QWidget* at_middle;
        bool refused_line;
    };
    const Step steps[] = {
        {"shown", true, false, nullptr, false},
        {"hub refused access", true, true, nullptr, true},
        {"hidden", false, true, nullptr, false},
        {"shown again, hub gone", true, false, nullptr, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Reported before the overlay is shown or hidden. In the "hidden" step the hub is still
        // refused, yet the refusal line must disappear along with the overlay.
        panel.ShowRefused(step.refused);
        if (step.show)
            panel.ShowIntroduction();
        else
            panel.HideIntroduction();
        EXPECT_EQ(panel.l[9]->isVisible(), step.show);
        // This point lies within the hub picture, which spans x 30 to 791 and y 194 to 592, so the
        // picture is what comes to light once the overlay is hidden.
        EXPECT_EQ(base->childAt(400, 400), step.show ? static_cast<QWidget*>(panel.l[9]) : panel.l[3]);
        EXPECT_EQ(base->childAt(1100, 20), panel.l[1]);
        EXPECT_EQ(panel.l[12]->isVisible(), step.refused_line && step.show);
    }
    EXPECT_TRUE(panel.l[12]->text().contains(QStringLiteral("udev rule")));
    EXPECT_TRUE(panel.l[12]->text().contains(QStringLiteral("README")));

    // While vantorctl holds the hub the overlay names it, and stops once it is done.
    panel.ShowRefused(false);
    panel.ShowBusy("vantorctl (process 4711)");
    EXPECT_TRUE(panel.l[13]->isVisible());
    EXPECT_TRUE(panel.l[13]->text().contains(QStringLiteral("in use by vantorctl (process 4711)")));
    panel.ShowBusy("");
    EXPECT_FALSE(panel.l[13]->isVisible());

    // Something raised over the overlay is covered again by the next report.
    auto* other_panel = new MyLabel(base);
    other_panel->setGeometry(300, 300, 200, 200);
    panel.ShowIntroduction();
    EXPECT_EQ(base->childAt(400, 400), panel.l[9]);
}

}  // namespace

TEST_F(HomePanelTest, TheOverlaySaysWhyNoHubIsOpenAndWhatToCheck)
{
    panel.ShowIntroduction();
    using Absence = Chome_panel::Absence;
    struct Case {
        const char* name;
        Absence absence;
        const char* status;
        bool checklist;
    };
    // "Being read" follows both kinds of absence, so the rows also check that the checklist goes
    // away again and the status returns to loading. The first status line stays the same
    // throughout; only the second changes.
    const Case cases[] = {
        {"none found at the start", Absence::none_found, "button hub to your PC\nNo hub found.", true},
        {"found, being read", Absence::listed, "button hub to your PC\nLoading...", false},
        {"unplugged after that", Absence::unplugged, "button hub to your PC\nThe hub was unplugged.", true},
        {"plugged in again", Absence::listed, "button hub to your PC\nLoading...", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panel.ShowAbsence(c.absence);
        EXPECT_EQ(panel.l[11]->text(), QString::fromLatin1(c.status));
        EXPECT_EQ(panel.l[15]->isVisible(), c.checklist);
    }
    // The last row left the checklist hidden, so it is brought back before its text and place are
    // examined.
    panel.ShowAbsence(Absence::none_found);
    const QString checklist = panel.l[15]->text();
    // Looks for the names and paths a user has to act on and leaves the wording around them free
    // to change.
    for (const char* named : {"cable", "/usr/lib/udev/rules.d/60-vantor-hub.rules", "plug it in again",
                              "vantor_studio_demo", "scripts/studio.sh demo"}) {
        EXPECT_TRUE(checklist.contains(QString::fromLatin1(named))) << named;
    }
    // Beneath the cable, inside the overlay and left of the status line.
    const QRect list = panel.l[15]->geometry();
    // bottom() is the last row inside, so on the 700 high parent the list may reach row 699 at
    // most.
    EXPECT_LE(list.bottom(), panel.parent->height() - 1);
    EXPECT_LT(list.right(), panel.l[11]->x());
}
