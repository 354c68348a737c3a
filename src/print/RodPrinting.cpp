#include "RodPrinting.h"

#include "canvas/Errors.h"
#include "canvas/PainterCanvas.h"
#include "division/DivisionSet.h"
#include "rods/RodSet.h"

#include <QPagedPaintDevice>
#include <QPainter>

void PrintOnePage(QPagedPaintDevice &page, const std::function<void(TCanvas &, QSize)> &draw) {
    QPainter painter;
    if (!painter.begin(&page))
        throw EPrinter(QStringLiteral("Printer selected is not valid"));
    TPainterCanvas canvas(&painter, page.logicalDpiY());
    draw(canvas, QSize(page.width(), page.height()));
    canvas.Flush();
    painter.end();
}

void PrintFullRodSet(TRodSet &rods, QPagedPaintDevice &page) {
    PrintOnePage(page, [&rods](TCanvas &canvas, QSize printable) {
        rods.UnitHeight = printable.height() / 47;
        rods.RodWidth = printable.width() / 13 - 5;
        rods.FontSize = 0;
        rods.RodGap = 10;
        rods.DrawRodSet(canvas);
    });
}

// The dividing set's twelve rulers and 45 rows scaled as the multiplying set's eleven rods and
// 46 rows are: a row more than the set is high, two rods more than it is wide.
void PrintDivisionSet(QPagedPaintDevice &page) {
    PrintOnePage(page, [](TCanvas &canvas, QSize printable) {
        TRodSet measures;
        measures.UnitHeight = printable.height() / (45 + 1);
        measures.RodWidth = printable.width() / (12 + 2) - 5;
        measures.FontSize = 0;
        measures.RodGap = 10;
        TDivisionSet(measures.Geometry()).DrawSet(canvas);
    });
}
