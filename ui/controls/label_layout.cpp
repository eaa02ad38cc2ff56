/*
 * Picks which of two texts a label shows and places controls within their parents. The placing
 * functions work once from the current widths, so they must be called again after a text or size
 * changes.
 */
#include "ui/controls/label_layout.h"

#include "ui/controls/language.h"
#include "ui/controls/my_label.h"

#include <QFontMetricsF>
#include <QStringList>

QString ShownText(const QString& chinese, const QString& english)
{
    if (ShownLanguage() == Language::kChinese)
        return chinese.isEmpty() ? english : chinese;
    return english.isEmpty() ? chinese : english;
}

// The label receives only the chosen text, so a change of language needs another call.
void SetTexts(MyLabel* label, const QString& chinese, const QString& english)
{
    label->setText(ShownText(chinese, english));
}

QString BrokenToWidth(const QString& text, const QFont& font, int width)
{
    const QFontMetricsF metrics(font);
    QStringList lines;
    for (const QString& word : text.split(QLatin1Char(' '))) {
        // Fills lines greedily: with words 30 wide, spaces 5 and width 70, two words take 65 and
        // the third starts a new line. A single word wider than the limit stays whole on its own
        // line.
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.last() + QLatin1Char(' ') + word) <= width)
            lines.last() += QLatin1Char(' ') + word;
        else
            lines << word;
    }
    return lines.join(QLatin1Char('\n'));
}

void CentreHorizontally(QWidget* control)
{
    control->move(control->parentWidget()->width() / 2 - control->width() / 2, control->y());
}

void AlignRight(QWidget* control, int margin)
{
    control->move(control->parentWidget()->width() - margin - control->width(), control->y());
}
