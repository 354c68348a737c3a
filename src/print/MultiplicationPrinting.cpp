#include "MultiplicationPrinting.h"

#include "PageFit.h"
#include "RodPrinting.h"
#include "multiply/MultiplicationPicture.h"

TRodSet MultiplicationRodsForPage(const TMultiplication &multiplication,
                                  const TWorkedMeasures &measures, QSize page) {
    return RodsToFillPage(measures, page, [&](const TRodSet &rods) {
        const TMultiplicationPicture picture(multiplication, rods);
        return QSize(picture.Width(), picture.Height());
    });
}

void PrintMultiplication(const TMultiplication &multiplication, const TMultiplicationView &view,
                         const TWorkedMeasures &measures, QPagedPaintDevice &page) {
    PrintOnePage(page, [&](TCanvas &canvas, QSize printable) {
        const TMultiplicationPicture picture(
            multiplication, MultiplicationRodsForPage(multiplication, measures, printable));
        picture.Draw(canvas, view);
    });
}
