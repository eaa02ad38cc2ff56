#include "ui/setup/sheet_output.h"

#include "ui/setup/setup_sheet.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

namespace {
// Enough for the hub picture and the finest line to print sharp.
constexpr int kPdfDotsPerInch = 600;
// Inside what every office printer reaches.
constexpr double kMarginMillimetres = 12;

// Paints the sheet onto the whole paintable area of `device`.
bool Paint(QPagedPaintDevice& device, const SheetFacts& facts)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    PaintSetupSheet(painter, QRectF(0, 0, device.width(), device.height()), facts);
    return painter.end();
}
}  // namespace

QPageSize SheetPageSize()
{
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                : QPageSize::A4);
}

bool SaveSheetPdf(const QString& path, const SheetFacts& facts, const QPageSize& size)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    {
        // The writer finishes the file as it goes out of scope, before the commit.
        QPdfWriter writer(&file);
        writer.setResolution(kPdfDotsPerInch);
        writer.setPageLayout(
            QPageLayout(size, QPageLayout::Portrait,
                        QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
                        QPageLayout::Millimeter));
        writer.setTitle(QCoreApplication::translate("SetupSheet", "Setup sheet"));
        writer.setCreator(QStringLiteral("Vantor Studio"));
        if (!Paint(writer, facts)) {
            file.cancelWriting();
            return false;
        }
    }
    return file.commit();
}

bool PrintSheet(QPrinter& printer, const SheetFacts& facts)
{
    printer.setDocName(QCoreApplication::translate("SetupSheet", "Setup sheet"));
    return Paint(printer, facts);
}
