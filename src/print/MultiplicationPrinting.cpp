#include "MultiplicationPrinting.h"

#include "RodPrinting.h"
#include "multiply/MultiplicationPicture.h"

#include <algorithm>

TRodSet MultiplicationRodsForPage(const TMultiplication &multiplication,
                                  const TMultiplyMeasures &measures, QSize page) {
    const TMultiplicationPicture onScreen(multiplication, measures.Rods());
    double scale = std::min(double(page.width()) / onScreen.Width(),
                            double(page.height()) / onScreen.Height());
    TRodSet rods = measures.Rods();
    // The gap and the halves of a rod round down on their own, so the picture can come out a
    // little larger than scaled; a few slightly smaller scales make it fit.
    for (int attempt = 0; attempt < 100; ++attempt, scale *= 0.99) {
        rods.RodWidth = std::max(1, int(measures.RodWidth * scale));
        rods.UnitHeight = std::max(1, int(measures.UnitHeight * scale));
        rods.RodGap = std::max(1, int(TMultiplyMeasures::RodGap * scale));
        const TMultiplicationPicture picture(multiplication, rods);
        if (picture.Width() <= page.width() && picture.Height() <= page.height())
            break;
    }
    return rods;
}

void PrintMultiplication(const TMultiplication &multiplication, const TMultiplicationView &view,
                         const TMultiplyMeasures &measures, QPagedPaintDevice &page) {
    PrintOnePage(page, [&](TCanvas &canvas, QSize printable) {
        const TMultiplicationPicture picture(
            multiplication, MultiplicationRodsForPage(multiplication, measures, printable));
        picture.Draw(canvas, view);
    });
}
