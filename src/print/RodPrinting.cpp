#include "RodPrinting.h"

#include "canvas/Errors.h"
#include "canvas/PainterCanvas.h"
#include "rods/RodSet.h"

#include <QPainter>
#include <QPrinter>

void PrintFullRodSet(TRodSet &rods, QPrinter &printer) {
    QPainter painter;
    if (!painter.begin(&printer))
        throw EPrinter(QStringLiteral("Printer selected is not valid"));
    // The printable area, read once the document has begun.
    const int pageWidth = printer.width();
    const int pageHeight = printer.height();
    rods.UnitHeight = pageHeight / 47;
    rods.RodWidth = pageWidth / 13 - 5;
    rods.FontSize = 0;
    rods.RodGap = 10;
    TPainterCanvas canvas(&painter, printer.logicalDpiY());
    try {
        rods.DrawRodSet(canvas);
    } catch (...) {
        // A page drawn only in part is not handed to the spooler.
        printer.abort();
        painter.end();
        throw;
    }
    painter.end();
}
