#pragma once

#include "SheetSvg.h"
#include "SheetSvgNames.h"
#include "sheets/SheetLayout.h"
#include "sheets/SheetPdf.h"

#include <QString>
#include <QStringList>

// The files of a set to cut out. Every file is written to a temporary file first and renamed
// into place only when all of them are done (FileSet.h): a failure raises EExportError and
// leaves every target as it was.

// A PDF of all the sheets at true size (SheetsPdf).
void WriteSheetsPdf(const QString &fileName, const TSheetLayout &layout);

// SVG files for laser cutters, one per sheet (SheetSvg). Returns the files written
// (SheetSvgFileNames). The names FILE-K.svg are the program's own: none of them follows a link.
// The sheets of the same names that the program wrote before and that the new ones do not
// replace (FindEarlierSheets) are removed once the new ones are in place; other files of those
// names are left alone, and named in `leftAlone`.
QStringList WriteSheetsSvg(const QString &fileName, const TSheetLayout &layout,
                           QStringList *leftAlone = nullptr);
