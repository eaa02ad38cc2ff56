#include "ui/controls/label_layout.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QWidget>

QString BrokenToWidth(const QString& text, const QFont& font, int width)
{
    // Unicode's line breaking finds where a line may end: after a space, and between two
    // Chinese characters, which a Chinese sentence runs together without any.
    const QFontMetricsF metrics(font);
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    QStringList lines;
    QString line;
    qsizetype from = 0;
    for (qsizetype to = breaks.toNextBoundary(); to > 0; to = breaks.toNextBoundary()) {
        const QString piece = text.mid(from, to - from);
        from = to;
        // The space a line ends in goes with the break.
        const QString longer = line + piece;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer.trimmed()) > width) {
            lines << line.chopped(line.endsWith(QLatin1Char(' ')) ? 1 : 0);
            line = piece;
        } else
            line = longer;
    }
    lines << line;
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
