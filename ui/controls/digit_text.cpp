/*
 * Filters key presses before they reach a digit box and tidies the text afterwards. Numbers are
 * handled as strings throughout, so no length can overflow.
 */
#include "ui/controls/digit_text.h"

#include <QRegularExpression>
#include <optional>

namespace {
bool IsSpace(QChar c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// The plain decimal form of a whole number of any size (surrounding white space and one
// leading sign allowed), or nothing for any other text.
std::optional<QString> PlainNumber(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsSpace(text[begin]))
        ++begin;
    while (end > begin && IsSpace(text[end - 1]))
        --end;
    bool negative = false;
    if (begin < end && (text[begin] == u'-' || text[begin] == u'+')) {
        negative = text[begin] == u'-';
        ++begin;
    }
    // Nothing but white space, or a sign alone, is not a number.
    if (begin == end)
        return std::nullopt;
    for (qsizetype i = begin; i < end; ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return std::nullopt;
    }
    // Stops at the last digit, so "000" becomes "0" and " -007 " ends as "-7".
    while (begin + 1 < end && text[begin] == u'0')
        ++begin;
    const QString digits = text.mid(begin, end - begin);
    // Zero loses its sign: "-0" gives "0".
    return negative && digits != u"0" ? u'-' + digits : digits;
}
}  // namespace

bool IsAcceptedKey(int key, const QString& typed, bool shortcut)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return false;
    // Backspace and Delete are named because they can arrive with a control character as their
    // typed text, which the digit test would refuse.
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete || shortcut || typed.isEmpty())
        return true;
    return typed.size() == 1 && typed[0] >= u'0' && typed[0] <= u'9';
}

QString NormaliseDigits(const QString& text)
{
    if (const std::optional<QString> number = PlainNumber(text))
        return *number;
    // Reached only when the text is no whole number: "1a-2" becomes "12", and "-" becomes empty.
    static const QRegularExpression non_digits(QStringLiteral("[^0-9]"));
    return QString(text).remove(non_digits);
}
