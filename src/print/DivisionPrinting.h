#pragma once

#include "division/DivisionPicture.h"

#include <QSize>

class QPagedPaintDevice;

// The rod set a division's picture is drawn with to fill `page` (device dots) as far as it can,
// by the rule a multiplication's page follows (RodsToFillPage).
TRodSet DivisionRodsForPage(const TDivision &division, const TWorkedMeasures &measures, QSize page);

// Draws one page (PrintOnePage) with the division as the view shows it, from the printable
// area's top-left corner, drawn anew at the device's resolution with the rods of
// DivisionRodsForPage. The view's steps are those of `division`.
void PrintDivision(const TDivision &division, const TDivisionView &view,
                   const TWorkedMeasures &measures, QPagedPaintDevice &page);
