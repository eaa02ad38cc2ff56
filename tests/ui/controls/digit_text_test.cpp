/*
 * Checks the two rules of a digit box through tables of cases: NormaliseDigits rewrites a whole
 * text, and IsAcceptedKey decides on a single key press. They differ on the minus sign: the key is
 * refused, yet a text such as -5 keeps it.
 */
#include "ui/controls/digit_text.h"

#include <gtest/gtest.h>

TEST(NormaliseDigits, RewritesTheTextOfADigitBox)
{
    struct Case {
        const char* name;
        QString input;
        QString want;
    };
    // The wanted texts fit two rules: a whole number, once trimmed, keeps its minus but loses a
    // plus and leading zeros; anything else is cut down to its digits, so 1 2 gives 12 and --5
    // gives 5. The 30-digit row rules out a detour through an integer type.
    const Case cases[] = {
        {"leading zeros dropped", "007", "7"},
        {"plain number kept", "1234", "1234"},
        {"zero", "0", "0"},
        {"above the signed 16-bit range, as a hub threshold can be", "40000", "40000"},
        {"above the unsigned 16-bit range, kept for its owner to judge", "99999", "99999"},
        {"a run of digits too long for any integer", "000123456789012345678901234567890",
         "123456789012345678901234567890"},
        {"negative number parses", "-5", "-5"},
        {"a large negative number", "-32769", "-32769"},
        {"minus zero", "-0", "0"},
        {"plus sign dropped", "+12", "12"},
        {"surrounding spaces", " 12 ", "12"},
        {"tabs and line breaks around", "\t12\r\n", "12"},
        {"digits then letters keep the digits", "12ab", "12"},
        {"letters only", "abc", ""},
        {"sign without digits", "-", ""},
        {"inner space is not a number", "1 2", "12"},
        {"two signs", "--5", "5"},
        {"empty stays empty", "", ""},
        {"spaces only", "   ", ""},
        {"full-width digits are not digits", QString::fromUtf8("１２"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NormaliseDigits(c.input).toStdString(), c.want.toStdString());
    }
}

TEST(IsAcceptedKey, LetsOnlyDigitsBackspaceAndNonTypingKeysThrough)
{
    struct Case {
        const char* name;
        int key;
        QString typed;
        bool shortcut;
        bool want;
    };
    // Keys that type nothing pass, and so does the paste chord, although the control character it
    // types is no digit. Enter is refused with and without the shortcut flag, so its check must
    // not give way to the one for chords.
    const Case cases[] = {
        {"digit", Qt::Key_7, "7", false, true},
        {"keypad digit", Qt::Key_0, "0", false, true},
        {"backspace", Qt::Key_Backspace, "\b", false, true},
        {"arrow types nothing", Qt::Key_Left, "", false, true},
        {"delete", Qt::Key_Delete, "\x7f", false, true},
        {"paste chord", Qt::Key_V, "\x16", true, true},
        {"letter", Qt::Key_A, "a", false, false},
        {"minus", Qt::Key_Minus, "-", false, false},
        {"space", Qt::Key_Space, " ", false, false},
        {"enter", Qt::Key_Return, "\r", false, false},
        {"keypad enter", Qt::Key_Enter, "\r", false, false},
        {"enter even with a modifier", Qt::Key_Return, "\r", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsAcceptedKey(c.key, c.typed, c.shortcut), c.want);
    }
}
