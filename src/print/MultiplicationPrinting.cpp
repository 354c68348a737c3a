/*
 * Prints a multiplication on one page: the page rule searches for the rods by measuring trial
 * pictures, and the picture laid out with its result is centred and drawn.
 */
#include "MultiplicationPrinting.h"

#include "PageFit.h"
#include "RodPrinting.h"
#include "multiply/MultiplicationPicture.h"

#include <optional>

TRodSet MultiplicationRodsForPage(const TMultiplication &multiplication,
                                  const TWorkedMeasures &measures, QSize page) {
    return RodsByPageRule(measures, page, [&](const TRodSet &rods) {
        const TMultiplicationPicture picture(multiplication, rods);
        return QSize(picture.Width(), picture.Height());
    });
}

void PrintMultiplication(const TMultiplication &multiplication, const TMultiplicationView &view,
                         const TWorkedMeasures &measures, QPagedPaintDevice &page) {
    // Empty until PrintCentred hands over the printable size; declared out here because the first
    // callback lays it out and the second, called later, draws it.
    std::optional<TMultiplicationPicture> picture;
    PrintCentred(
        page,
        [&](QSize printable) {
            picture.emplace(multiplication,
                            MultiplicationRodsForPage(multiplication, measures, printable));
            return QSize(picture->Width(), picture->Height());
        },
        [&](TCanvas &canvas) { picture->Draw(canvas, view); });
}
