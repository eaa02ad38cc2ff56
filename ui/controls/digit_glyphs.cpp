/*
 * Measures and lays out numbers from per-digit values gathered once from a font. Of fills the
 * tables or reports that the font cannot serve, Size adds up advances, and Run places glyphs for a
 * painter. Callers check a text with PlainNumber first, because the other two index the tables by
 * character without testing it.
 */
#include "ui/controls/digit_glyphs.h"

#include <QFontMetricsF>
#include <QList>
#include <QPointF>
#include <algorithm>

namespace {
int Digit(QChar c)
{
    return c.unicode() - u'0';
}
}  // namespace

std::optional<DigitGlyphs> DigitGlyphs::Of(const QFont& font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    const QList<quint32> index = raw.glyphIndexesForString(QStringLiteral("0123456789"));
    const QList<QPointF> advance = raw.advancesForGlyphIndexes(index);
    // Glyph index 0 stands for a missing character, and an unusable raw font yields short lists;
    // both are turned away before the loop below indexes ten entries.
    if (index.size() != 10 || advance.size() != 10 || index.contains(0u))
        return std::nullopt;
    const QFontMetricsF metrics(font);
    DigitGlyphs glyphs;
    glyphs.font_ = raw;
    glyphs.ascent_ = metrics.ascent();
    glyphs.height_ = metrics.height();
    for (int digit = 0; digit < 10; ++digit) {
        glyphs.index_[digit] = index[digit];
        glyphs.advance_[digit] = advance[digit].x();
        // A negative right bearing means ink beyond the advance: -0.5 is stored as 0.5, while 0.8
        // is stored as 0.
        glyphs.overhang_[digit] = std::max(0.0, -metrics.rightBearing(QChar(u'0' + digit)));
    }
    return glyphs;
}

bool DigitGlyphs::PlainNumber(const QString& text)
{
    return !text.isEmpty() &&
        std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QSizeF DigitGlyphs::Size(const QString& number) const
{
    qreal width = 0;
    for (const QChar c : number)
        width += advance_[Digit(c)];
    // With advances of 8 and a last overhang of 0.5, "120" measures 24.5 wide. back() needs a text
    // that is not empty.
    width += overhang_[Digit(number.back())];
    return {width, height_};
}

QGlyphRun DigitGlyphs::Run(const QString& number) const
{
    QList<quint32> index;
    QList<QPointF> at;
    qreal x = 0;
    for (const QChar c : number) {
        index.append(index_[Digit(c)]);
        // Glyph positions lie on the baseline, so the ascent puts the top of the line at y = 0.
        at.append(QPointF(x, ascent_));
        x += advance_[Digit(c)];
    }
    QGlyphRun run;
    run.setRawFont(font_);
    run.setGlyphIndexes(index);
    run.setPositions(at);
    return run;
}
