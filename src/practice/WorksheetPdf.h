#pragma once

#include "WorksheetLayout.h"

#include <QByteArray>

// A document of the worksheet (TWorksheetLayout::Pages) as a PDF written in memory, one page
// per page of the layout on the settings' paper, in vectors, with the kind, sizes and seed in
// its title. Raises Exception when the document cannot be made whole.
QByteArray WorksheetPdf(const TWorksheetLayout &layout, int document);

// The PDF's resolution.
inline constexpr int WorksheetPdfDotsPerInch = 600;
