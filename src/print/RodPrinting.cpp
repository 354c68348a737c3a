#include "RodPrinting.h"

#include "canvas/Errors.h"
#include "canvas/PainterCanvas.h"
#include "division/DivisionSet.h"
#include "rods/RodSet.h"

#include <QPainter>
#include <QPrinter>
#include <functional>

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

// The dividing set's twelve rulers and 45 rows scaled as the multiplying set's eleven rods and
// 46 rows are: a row more than the set is high, two rods more than it is wide.
void PrintDivisionSet(QPrinter &printer) {
    PrintOnePage(printer, [](TCanvas &canvas, QSize page) {
        TRodSet measures;
        measures.UnitHeight = page.height() / (45 + 1);
        measures.RodWidth = page.width() / (12 + 2) - 5;
        measures.FontSize = 0;
        measures.RodGap = 10;
        TDivisionSet(measures.Geometry()).DrawSet(canvas);
    });
}
