#include "RodPrinting.h"

#include "canvas/Errors.h"
#include "canvas/PainterCanvas.h"
#include "rods/RodSet.h"

#include <QPainter>
#include <QPrinter>

void PrintOnePage(QPrinter &printer, const std::function<void(TCanvas &, QSize)> &draw) {
    QPainter painter;
    if (!painter.begin(&printer))
        throw EPrinter(QStringLiteral("Printer selected is not valid"));
    TPainterCanvas canvas(&painter, printer.logicalDpiY());
    try {
        draw(canvas, QSize(printer.width(), printer.height()));
    } catch (...) {
        printer.abort();
        painter.end();
        throw;
    }
    painter.end();
}

void PrintFullRodSet(TRodSet &rods, QPrinter &printer) {
    PrintOnePage(printer, [&rods](TCanvas &canvas, QSize page) {
        rods.UnitHeight = page.height() / 47;
        rods.RodWidth = page.width() / 13 - 5;
        rods.FontSize = 0;
        rods.RodGap = 10;
        rods.DrawRodSet(canvas);
    });
}
