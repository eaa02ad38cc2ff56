/*
 * Lays out and paints one page from a SheetFacts. PaintSetupSheet sets a single transform from
 * sheet units to the page, then runs one painter per section; these place everything by the fixed
 * coordinates below and never look at the device. They share small helpers for text, swatches,
 * badges and table heads, which change the painter's font, pen and brush without putting them
 * back, so each drawing step sets what it needs, and the outer save and restore protect the
 * caller. Nothing flows or breaks: a table that gains rows grows down into the section under it.
 */
#include "ui/setup/setup_sheet.h"

#include "core/image/counts.h"
#include "core/image/element.h"
#include "core/image/key_code.h"
#include "core/image/limits.h"
#include "core/screens/hub_elements.h"
#include "core/screens/key_senders.h"
#include "ui/colour/drawing.h"
#include "ui/controls/fonts.h"
#include "ui/controls/picture.h"
#include "ui/screens/element_names.h"
#include "ui/screens/owner_name.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>
#include <QTransform>
#include <algorithm>
#include <cstddef>

namespace {
const QColor kInk(28, 28, 28);
const QColor kGrey(112, 112, 112);
const QColor kRule(200, 200, 200);
const QColor kRowShade(244, 244, 244);
// The studio's amber marks the sheet's headings, as it marks the studio's selections.
const QColor kAmber(255, 187, 40);

constexpr double kLeft = 40;
// The right margin mirrors the left: 1000 - 40 = 960, so 920 units lie between them.
constexpr double kRight = kSheetWidth - 40;
// The hub picture, across most of the page's width.
constexpr double kHubScale = 700.0 / kHubPictureWidth;
// Centres the 700 units of the picture: (1000 - 700) / 2 puts its left edge at 150 and its right
// edge at 850. The 700 here and in kHubScale must change together.
constexpr QPointF kHubAt((kSheetWidth - 700) / 2, 128);
constexpr double kBadgeRadius = 15;
constexpr double kLedBadgeRadius = 7;

// The first button row starts at 515 + 32 + 24 + 2 = 573. Ten rows of 26 end at 833, while an
// eleventh would end at 859, past kLowerTop.
constexpr double kButtonsTop = 515;
constexpr double kLowerTop = 855;
constexpr double kRowHeight = 26;
constexpr double kNarrowRow = 24;
// The columns of the buttons' table: the control, its key, then one a LED mode.
constexpr double kKeyColumn = 270;
constexpr double kModeColumn = 350;
// From 350 to the right margin at 960 there are 610 units, room for four mode columns of 152 and
// no fifth.
constexpr double kModeWidth = 152;
// The rotary positions' table on the left of the lower band, the RPM map on its right.
constexpr double kRotaryRight = 440;
constexpr double kMapLeft = 480;
constexpr double kMapCells = 620;
// A light's left edge is 620 + 6 + 38 for each column before it, and it is 18 wide. A ninth light
// ends at 948, and a tenth would cross the right margin at 960.
constexpr double kMapPitch = 38;
constexpr double kLensRadius = 9;
// Shown where a control sends no key.
const QString kNoKeyMark = QStringLiteral("\u2013");

QFont Font(StudioFace face, int pixels)
{
    // In the sheet's units, so the text scales with the page whatever the device's
    // resolution.
    QFont font = StudioFont(face, 10);
    // This replaces the size given to StudioFont above. Under the page transform one pixel here is
    // one sheet unit.
    font.setPixelSize(pixels);
    return font;
}

// Sets font and pen on every call and leaves them set, so a shape drawn afterwards has to choose
// its own pen first.
void Text(QPainter& painter, const QRectF& box, int flags, const QString& text, const QFont& font,
          const QColor& colour = kInk)
{
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, flags, text);
}

// A section's title with the amber bar before it.
void Heading(QPainter& painter, QPointF at, const QString& text)
{
    // The bar is 20 high in a line of 28, so 4 units above and below centre it on the title.
    painter.fillRect(QRectF(at.x(), at.y() + 4, 5, 20), kAmber);
    Text(painter, QRectF(at.x() + 14, at.y(), 440, 28), Qt::AlignLeft | Qt::AlignVCenter, text,
         Font(StudioFace::Medium, 20));
}

// The short form for the badges on the picture; the tables use KeyText. Both test KeyPositionOf
// first, so a code without a key position shows the dash and is not passed on to be numbered or
// named.
QString KeyNumberText(std::uint8_t code)
{
    return KeyPositionOf(code) ? QString::number(KeyNumber(code)) : kNoKeyMark;
}

QString KeyText(std::uint8_t code)
{
    return KeyPositionOf(code) ? KeyName(code) : kNoKeyMark;
}

// "120° 100 100": hue in degrees, saturation and value in percent, as the hub keeps them.
QString HsvText(const SLedData& led)
{
    return QStringLiteral("%1\u00b0 %2 %3").arg(led.hue).arg(led.sat).arg(led.val);
}

// A colour as a swatch with its numbers after it.
void Colour(QPainter& painter, QPointF at, const SLedData& led)
{
    // The swatch is 16 high in a row of 26, hence the 5 above it. Swatch, gap and text take 32 +
    // 110 = 142 units, which has to stay below kModeWidth and below the room left in the extra
    // LEDs' columns.
    painter.setPen(QPen(kGrey, 1));
    painter.setBrush(ScreenColour(led));
    painter.drawRoundedRect(QRectF(at.x(), at.y() + 5, 26, 16), 3, 3);
    Text(painter, QRectF(at.x() + 32, at.y(), 110, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter, HsvText(led),
         Font(StudioFace::Normal, 13));
}

void Badge(QPainter& painter, QPointF centre, double radius, const QString& text, int pixels)
{
    painter.setPen(QPen(kInk, 2));
    // The white fill hides the picture under the number, so a badge has to be drawn after the
    // picture.
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, radius, radius);
    Text(painter, QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter, text,
         Font(StudioFace::Medium, pixels));
}

QPointF Centre(const ElementBox& box)
{
    // Dividing by 2.0 keeps the half of an odd side: a box 15 wide at 10 has its centre at 17.5.
    return {box.x + box.width / 2.0, box.y + box.height / 2.0};
}

// A point of the hub picture on the sheet.
QPointF OnSheet(QPointF in_picture)
{
    // Scale first, then shift: the picture's right edge, at kHubPictureWidth, becomes 700 and
    // lands at 850 on the sheet. Element boxes are in picture units and must pass through here
    // before they are drawn.
    return kHubAt + in_picture * kHubScale;
}

void PaintTitle(QPainter& painter, const SheetFacts& facts)
{
    Text(painter, QRectF(kLeft, 36, 500, 24), Qt::AlignLeft | Qt::AlignVCenter,
         QCoreApplication::translate("SetupSheet", "Setup sheet"), Font(StudioFace::Medium, 15), kGrey);
    // A name of the hub's 49 bytes is wider than its place: it ends in an ellipsis
    // rather than run into the owner and date beside it.
    const QFont name_font = Font(StudioFace::Medium, 32);
    // The name ends at 580 and the owner's box starts at 960 - 360 = 600, so 20 units stay free
    // between them. Each text is measured with the font it is drawn in; a different one would
    // shorten it at the wrong place.
    const QRectF name(kLeft, 60, 540, 44);
    Text(painter, name, Qt::AlignLeft | Qt::AlignVCenter,
         QFontMetricsF(name_font).elidedText(facts.name, Qt::ElideRight, name.width()), name_font);
    const QFont font = Font(StudioFace::Normal, 16);
    const QRectF right(kRight - 360, 60, 360, 22);
    Text(painter, right, Qt::AlignRight | Qt::AlignVCenter,
         QFontMetricsF(font).elidedText(QCoreApplication::translate("SetupSheet", "Owner: %1").arg(facts.owner),
                                        Qt::ElideRight, right.width()),
         font);
    Text(painter, right.translated(0, 24), Qt::AlignRight | Qt::AlignVCenter,
         QCoreApplication::translate("SetupSheet", "Date: %1")
             .arg(facts.date.toString(QStringLiteral("yyyy-MM-dd HH:mm"))),
         font);
    painter.fillRect(QRectF(kLeft, 114, kRight - kLeft, 2), kInk);
}

void PaintHub(QPainter& painter, const SheetFacts& facts)
{
    const QPixmap hub = LoadPicture(QStringLiteral("vantor.png"));
    // The whole pixmap is stretched into the picture's place, so badges line up by
    // kHubPictureWidth and kHubPictureHeight and not by the file's own pixel size.
    painter.drawPixmap(HubOnSheet(), hub, QRectF(hub.rect()));
    const S_Haltech& haltech = facts.setup.haltech;
    for (int button = 0; button < kButtons; ++button) {
        // A button with no box on the picture gets no badge here, but PaintButtons still lists it.
        const std::optional<ElementBox> box = HubElementBox(kFirstButton + button);
        if (box)
            Badge(painter, OnSheet(Centre(*box)), kBadgeRadius, KeyNumberText(haltech.button[button].key), 17);
    }
    // The extra LEDs' numbers, as their table names them. They sit in pairs, one above
    // and beside the other, by the small buttons: the upper one's number goes on its
    // outer side, the lower one's below it.
    for (int led = 0; led < kExtraLeds; ++led) {
        const ElementBox& box = kExtraLedBoxes[static_cast<std::size_t>(led)];
        // Indexes count from 0 and the printed numbers from 1: the upper LEDs are numbers 2 and 3,
        // with 2 marked on its left and 3 on its right.
        const bool upper = led == 1 || led == 2;
        // The badge radius is in sheet units but the point is still in picture units, so it is
        // divided by the scale; the 1 adds a little air. At a scale of 0.5 the gap would be 7 /
        // 0.5 + 1 = 15 picture units, or 7.5 on the sheet.
        const double gap = kLedBadgeRadius / kHubScale + 1;
        const QPointF at = !upper ? QPointF(box.x + box.width / 2.0, box.y + box.height + gap)
            : led == 1            ? QPointF(box.x - gap, box.y + box.height / 2.0)
                                  : QPointF(box.x + box.width + gap, box.y + box.height / 2.0);
        Badge(painter, OnSheet(at), kLedBadgeRadius, QString::number(led + 1), 10);
    }
    for (int which = 0; which < kRotarySwitches; ++which) {
        const ElementBox& box = kRotarySwitchBoxes[static_cast<std::size_t>(which)];
        Badge(painter, OnSheet(Centre(box)), kBadgeRadius,
              which == 0 ? QCoreApplication::translate("SetupSheet", "L")
                         : QCoreApplication::translate("SetupSheet", "R"),
              15);
    }
}

// One title of a table head. The box is given with its top at 0, and PaintTableHead moves it down
// to the table's line.
struct Column {
    QRectF box;
    QString text;
    Qt::Alignment align = Qt::AlignLeft;
};

// A table's column titles on the line at `y`, with a rule under them.
void PaintTableHead(QPainter& painter, double y, const std::vector<Column>& columns)
{
    // The list must not be empty and must run from left to right, because the rule below takes its
    // ends from the first and last column.
    for (const Column& column : columns)
        Text(painter, column.box.translated(0, y), static_cast<int>(column.align | Qt::AlignVCenter), column.text,
             Font(StudioFace::Medium, 14), kGrey);
    // Callers indent their first column by 8, so stepping back 8 starts the rule at the table's
    // edge: 48 - 8 = 40 for the buttons.
    const double left = columns.front().box.left() - 8;
    painter.fillRect(QRectF(left, y + kNarrowRow, columns.back().box.right() - left, 1), kRule);
}

void PaintButtons(QPainter& painter, const SheetFacts& facts)
{
    Heading(painter, {kLeft, kButtonsTop}, QCoreApplication::translate("SetupSheet", "Buttons"));
    const double head = kButtonsTop + 32;
    std::vector<Column> columns{
        {QRectF(kLeft + 8, 0, kKeyColumn - kLeft - 8, kNarrowRow),
         QCoreApplication::translate("SetupSheet", "Control")},
        {QRectF(kKeyColumn, 0, kModeColumn - kKeyColumn, kNarrowRow),
         QCoreApplication::translate("SetupSheet", "Key")},
    };
    for (int mode = 0; mode < kLedModes; ++mode)
        columns.push_back(
            {QRectF(kModeColumn + mode * kModeWidth, 0, kModeWidth - 2, kNarrowRow), LedModeName(mode)});
    PaintTableHead(painter, head, columns);
    const QFont font = Font(StudioFace::Normal, 15);
    for (int button = 0; button < kButtons; ++button) {
        // The 2 leaves room for the rule, which lies kNarrowRow below the head's top and is 1
        // high.
        const double y = head + kNarrowRow + 2 + button * kRowHeight;
        // The shade goes down before the row's text and swatches, which it would otherwise cover.
        if (button % 2 == 1)
            painter.fillRect(QRectF(kLeft, y, kRight - kLeft, kRowHeight), kRowShade);
        const SHButtonData& data = facts.setup.haltech.button[button];
        Text(painter, QRectF(kLeft + 8, y, kKeyColumn - kLeft, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter,
             ElementName(kFirstButton + button), font);
        Text(painter, QRectF(kKeyColumn, y, kModeColumn - kKeyColumn, kRowHeight),
             Qt::AlignLeft | Qt::AlignVCenter, KeyText(data.key), Font(StudioFace::Medium, 15));
        // The side keys send a key and carry no light.
        if (button >= kLedButtons)
            continue;
        for (int mode = 0; mode < kLedModes; ++mode)
            Colour(painter, {kModeColumn + mode * kModeWidth, y}, data.led[mode]);
    }
}

void PaintRotary(QPainter& painter, const SheetFacts& facts)
{
    Heading(painter, {kLeft, kLowerTop}, QCoreApplication::translate("SetupSheet", "Rotary switch positions"));
    const double head = kLowerTop + 32;
    // The 110 is the position column; the switches share the rest. Two switches get (440 - 40 -
    // 110) / 2 = 145 units each.
    const double width = (kRotaryRight - kLeft - 110) / kRotarySwitches;
    PaintTableHead(painter, head,
                   {{QRectF(kLeft + 8, 0, 100, kNarrowRow), QCoreApplication::translate("SetupSheet", "Position")},
                    {QRectF(kLeft + 110, 0, width - 2, kNarrowRow), ElementName(kLeftRotarySwitch)},
                    {QRectF(kLeft + 110 + width, 0, width - 2, kNarrowRow), ElementName(kRightRotarySwitch)}});
    const QFont font = Font(StudioFace::Normal, 15);
    for (int position = 0; position < kRotaryPositions; ++position) {
        const double y = head + kNarrowRow + 2 + position * kNarrowRow;
        if (position % 2 == 1)
            painter.fillRect(QRectF(kLeft, y, kRotaryRight - kLeft, kNarrowRow), kRowShade);
        Text(painter, QRectF(kLeft + 8, y, 110, kNarrowRow), Qt::AlignLeft | Qt::AlignVCenter,
             QString::number(position + 1), font);
        for (int which = 0; which < kRotarySwitches; ++which) {
            // The codes lie switch by switch, all positions of the left one first, so the right
            // switch's first position is at index kRotaryPositions.
            const std::uint8_t code = facts.setup.haltech.key_extra[which * kRotaryPositions + position];
            Text(painter, QRectF(kLeft + 110 + which * width, y, width, kNarrowRow),
                 Qt::AlignLeft | Qt::AlignVCenter, KeyText(code), font);
        }
    }
}

void PaintExtraLeds(QPainter& painter, const SheetFacts& facts)
{
    // The rotary rows start at 855 + 32 + 26 = 913. Eight rows of 24 end at 1105, just above this
    // heading at 1120; a ninth would run into it.
    const double top = kLowerTop + 265;
    Heading(painter, {kLeft, top}, QCoreApplication::translate("SetupSheet", "Extra LEDs"));
    const double width = (kRotaryRight - kLeft) / 2;
    for (int led = 0; led < kExtraLeds; ++led) {
        // Two LEDs to a row, filled across and then down: index 3 has remainder 1 and quotient 1,
        // so number 4 stands in the right column of the second row.
        const QPointF at(kLeft + 8 + (led % 2) * width, top + 34 + (led / 2) * kRowHeight);
        Text(painter, QRectF(at, QSizeF(58, kRowHeight)), Qt::AlignLeft | Qt::AlignVCenter,
             QString::number(led + 1), Font(StudioFace::Medium, 15));
        // The swatch starts 24 units in, inside the number's box of 58, so there is room only for
        // a short number before it.
        Colour(painter, at + QPointF(24, 0), facts.setup.haltech.extra_led[led]);
    }
}

void PaintRpmMap(QPainter& painter, const SheetFacts& facts)
{
    Heading(painter, {kMapLeft, kLowerTop}, QCoreApplication::translate("SetupSheet", "RPM light map"));
    const double head = kLowerTop + 32;
    // The thresholds end well before the lights, each light's number centred over it.
    std::vector<Column> columns{{QRectF(kMapLeft + 8, 0, kMapCells - kMapLeft - 22, kNarrowRow),
                                 QCoreApplication::translate("SetupSheet", "Threshold (rpm)"), Qt::AlignRight}};
    for (int column = 0; column < kRpmColumns; ++column)
        columns.push_back({QRectF(kMapCells + column * kMapPitch + 6, 0, 2 * kLensRadius, kNarrowRow),
                           QString::number(column + 1), Qt::AlignHCenter});
    PaintTableHead(painter, head, columns);
    for (int row = 0; row < kRpmRows; ++row) {
        const double y = head + kNarrowRow + 2 + row * kNarrowRow;
        if (row % 2 == 1)
            painter.fillRect(QRectF(kMapLeft, y, kRight - kMapLeft, kNarrowRow), kRowShade);
        Text(painter, QRectF(kMapLeft + 8, y, kMapCells - kMapLeft - 22, kNarrowRow),
             Qt::AlignRight | Qt::AlignVCenter, QString::number(facts.setup.rpm_interval[row]),
             Font(StudioFace::Medium, 15));
        for (int column = 0; column < kRpmColumns; ++column) {
            // The map is stored row by row, kRpmColumns lights for each threshold, so the row's
            // index also picks its entry in rpm_interval.
            const SLedData& led = facts.setup.rpm_map[row * kRpmColumns + column];
            // The 6 and the radius repeat the head's column boxes, which keeps each number over
            // its light: the first box runs from 626 to 644 and the first centre is at 635.
            const QPointF centre(kMapCells + column * kMapPitch + 6 + kLensRadius, y + kNarrowRow / 2);
            // An LED that stays dark is an empty ring: black ink would read as lit.
            painter.setPen(QPen(kGrey, 1));
            painter.setBrush(led.val == 0 ? QBrush(Qt::white) : QBrush(ScreenColour(led)));
            painter.drawEllipse(centre, kLensRadius, kLensRadius);
        }
    }
    // Zero means off and is worded so; any other value is printed as a level out of kFlashMax.
    const int flash = facts.setup.rpm_interval_extra;
    const QString shown = flash == 0
        ? QCoreApplication::translate("SetupSheet", "Shift warning flash: off")
        : QCoreApplication::translate("SetupSheet", "Shift warning flash: level %1 of %2")
              .arg(flash)
              .arg(kFlashMax);
    Text(painter,
         QRectF(kMapLeft + 8, head + kNarrowRow + 8 + kRpmRows * kNarrowRow, kRight - kMapLeft, kRowHeight),
         Qt::AlignLeft | Qt::AlignVCenter, shown, Font(StudioFace::Medium, 15));
}

void PaintFooter(QPainter& painter)
{
    // The line sits at 1250 and its text ends at 1278, inside the sheet's 1290. Both texts share
    // one box, one from each side, so a longer translation of the left one can reach the right
    // one.
    const double y = kSheetHeight - 40;
    painter.fillRect(QRectF(kLeft, y, kRight - kLeft, 1), kRule);
    const QFont font = Font(StudioFace::Normal, 13);
    Text(painter, QRectF(kLeft, y + 6, kRight - kLeft, 22), Qt::AlignLeft | Qt::AlignVCenter,
         QCoreApplication::translate("SetupSheet",
                                     "%1: no key.  Colours: hue in degrees, saturation and brightness in percent.")
             .arg(kNoKeyMark),
         font, kGrey);
    Text(painter, QRectF(kLeft, y + 6, kRight - kLeft, 22), Qt::AlignRight | Qt::AlignVCenter,
         QStringLiteral("Vantor Studio"), font, kGrey);
}
}  // namespace

SheetFacts ShownSheet(const SVantor_Flash& setup, const QDateTime& now)
{
    // sizeof gives the length of the whole field only while user_name is an array; for a pointer
    // it would give the pointer's size.
    const QString owner = OwnerName(setup.factory.user_name, sizeof setup.factory.user_name);
    // The setup is copied into the facts, so later changes to the caller's image do not reach this
    // sheet.
    return {.setup = setup, .name = owner, .owner = owner, .date = now};
}

QRectF HubOnSheet()
{
    // Width and height use the same factor, so the picture keeps its proportions.
    return {kHubAt, QSizeF(kHubPictureWidth, kHubPictureHeight) * kHubScale};
}

QTransform SheetToPage(const QRectF& page)
{
    // The smaller ratio wins, so neither side overflows. On a page of 842 by 595 the ratios are
    // 0.842 and about 0.461; the sheet becomes about 461 wide and starts about 190 in from the
    // left.
    const double scale = std::min(page.width() / kSheetWidth, page.height() / kSheetHeight);
    QTransform transform;
    // The shift is set before the scale, so it counts in page units; the other way round it would
    // be scaled too. Spare height stays at the bottom, since only the width is centred.
    transform.translate(page.x() + (page.width() - kSheetWidth * scale) / 2, page.y());
    transform.scale(scale, scale);
    return transform;
}

void PaintSetupSheet(QPainter& painter, const QRectF& page, const SheetFacts& facts)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The true combines this with the transform the painter already has, so a caller's own offset
    // or scaling still applies.
    painter.setTransform(SheetToPage(page), true);
    PaintTitle(painter, facts);
    PaintHub(painter, facts);
    PaintButtons(painter, facts);
    PaintRotary(painter, facts);
    PaintExtraLeds(painter, facts);
    PaintRpmMap(painter, facts);
    PaintFooter(painter);
    painter.restore();
}
