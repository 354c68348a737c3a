/*
 * Prints a division on one page, with the rods chosen by the shared page rule. The printable size
 * picks the rods, the rods fix the picture, and the same picture is then centred and drawn.
 */
#include "DivisionPrinting.h"

#include "PageFit.h"
#include "RodPrinting.h"

#include <optional>

TRodSet DivisionRodsForPage(const TDivision &division, const TWorkedMeasures &measures,
                            QSize page) {
    return RodsByPageRule(measures, page, [&](const TRodSet &rods) {
        // Built only to be measured, once for each rod set the rule tries.
        const TDivisionPicture picture(division, rods);
        return QSize(picture.Width(), picture.Height());
    });
}

void PrintDivision(const TDivision &division, const TDivisionView &view,
                   const TWorkedMeasures &measures, QPagedPaintDevice &page) {
    std::optional<TDivisionPicture> picture;
    PrintCentred(
        page,
        [&](QSize printable) {
            picture.emplace(division, DivisionRodsForPage(division, measures, printable));
            return QSize(picture->Width(), picture->Height());
        },
        [&](TCanvas &canvas) { picture->Draw(canvas, view); });
}
