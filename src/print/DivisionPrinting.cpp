#include "DivisionPrinting.h"

#include "PageFit.h"
#include "RodPrinting.h"

TRodSet DivisionRodsForPage(const TDivision &division, const TWorkedMeasures &measures,
                            QSize page) {
    return RodsToFillPage(measures, page, [&](const TRodSet &rods) {
        const TDivisionPicture picture(division, rods);
        return QSize(picture.Width(), picture.Height());
    });
}

void PrintDivision(const TDivision &division, const TDivisionView &view,
                   const TWorkedMeasures &measures, QPagedPaintDevice &page) {
    PrintOnePage(page, [&](TCanvas &canvas, QSize printable) {
        const TDivisionPicture picture(division,
                                       DivisionRodsForPage(division, measures, printable));
        picture.Draw(canvas, view);
    });
}
