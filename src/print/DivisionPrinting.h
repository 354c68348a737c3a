#pragma once

#include "division/DivisionPicture.h"

#include <QSize>

class QPagedPaintDevice;

// The rod set a division's picture is printed with on `page` (the printable area, device dots),
// by the full set's page rule as a multiplication's is (RodsByPageRule).
TRodSet DivisionRodsForPage(const TDivision &division, const TWorkedMeasures &measures, QSize page);

// Draws one page with the division as the view shows it, in the middle of the printable area
// (PrintCentred), drawn anew at the device's resolution with the rods of DivisionRodsForPage.
// The view's steps are those of `division`.
void PrintDivision(const TDivision &division, const TDivisionView &view,
                   const TWorkedMeasures &measures, QPagedPaintDevice &page);
