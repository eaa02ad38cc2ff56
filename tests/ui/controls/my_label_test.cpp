/*
 * Checks how MyLabel handles focus, mouse, wheel and keys, and how it paints and sizes itself.
 * Tests of input put labels into a shown, active window, send events through QTest or sendEvent,
 * and watch the label's signals and which widget holds the focus. Tests of painting render a label
 * into an image and compare pixels, mostly with a label that has no window around it. Focus is
 * state shared by the whole application, so the fixture first parks it on a neighbour widget, and
 * tests that run several cases park it there again where the last case could matter.
 */
#include "tests/ui/support/qt_test_app.h"
#include "ui/controls/focus_mark.h"
#include "ui/controls/fonts.h"
#include "ui/controls/my_label.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// A window with a focusable line edit that holds the focus at the start, and labels.
class MyLabelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { StartQtTests(); }
    // The order matters: a widget has the focus only while its window is active, so the window is
    // shown, activated and waited for before the editor asks. A failed ASSERT here makes gtest
    // skip the test body.
    void SetUp() override
    {
        window = new QWidget;
        window->resize(400, 300);
        editor = new QWidget(window);
        editor->setFocusPolicy(Qt::StrongFocus);
        editor->setGeometry(300, 0, 50, 20);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        editor->setFocus();
        ASSERT_TRUE(editor->hasFocus());
    }
    // Deletes the labels too, as they are children of the window.
    void TearDown() override { delete window; }

    // Makes a label owned by the window. It is never shown explicitly, although the window is
    // already visible: MyLabel shows itself, as the test of its starting state checks. Unless
    // resized it measures 100 by 23.
    MyLabel* Label(const QString& name, QPoint at)
    {
        auto* label = new MyLabel(window);
        label->setObjectName(name);
        label->move(at);
        return label;
    }

    QWidget* window = nullptr;
    // A plain widget that accepts focus by Tab and by click. Tests park the focus here to see
    // whether a label takes it away.
    QWidget* editor = nullptr;
};

// Returns the smallest rectangle around all pixels that are not fully transparent, or an empty one
// if there are none. The image must therefore start out transparent, because a filled background
// would count as ink.
QRect InkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}
}  // namespace

// The object name decides: a click gives the focus to a label whose name is empty, and any text in
// the name, even "0", leaves the focus where it was.
TEST_F(MyLabelTest, AClickFocusesOnlyAnUnnamedLabel)
{
    struct Case {
        const char* name;
        QString label_name;
        bool takes_focus;
    };
    const Case cases[] = {
        {"unnamed label takes the focus", "", true},
        {"element number 3 leaves it", "3", false},
        {"any other name leaves it", "0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the focus change of the case before, so each click starts from the editor.
        editor->setFocus();
        MyLabel* label = Label(c.label_name, {10, 10});
        QTest::mouseClick(label, Qt::LeftButton);
        EXPECT_EQ(label->hasFocus(), c.takes_focus);
        EXPECT_EQ(editor->hasFocus(), !c.takes_focus);
        delete label;
    }
}

// The label takes the focus first and emits MouseUp after that. In the other order the label would
// take back a focus that the handler had just moved.
TEST_F(MyLabelTest, TheClickFocusComesBeforeTheButtonUpHandlers)
{
    MyLabel* label = Label("", {10, 10});
    bool focused_in_handler = false;
    QObject::connect(label, &MyLabel::MouseUp, [&](QWidget* sender, QMouseEvent*) {
        focused_in_handler = sender->hasFocus();
        editor->setFocus();  // a handler that moves the focus elsewhere has the last word
    });
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_TRUE(focused_in_handler);
    EXPECT_TRUE(editor->hasFocus());
}

TEST_F(MyLabelTest, AReleaseOutsideThePressedLabelIsNoClick)
{
    MyLabel* label = Label("", {10, 10});
    QTest::mousePress(label, Qt::LeftButton, {}, {5, 5});
    // The label is 100 wide, so x = 150 lies outside it although the release is sent to the label
    // itself.
    QTest::mouseRelease(label, Qt::LeftButton, {}, {150, 5});
    EXPECT_TRUE(editor->hasFocus());
}

TEST_F(MyLabelTest, FocusLossReachesItsHandler)
{
    MyLabel* panel = Label("", {10, 10});
    panel->setFocus();
    QWidget* lost = nullptr;
    QObject::connect(panel, &MyLabel::LostFocus, [&](QWidget* sender, QFocusEvent*) { lost = sender; });
    // The second label is unnamed, so the click moves the focus to it and the panel loses its own.
    QTest::mouseClick(Label("", {10, 100}), Qt::LeftButton);
    EXPECT_EQ(lost, panel);
}

TEST_F(MyLabelTest, AContextMenuOpeningIsNoFocusLoss)
{
    // A right click on a palette slot opens its menu while the colour panel holds the
    // focus; the panel must stay open under the menu.
    MyLabel* panel = Label("", {10, 10});
    // The focus is taken before the handler is connected and the menu opened, so the count covers
    // only what the menu causes.
    panel->setFocus();
    int lost = 0;
    QObject::connect(panel, &MyLabel::LostFocus, [&](QWidget*, QFocusEvent*) { ++lost; });
    QMenu menu(window);
    menu.addAction("Delete");
    menu.popup(window->mapToGlobal(QPoint(50, 50)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    menu.close();
    // Lets focus events still waiting in the queue arrive, or the count could be read too early.
    QApplication::processEvents();
    EXPECT_EQ(lost, 0);
    EXPECT_TRUE(panel->hasFocus());

    // A real move of the focus still counts.
    editor->setFocus();
    // Shows that the handler was connected and working all along, so the zero above was not for
    // want of a listener.
    EXPECT_EQ(lost, 1);
}

TEST_F(MyLabelTest, ARowSharesOneHandlerThatKnowsWhichElementWasClicked)
{
    std::vector<int> clicked;
    std::vector<MyLabel*> row;
    for (int i = 0; i < 4; ++i) {
        row.push_back(Label(QString::number(i), {i * 40, 50}));
        // At the default width of 100, labels placed 40 apart would overlap.
        row.back()->resize(30, 20);
        // The index is captured by value because the loop variable is gone when the click comes.
        // The handler takes no arguments, and Qt lets a slot leave out those it does not need.
        QObject::connect(row.back(), &MyLabel::MouseUp, [&clicked, i] { clicked.push_back(i); });
    }
    QTest::mouseClick(row[2], Qt::LeftButton);
    QTest::mouseClick(row[0], Qt::LeftButton);
    EXPECT_EQ(clicked, (std::vector<int>{2, 0}));
}

TEST_F(MyLabelTest, ThePressedLabelKeepsThePointerWhileTheButtonIsHeld)
{
    MyLabel* pressed = Label("", {0, 0});
    MyLabel* other = Label("", {200, 0});
    // Holds the positions of moves made with the left button down, as the pressed label received
    // them.
    std::vector<QPoint> moves_on_pressed;
    int moves_on_other = 0;
    QObject::connect(pressed, &MyLabel::MouseMove, [&](QWidget*, QMouseEvent* event) {
        if (event->buttons() & Qt::LeftButton)
            moves_on_pressed.push_back(event->position().toPoint());
    });
    QObject::connect(other, &MyLabel::MouseMove, [&](QWidget*, QMouseEvent*) { ++moves_on_other; });

    // Through the window, so the application routes the events as it does for a user.
    QWindow* handle = window->windowHandle();
    // The press at (10, 10) lands on the first label. The pointer then goes to x = 250, over the
    // second label, which spans 200 to 299, yet the moves must still reach the first.
    QTest::mousePress(handle, Qt::LeftButton, {}, {10, 10});
    QTest::mouseMove(handle, {250, 10});
    QTest::mouseRelease(handle, Qt::LeftButton, {}, {250, 10});

    // back() on an empty vector is undefined, so the test has to stop here if no move arrived.
    ASSERT_FALSE(moves_on_pressed.empty());
    // The pressed label sits at the window's origin, so its coordinates equal the window's. The x
    // of 250 lies beyond its width of 100, which shows that positions are not clipped to the
    // label.
    EXPECT_EQ(moves_on_pressed.back(), QPoint(250, 10));  // in the pressed label's coordinates
    EXPECT_EQ(moves_on_other, 0);
}

// Qt passes a mouse event that a widget ignores on to its parent. A child label must keep its
// press, or the base below would act on the same click.
TEST_F(MyLabelTest, APressOnAChildNeverReachesTheLabelBelow)
{
    MyLabel* base = Label("", {0, 0});
    base->resize(200, 200);
    auto* child = new MyLabel(base);
    child->move(20, 20);
    int base_downs = 0;
    int child_downs = 0;
    QObject::connect(base, &MyLabel::MouseDown, [&](QWidget*, QMouseEvent*) { ++base_downs; });
    QObject::connect(child, &MyLabel::MouseDown, [&](QWidget*, QMouseEvent*) { ++child_downs; });
    QTest::mouseClick(child, Qt::LeftButton);
    EXPECT_EQ(child_downs, 1);
    EXPECT_EQ(base_downs, 0);
}

TEST_F(MyLabelTest, StartsAsAWhiteTransparent100By23LabelAtTheOrigin)
{
    // Lives on the stack with the window as parent. That is sound because it is destroyed before
    // TearDown deletes the window, and a dying child removes itself from its parent.
    MyLabel label(window);
    EXPECT_EQ(label.geometry(), QRect(0, 0, 100, 23));
    EXPECT_EQ(label.ForeColor(), QColor(Qt::white));
    EXPECT_EQ(label.BackColor().alpha(), 0);
    EXPECT_FALSE(label.AutoSize());
    // Qt leaves a child added to a visible window hidden until it is shown, so this holds only if
    // the label shows itself.
    EXPECT_TRUE(label.isVisible());
}

TEST_F(MyLabelTest, TextIsDrawnFromTheTopLeftWhateverTheAlignment)
{
    // Draws the same two lines with the given alignment and returns the picture, so that results
    // can be compared pixel by pixel.
    const auto render = [](Qt::Alignment alignment) {
        MyLabel label;
        label.resize(200, 60);
        label.setFont(QFont("DejaVu Sans", 12));
        label.setAlignment(alignment);
        label.setText("Hi\nthere");
        QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // DrawChildren alone leaves out the window background that render() paints by default. The
        // image stays transparent apart from what the label draws, which InkBounds needs.
        label.render(&image, {}, {}, QWidget::DrawChildren);
        return image;
    };
    // The left and top case is first checked by its ink and then serves as the measure for the
    // others. Without that check, four equally wrong or empty pictures would pass.
    const QImage reference = render(Qt::AlignLeft | Qt::AlignTop);
    const QRect ink = InkBounds(reference);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_LE(ink.left(), 2);
    EXPECT_LE(ink.top(), 6);
    EXPECT_LT(ink.right(), 100);  // two short lines, nothing pushed to the right

    struct Case {
        const char* name;
        Qt::Alignment alignment;
    };
    const Case cases[] = {
        {"right bottom", Qt::AlignRight | Qt::AlignBottom},
        {"centre", Qt::AlignCenter},
        {"right, vertically centred", Qt::AlignRight | Qt::AlignVCenter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(render(c.alignment), reference);
    }
}

TEST_F(MyLabelTest, PaintsBackColourThenStretchedPictureThenText)
{
    MyLabel label;
    label.resize(40, 20);
    label.SetBackColor(Qt::blue);
    QPixmap picture(2, 2);
    picture.fill(QColor(255, 0, 0, 0));  // see-through picture: the back colour shows
    // One red and one transparent pixel: stretched to the label's 40 by 20, each covers 20
    // columns.
    QImage half(2, 1, QImage::Format_ARGB32);
    half.setPixelColor(0, 0, Qt::red);
    half.setPixelColor(1, 0, Qt::transparent);
    label.SetImage(QPixmap::fromImage(half));
    QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    label.render(&image);
    // Left half red from the stretched picture; right half the back colour through it.
    EXPECT_EQ(image.pixelColor(2, 10), QColor(Qt::red));
    // Both samples lie near the outer ends, away from the seam at x = 20, where scaling might
    // blend the two halves.
    EXPECT_EQ(image.pixelColor(37, 10), QColor(Qt::blue));
}

TEST_F(MyLabelTest, APaintedPictureIsPaintedWhenFirstDrawnAndKeptUntilDropped)
{
    MyLabel label;
    label.resize(4, 2);
    int paints = 0;
    // SetImage also accepts a function that makes the picture. The counter shows when the label
    // calls it, and setting it must not do so.
    label.SetImage([&paints] {
        ++paints;
        QImage half(2, 1, QImage::Format_ARGB32);
        half.setPixelColor(0, 0, Qt::red);
        half.setPixelColor(1, 0, Qt::transparent);
        return QPixmap::fromImage(half);
    });
    EXPECT_EQ(paints, 0);
    // It may have see-through pixels: Qt still paints what lies beneath the label.
    EXPECT_FALSE(label.testAttribute(Qt::WA_OpaquePaintEvent));
    label.SetBackColor(Qt::blue);
    // The second draw has to reuse the picture made for the first, so the count stays at 1.
    for (int draw = 1; draw <= 2; ++draw) {
        const QImage image = label.grab().toImage();
        EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::red));
        EXPECT_EQ(image.pixelColor(3, 0), QColor(Qt::blue));
    }
    EXPECT_EQ(paints, 1);
    // Drops the finished picture but keeps the function. Dropping paints nothing by itself; the
    // next request, here through Image(), runs the function a second time.
    label.DropImage();
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(label.Image().toImage().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(paints, 2);
}

TEST_F(MyLabelTest, AutoSizeFitsTheLabelToItsText)
{
    MyLabel label;
    label.setFont(QFont("DejaVu Sans", 12));
    label.SetAutoSize(true);
    label.setText("V1");
    // The size is read straight after setText without running the event loop, so the label has to
    // resize within the call.
    const QSize short_size = label.size();
    label.setText("Vantor Studio");
    EXPECT_GT(label.width(), short_size.width());
    EXPECT_EQ(label.height(), short_size.height());
    label.setText("one\ntwo");
    EXPECT_GT(label.height(), short_size.height());
    label.setText(QString());
    EXPECT_EQ(label.size(), QSize(0, 0)) << "no text takes no room";
}

// A number is measured and drawn from glyphs looked up once; it must look and size
// exactly as its text laid out by the toolkit would.
TEST_F(MyLabelTest, ANumberLooksAndSizesAsItsLaidOutText)
{
    const QFont fonts[] = {StudioFont(StudioFace::Medium, 12), StudioFont(StudioFace::Normal, 9),
                           QFont("DejaVu Sans", 12)};
    for (const QFont& font : fonts) {
        // The last two texts are not made of digits alone, so they hold mixed text to the same
        // measure as plain numbers.
        for (const QString text : {"0", "7", "528", "4500", "65535", "1234567890", "12a", "-5"}) {
            SCOPED_TRACE((font.family() + " " + text).toStdString());
            MyLabel label;
            label.setFont(font);
            label.SetAutoSize(true);
            label.setText(text);
            // The huge rectangle keeps the text from being limited by its surroundings. The label
            // must measure this box with both sides rounded up to whole pixels, since rounding
            // down could cut off the edge of a glyph.
            const QRectF box =
                QFontMetricsF(font).boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft | Qt::AlignTop, text);
            EXPECT_EQ(label.size(),
                      QSize(static_cast<int>(std::ceil(box.width())), static_cast<int>(std::ceil(box.height()))));

            // Four spare pixels each way let ink beyond the measured box show up in the comparison
            // instead of being clipped.
            label.resize(label.width() + 4, label.height() + 4);
            QImage shown(label.size(), QImage::Format_ARGB32_Premultiplied);
            shown.fill(Qt::black);
            label.render(&shown, {}, {}, QWidget::DrawChildren);
            QImage laid_out(label.size(), QImage::Format_ARGB32_Premultiplied);
            laid_out.fill(Qt::black);
            QPainter painter(&laid_out);
            // The reference has to be drawn with the same smoothing, font and colour as the label,
            // whose text is white by default, because the images are compared exactly.
            painter.setRenderHint(QPainter::TextAntialiasing);
            painter.setFont(font);
            painter.setPen(Qt::white);
            painter.drawText(QRectF(label.rect()), Qt::AlignLeft | Qt::AlignTop, text);
            // The painter must let go of the image before it is read.
            painter.end();
            EXPECT_EQ(shown, laid_out);
        }
    }
}

TEST_F(MyLabelTest, ALabelSetToTheTextItShowsIsNotRepainted)
{
    // Counts the label's paints.
    class PaintCount : public QObject {
    public:
        int paints = 0;

    protected:
        bool eventFilter(QObject*, QEvent* event) override
        {
            // The comparison counts as 1 for a paint event and 0 for others.
            paints += event->type() == QEvent::Paint;
            // Returning false lets the event go on to the label; true would swallow it and the
            // label would not be painted.
            return false;
        }
    } count;
    MyLabel* speed = Label(QString(), {10, 10});
    speed->SetAutoSize(true);
    speed->setText("4500");
    // The label outlives the filter, which ends with this test body. Qt drops a destroyed filter
    // object by itself.
    speed->installEventFilter(&count);
    QTest::qWait(20);
    // The wait lets the first paints happen, and the reset keeps them out of the count.
    count.paints = 0;

    speed->setText("4500");
    // Repaints are posted rather than done inside setText, so one that was wrongly requested needs
    // time to show up.
    QTest::qWait(20);
    EXPECT_EQ(count.paints, 0);

    speed->setText("4510");
    // Proves the counter does notice a changed text. It waits for the paint, as its moment depends
    // on the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return count.paints > 0; }));
}

TEST_F(MyLabelTest, OnlyALabelThatListensForTheWheelKeepsTheTurn)
{
    // A turn a label does not keep goes on to its parent (the toolkit passes ignored wheel
    // events up), so a handler on a list's base also hears turns made over its rows.
    struct Case {
        const char* name;
        bool bound;
        bool kept;
    };
    const Case cases[] = {
        {"unbound row passes it on", false, false},
        {"bound label keeps it", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MyLabel* label = Label("", {0, 0});
        int heard = 0;
        // Connecting a handler is the only difference between the two cases, so the label has to
        // decide by whether anyone listens.
        if (c.bound)
            QObject::connect(label, &MyLabel::MouseWheel, [&](QWidget*, QWheelEvent*) { ++heard; });
        const QPointF at(5, 5);
        // A delta of -120 is one notch of an ordinary wheel, turned towards the user.
        QWheelEvent event(at, label->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(label, &event);
        // In the unbound case the plain window above the label does not use the turn either, so
        // the event comes back unaccepted.
        EXPECT_EQ(event.isAccepted(), c.kept);
        EXPECT_EQ(heard, c.bound ? 1 : 0);
        delete label;
    }
}

TEST(FocusMarkTest, IsAnAccentOutlineAtTheEdgeOfItsArea)
{
    QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    DrawFocusMark(painter, image.rect());
    painter.end();
    EXPECT_EQ(image.pixelColor(0, 15), kFocusAccent);
    EXPECT_EQ(image.pixelColor(20, 0), kFocusAccent);
    // The middle keeps its colour: the mark is an outline and must not cover what it surrounds.
    EXPECT_EQ(image.pixelColor(20, 15), QColor(Qt::black));
}

TEST_F(MyLabelTest, TheFocusMarkShowsOnlyForTheFocusTheKeyboardGave)
{
    MyLabel* label = Label(QString(), {10, 10});
    // Tab focus alone does not include clicks, so in the click cases the focus comes from the
    // label's own rule for unnamed labels.
    label->setFocusPolicy(Qt::TabFocus);
    struct Case {
        const char* name;
        std::function<void()> focus;
        bool marked;
    };
    // The order is part of the test: a click after Tab and Tab after a click show that the mark
    // follows the latest reason and not an earlier one.
    const Case cases[] = {
        {"Tab", [&] { label->setFocus(Qt::TabFocusReason); }, true},
        {"Shift+Tab", [&] { label->setFocus(Qt::BacktabFocusReason); }, true},
        {"a click", [&] { QTest::mouseClick(label, Qt::LeftButton); }, false},
        {"Tab after a click", [&] { label->setFocus(Qt::TabFocusReason); }, true},
        {"a click after Tab", [&] { QTest::mouseClick(label, Qt::LeftButton); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The focus must leave the label first, since setFocus on a widget that already has it
        // brings no new focus event.
        editor->setFocus(Qt::TabFocusReason);
        c.focus();
        ASSERT_TRUE(label->hasFocus());
        EXPECT_EQ(label->ShowsFocusMark(), c.marked);
        EXPECT_EQ(FocusMarked() == label, c.marked);
    }
    // The mark stands around the label, over its neighbours, and follows it.
    editor->setFocus(Qt::TabFocusReason);
    // The last case was a click and left no mark, so the focus comes in again by Tab.
    label->setFocus(Qt::TabFocusReason);
    const QWidget* mark = nullptr;
    // The mark is a direct child of the window, not of the label, which lets it reach past the
    // label's edges. It is found as the one child that is neither the editor nor a label.
    for (const QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child != editor && !qobject_cast<const MyLabel*>(child))
            mark = child;
    }
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(
        mark->geometry(),
        label->geometry().adjusted(-kFocusMarkMargin, -kFocusMarkMargin, kFocusMarkMargin, kFocusMarkMargin));
    label->move(50, 60);
    // Read without running the event loop, so the mark has to move together with the label.
    EXPECT_EQ(mark->geometry().topLeft(), QPoint(50 - kFocusMarkMargin, 60 - kFocusMarkMargin));
    // Losing the focus takes the mark away.
    editor->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(label->ShowsFocusMark());
    EXPECT_EQ(FocusMarked(), nullptr);
}

// A key press is turned into the same MouseDown and MouseUp pair that a click gives, so handlers
// need no code of their own for the keyboard. The made-up event carries the left button and the
// label's centre.
TEST_F(MyLabelTest, EnterAndSpacePressALabelTheKeyboardReaches)
{
    MyLabel* label = Label(QStringLiteral("7"), {10, 10});
    std::vector<QString> heard;
    QObject::connect(label, &MyLabel::MouseDown, [&](QWidget* sender, QMouseEvent* event) {
        EXPECT_EQ(sender, label);
        EXPECT_EQ(event->button(), Qt::LeftButton);
        EXPECT_EQ(event->position().toPoint(), label->rect().center());
        heard.push_back(QStringLiteral("down"));
    });
    QObject::connect(label, &MyLabel::MouseUp, [&] { heard.push_back(QStringLiteral("up")); });
    struct Case {
        const char* name;
        Qt::FocusPolicy policy;
        Qt::Key key;
        Qt::KeyboardModifiers held;
        bool repeated;
        bool pressed;
    };
    // Modifiers block the press, except the keypad one that comes with the keypad's own Enter.
    // Repeats from a held key are ignored, so one push makes one press.
    const Case cases[] = {
        {"Enter", Qt::TabFocus, Qt::Key_Return, Qt::NoModifier, false, true},
        {"keypad Enter", Qt::TabFocus, Qt::Key_Enter, Qt::KeypadModifier, false, true},
        {"Space", Qt::StrongFocus, Qt::Key_Space, Qt::NoModifier, false, true},
        {"Space held down", Qt::TabFocus, Qt::Key_Space, Qt::NoModifier, true, false},
        {"Ctrl+Enter", Qt::TabFocus, Qt::Key_Return, Qt::ControlModifier, false, false},
        {"an arrow", Qt::TabFocus, Qt::Key_Right, Qt::NoModifier, false, false},
        {"Enter on a label Tab never reaches", Qt::ClickFocus, Qt::Key_Return, Qt::NoModifier, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        label->setFocusPolicy(c.policy);
        // Focus set by code also works under ClickFocus. The last case therefore does receive the
        // key, and it is the policy without Tab that makes the label ignore it.
        label->setFocus(Qt::TabFocusReason);
        QKeyEvent key(QEvent::KeyPress, c.key, c.held, QString(), c.repeated);
        QApplication::sendEvent(label, &key);
        const std::vector<QString> press{QStringLiteral("down"), QStringLiteral("up")};
        EXPECT_EQ(heard, c.pressed ? press : std::vector<QString>());
    }
}

// If a press leaves the focus on a label that Tab cannot reach, a keyboard user would lose their
// place. The focus then returns to the pressed label, together with its mark.
TEST_F(MyLabelTest, APressThatParksTheFocusOnAGroundGivesItBack)
{
    MyLabel* ground = Label(QString(), {0, 0});
    MyLabel* button = Label(QStringLiteral("1"), {10, 40});
    button->setFocusPolicy(Qt::TabFocus);
    // Moves the focus in the handler, as a screen does that parks it on its background after a
    // click.
    QObject::connect(button, &MyLabel::MouseUp, [&] { ground->setFocus(Qt::OtherFocusReason); });
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_TRUE(button->hasFocus());
    EXPECT_TRUE(button->ShowsFocusMark());
    // A press that hands the focus to a control the keyboard reaches leaves it there.
    QObject::connect(button, &MyLabel::MouseUp, [&] { editor->setFocus(Qt::OtherFocusReason); });
    // Both handlers now run, in the order they were connected: the ground gets the focus first,
    // then the editor. What counts is where the focus ends up after the press.
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_TRUE(editor->hasFocus());
}
