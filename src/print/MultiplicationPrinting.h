#pragma once

#include "multiply/MultiplicationSteps.h"
#include "multiply/MultiplyRender.h"

#include <QSize>

class QPagedPaintDevice;

// The rod set a multiplication's picture is drawn with to fill `page` (device dots) as far as
// it can: the measures' rod width, unit height and gap scaled alike, the picture no larger than
// the page. Raises EIntOverflow for a picture too large to lay out at all.
TRodSet MultiplicationRodsForPage(const TMultiplication &multiplication,
                                  const TWorkedMeasures &measures, QSize page);

// Draws one page (PrintOnePage) with the multiplication as the view shows it, from the
// printable area's top-left corner, drawn anew at the device's resolution with the rods of
// MultiplicationRodsForPage.
void PrintMultiplication(const TMultiplication &multiplication, const TMultiplicationView &view,
                         const TWorkedMeasures &measures, QPagedPaintDevice &page);
