#pragma once
// The setup sheet: one printed page for the driver and the tuner with everything a setup
// holds that they look up at the track. The hub picture carries each control's key
// number; beside it the tables of the buttons' keys and LED colours per mode, the rotary
// positions' keys, the extra LEDs and the RPM light map with its thresholds and flash
// setting, under the setup's name, its owner and its date. Drawn with a painter alone, so
// the same drawing goes to a PDF, a printer or an image.
#include <QDateTime>
#include <QRectF>
#include <QString>
#include <QTransform>

#include "core/image/flash.h"

class QPainter;

struct SheetFacts {
    SVantor_Flash setup{};
    QString name;
    QString owner;
    QDateTime date;
};

// The sheet of `setup` as the studio shows it now: its owner's name as the hub stores it
// names it too, dated `now`.
SheetFacts ShownSheet(const SVantor_Flash& setup, const QDateTime& now);

// The sheet's own units: a page of this width, whose content fits a height of
// kSheetHeight; both A4 and Letter take it whole.
inline constexpr double kSheetWidth = 1000;
inline constexpr double kSheetHeight = 1290;

// Where the sheet's units fall on `page`: scaled to fit it whole, centred across it.
QTransform SheetToPage(const QRectF& page);

// The hub picture's place on the sheet, in the sheet's units: each control's key number
// sits on it where the picture shows the control.
QRectF HubOnSheet();

// Draws the sheet of `facts` onto `page` of the painter's device.
void PaintSetupSheet(QPainter& painter, const QRectF& page, const SheetFacts& facts);
