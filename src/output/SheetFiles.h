#pragma once

#include "canvas/Types.h"
#include "sheets/SheetLayout.h"
#include "sheets/SheetPdf.h"

#include <QString>
#include <QStringList>

// The files of a set to cut out. Every file is written to a temporary file first and renamed
// into place only when all of them are done: a failure raises EExportError and leaves every
// target as it was.

// A PDF of all the sheets at true size (SheetsPdf).
void WriteSheetsPdf(const QString &fileName, const TSheetLayout &layout);

// The names of the SVG files for a layout: FILE.svg for one sheet, FILE-1.svg, FILE-2.svg, ...
// for several.
QStringList SheetSvgFileNames(const QString &fileName, int sheets);

// SVG files for laser cutters, one per sheet: width and height in millimetres, a group
// id="engrave" with everything drawn in black and every text as outlines, and a group id="cut"
// with one closed unfilled outline per strip, grown by half the kerf, a hairline of 0.01 mm in
// the cut colour. Returns the files written.
QStringList WriteSheetsSvg(const QString &fileName, const TSheetLayout &layout);
// One sheet's SVG document.
QByteArray SheetSvg(const TSheetLayout &layout, int sheet);
