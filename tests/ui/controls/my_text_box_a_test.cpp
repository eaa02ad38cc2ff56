/*
 * Checks a text box for whole numbers, which keeps itself clean in two steps: a filter on key
 * press stops characters that are not digits, and each key release rewrites the text to its plain
 * form. Typing meets both steps, while pasted text gets past the first and is put right by the
 * second. The tests therefore send full key clicks, press and release, to a shown and focused box
 * and then read its text. The rest covers input methods, Enter, the signals and the look.
 */
#include "tests/ui/support/qt_test_app.h"
#include "ui/controls/my_text_box_a.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodQueryEvent>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class MyTextBoxATest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { StartQtTests(); }
    void SetUp() override
    {
        box = new MyTextBoxA;
        box->resize(60, 24);
        box->show();
        box->activateWindow();
        // The box is its own window. Focus asked for before the window is active is remembered and
        // takes effect on activation, which the next line waits for.
        box->setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(box));
    }
    void TearDown() override { delete box; }

    MyTextBoxA* box = nullptr;
};
}  // namespace

TEST_F(MyTextBoxATest, TypingKeepsDigitsAndNormalisesOnEveryKeyRelease)
{
    struct Case {
        const char* name;
        QString start;
        QString typed;
        QString want;
    };
    // 40000 lies above 32767, so the value must not pass through a signed 16-bit number. The case
    // that starts with "7" shows that a rewritten text can be typed on: 7 and then 0 give 70.
    const Case cases[] = {
        {"digits", "", "123", "123"},
        {"leading zeros", "", "007", "7"},
        {"beyond signed 16 bits, as a threshold can be", "", "40000", "40000"},
        {"letters never arrive", "", "4a2b", "42"},
        {"minus never arrives", "", "-5", "5"},
        {"typing into a normalised box", "7", "0", "70"},
        {"space never arrives", "", "1 2", "12"},
        {"nothing typed into an empty box", "", "x", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box->setText(c.start);
        // Puts the cursor at the end without selecting, so that typing adds to the start text
        // instead of replacing it.
        box->end(false);
        QTest::keyClicks(box, c.typed);
        EXPECT_EQ(box->text().toStdString(), c.want.toStdString());
    }
}

TEST_F(MyTextBoxATest, ACharacterTypedWithAModifierIsStillFiltered)
{
    // Alt+key and AltGr (Control+Alt on some platforms) type characters like any other key.
    struct Case {
        const char* name;
        char typed;
        Qt::KeyboardModifiers modifiers;
        QString want;
    };
    const Case cases[] = {
        {"minus with Alt", '-', Qt::AltModifier, "12"},
        {"letter with Alt", 'a', Qt::AltModifier, "12"},
        {"minus with AltGr", '-', Qt::ControlModifier | Qt::AltModifier, "12"},
        {"digit with Alt", '3', Qt::AltModifier, "312"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box->setText("12");
        // With the cursor in front, an accepted 3 gives 312, and a dropped character leaves 12
        // untouched.
        box->home(false);
        QTest::keyClick(box, c.typed, c.modifiers);
        EXPECT_EQ(box->text().toStdString(), c.want.toStdString());
    }
}

TEST_F(MyTextBoxATest, AnInputMethodNeverTypesIntoIt)
{
    // The platform asks the focused box whether an input method may compose into it; a
    // composed text would reach the box without passing the key filter.
    QInputMethodQueryEvent query(Qt::ImEnabled);
    // sendEvent returns only after the box has handled the query, so the answer can be read at
    // once.
    QApplication::sendEvent(box, &query);
    EXPECT_FALSE(query.value(Qt::ImEnabled).toBool());
}

TEST_F(MyTextBoxATest, EnterNeverAddsALineBreakButStillNormalises)
{
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        // The leading zero gives the key release something to do: 012 has to become 12, while
        // Enter itself adds nothing.
        box->setText("012");
        QTest::keyClick(box, key);
        EXPECT_EQ(box->text(), "12");
    }
}

TEST_F(MyTextBoxATest, PastedTextKeepsOnlyItsDigitsAtTheNextKeyRelease)
{
    QApplication::clipboard()->setText("12ab");
    box->clear();
    // Sends the platform's paste shortcut as real keys. The text is inserted as a whole on the
    // press, and the release that follows removes the letters.
    QTest::keySequence(box, QKeySequence::Paste);
    EXPECT_EQ(box->text(), "12");

    // A paste that leaves a whole number in range is only rewritten to its plain form.
    QApplication::clipboard()->setText(" 0012 ");
    box->clear();
    QTest::keySequence(box, QKeySequence::Paste);
    EXPECT_EQ(box->text(), "12");
}

TEST_F(MyTextBoxATest, KeyDownHandlersSeeEnterWithTheSender)
{
    QWidget* seen = nullptr;
    int key = 0;
    // Enter adds nothing to the text, but listeners must still hear of it. The sender lets one
    // handler serve several boxes.
    QObject::connect(box, &MyTextBox::KeyDown, [&](QWidget* sender, QKeyEvent* event) {
        seen = sender;
        key = event->key();
    });
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(seen, box);
    EXPECT_EQ(key, Qt::Key_Return);
}

TEST_F(MyTextBoxATest, ItsContextMenuIsNoFocusLoss)
{
    // The box's own edit menu must not end the editing: the focus-loss handler would
    // correct a value the user is still typing.
    int lost = 0;
    QObject::connect(box, &MyTextBox::LostFocus, [&](QWidget*, QFocusEvent*) { ++lost; });
    QMenu menu(box);
    menu.addAction("Paste");
    menu.popup(box->mapToGlobal(QPoint(5, 5)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    menu.close();
    // Delivers focus events still waiting, so that a late loss would be counted.
    QApplication::processEvents();
    EXPECT_EQ(lost, 0);
    EXPECT_TRUE(box->hasFocus());
}

TEST_F(MyTextBoxATest, CarriesTheStudioLook)
{
    // The fixture sets nothing but the size, so the values checked here come from the box itself.
    EXPECT_EQ(box->maxLength(), 20);
    EXPECT_FALSE(box->hasFrame());
    EXPECT_EQ(box->palette().color(QPalette::Base), QColor(19, 19, 19));
    EXPECT_EQ(box->palette().color(QPalette::Text), QColor(Qt::white));
    EXPECT_EQ(box->font().family(), "Source Han Sans SC Normal");
    EXPECT_EQ(box->font().pointSizeF(), 9.0);
}
