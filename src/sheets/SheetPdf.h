#pragma once

#include "SheetLayout.h"

#include <QByteArray>
#include <QPageSize>

// The PDF document of all the sheets at true size, written in memory: one page per sheet of the
// sheet's size without margins, in vectors, with the contents as its title
// ("Dorvelle's Multiplying Rods - Multiplying set, 3 copies"), whose catalog asks viewers to
// print at actual size (PrintScaling None). The same document is saved and printed. Raises
// Exception when the document cannot be made whole.
QByteArray SheetsPdf(const TSheetLayout &layout);

// The document's title.
QString SheetsTitle(const TSheetLayout &layout);

// The paper of the sheets: a named paper by its id, any other by its size in millimetres.
QPageSize SheetsPaper(const TSheetSettings &settings);

// The PDF's resolution, in which the sheets' texts and marks are placed.
inline constexpr int SheetsPdfDotsPerInch = 600;
