#pragma once
// The digits 0-9 of a font, looked up once: a label that shows a live number (the engine
// speed, a hundred times a second) is measured and drawn from them rather than laying
// its text out anew for every value.
#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QSizeF>
#include <QString>
#include <array>
#include <optional>

class DigitGlyphs {
public:
    // None for a face without digits of its own, whose digits the toolkit takes from
    // a fallback face.
    static std::optional<DigitGlyphs> Of(const QFont& font);
    // Whether `text` is a number these can show: one or more of the digits 0-9 alone.
    static bool PlainNumber(const QString& text);

    // What the toolkit would measure for `number`, a PlainNumber.
    QSizeF Size(const QString& number) const;
    // `number`, a PlainNumber, set from the top-left corner.
    QGlyphRun Run(const QString& number) const;

private:
    QRawFont font_;
    std::array<quint32, 10> index_{};
    std::array<qreal, 10> advance_{};
    // How far the ink of each digit reaches past its advance (the toolkit widens a line
    // by that much for its last glyph, so nothing of it is cut off).
    std::array<qreal, 10> overhang_{};
    qreal ascent_ = 0;
    qreal height_ = 0;
};
