#pragma once
// Where the setup sheet goes: a PDF file, or a printer the print dialog chose.
#include <QPageSize>
#include <QString>

class QPrinter;
struct SheetFacts;

// The paper the user's locale prints on: Letter where it measures in US units, A4
// elsewhere.
QPageSize SheetPageSize();

// Writes the sheet of `facts` to `path` as a one-page PDF of `size`, whole or not at all:
// the file is written beside its place and renamed onto it once complete, so a failed
// write leaves no part of it and an older file there untouched. False when it cannot be
// written.
bool SaveSheetPdf(const QString& path, const SheetFacts& facts, const QPageSize& size);

// Prints the sheet on one page of `printer`; false when the printer could not start.
bool PrintSheet(QPrinter& printer, const SheetFacts& facts);
