#pragma once

#include "WorksheetLayout.h"

class QPainter;

// Draws one page of the worksheet with a painter already active on its device, at `dotsPerMm`
// device units a millimetre, the device's origin at the page's top-left corner: in black, the
// texts in the program's stand-in typeface.
void PaintWorksheetPage(QPainter &painter, const TWorksheetLayout &layout,
                        const TWorksheetPage &page, double dotsPerMm);
