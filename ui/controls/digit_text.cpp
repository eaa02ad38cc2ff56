/*
 * Filters key presses and tidies the text of a digit box. IsAcceptedKey decides before a key
 * changes the text; NormaliseDigits works on the whole text afterwards, which also covers pasted
 * text that no key test saw. ParseInt16 sorts that text into three outcomes, each with its own
 * replacement.
 */
#include "ui/controls/digit_text.h"

#include <QRegularExpression>
#include <cstdint>

namespace {
bool IsSpace(QChar c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

enum class Parse { Number, OutOfRange, NotANumber };

// value is written only when the result is Number. " -12 " gives -12, "-32768" is accepted and
// "32768" is OutOfRange.
Parse ParseInt16(const QString& text, std::int16_t& value)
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
    if (begin == end)
        return Parse::NotANumber;
    // Summed in 64 bits with a ceiling, so a long run of digits cannot overflow.
    std::int64_t magnitude = 0;
    // The loop goes on after the ceiling is reached, so a stray character late in a long text
    // still makes it NotANumber. The ceiling, 1048576, lies well beyond the 16-bit range, so a
    // capped value is still OutOfRange.
    for (qsizetype i = begin; i < end; ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return Parse::NotANumber;
        magnitude = std::min<std::int64_t>(magnitude * 10 + (text[i].unicode() - u'0'), 1 << 20);
    }
    const std::int64_t signed_value = negative ? -magnitude : magnitude;
    if (signed_value < INT16_MIN || signed_value > INT16_MAX)
        return Parse::OutOfRange;
    value = static_cast<std::int16_t>(signed_value);
    return Parse::Number;
}
}  // namespace

bool IsAcceptedKey(int key, const QString& typed, bool shortcut)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return false;
    // Tested before the digit rule because Backspace and Delete can carry a control character as
    // their typed text, which that rule would refuse.
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete || shortcut || typed.isEmpty())
        return true;
    return typed.size() == 1 && typed[0] >= u'0' && typed[0] <= u'9';
}

QString NormaliseDigits(const QString& text)
{
    std::int16_t value = 0;
    switch (ParseInt16(text, value)) {
    case Parse::Number:
        // Printing the parsed value drops leading zeros and a plus sign: "+007" becomes "7".
        return QString::number(value);
    case Parse::OutOfRange:
        return QStringLiteral("0");
    case Parse::NotANumber:
        break;
    }
    // The minus goes too: "1-2" becomes "12", and a lone "-" becomes an empty text.
    static const QRegularExpression non_digits(QStringLiteral("[^0-9]"));
    return QString(text).remove(non_digits);
}
