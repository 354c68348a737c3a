#include "RodPrinting.h"

#include "canvas/Errors.h"
#include "canvas/PainterCanvas.h"
#include "division/DivisionSet.h"
#include "rods/RodSet.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

namespace {

// Begins the page, moves the drawing's origin to where `place` puts it in the printable area of
// the size it is handed, and hands `draw` a canvas from there.
void drawPage(QPagedPaintDevice &page, const std::function<QPoint(QSize)> &place,
              const std::function<void(TCanvas &, QSize)> &draw) {
    QPainter painter;
    if (!painter.begin(&page))
        throw EPrinter(QCoreApplication::translate("RodPrinting", "Printer selected is not valid"));
    const QSize printable(page.width(), page.height());
    if (const QPoint origin = place(printable); !origin.isNull())
        painter.translate(origin);
    TPainterCanvas canvas(&painter, page.logicalDpiY());
    draw(canvas, printable);
    canvas.Flush();
    painter.end();
}

} // namespace

void PrintOnePage(QPagedPaintDevice &page, const std::function<void(TCanvas &, QSize)> &draw) {
    drawPage(
        page, [](QSize) { return QPoint(); }, draw);
}

void PrintCentred(QPagedPaintDevice &page, const std::function<QSize(QSize)> &layOut,
                  const std::function<void(TCanvas &)> &draw) {
    drawPage(
        page,
        [&](QSize printable) {
            const QSize picture = layOut(printable);
            return QPoint(std::max(0, (printable.width() - picture.width()) / 2),
                          std::max(0, (printable.height() - picture.height()) / 2));
        },
        [&](TCanvas &canvas, QSize) { draw(canvas); });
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
