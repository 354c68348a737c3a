#pragma once

#include "multiply/MultiplicationSteps.h"
#include "multiply/MultiplyRender.h"

#include <QSize>

class QPagedPaintDevice;

// The rod set a multiplication's picture is printed with on `page` (the printable area, device
// dots), by the full set's page rule (RodsByPageRule). Raises EIntOverflow for a picture too
// large to lay out at all.
TRodSet MultiplicationRodsForPage(const TMultiplication &multiplication,
                                  const TWorkedMeasures &measures, QSize page);

// Draws one page with the multiplication as the view shows it, in the middle of the printable
// area (PrintCentred), drawn anew at the device's resolution with the rods of
// MultiplicationRodsForPage.
void PrintMultiplication(const TMultiplication &multiplication, const TMultiplicationView &view,
                         const TWorkedMeasures &measures, QPagedPaintDevice &page);
