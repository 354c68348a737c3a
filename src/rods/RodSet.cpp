/*
 * Draws from the four measures as they stand at each call: a TRodGeometry is built from them anew
 * and passed to the functions of RodParts.h, which do the drawing.
 */
#include "RodSet.h"

#include "RodParts.h"
#include "canvas/Units.h"

void TRodSet::DrawBox(std::int32_t digit, std::int32_t index, const TPoint &topLeft,
                      TCanvas &canvas) const {
    DrawDigitBox(Geometry(), digit, index, topLeft, canvas);
}

std::int32_t TRodSet::AutomaticFontSize(int pixelsPerInch) const {
    return Geometry().SetFontSize(pixelsPerInch);
}

void TRodSet::DrawRodSet(TCanvas &canvas) const {
    const TRodGeometry geometry = Geometry();
    // Set before any rod is drawn, since the parts are drawn in the font the canvas already has.
    canvas.SetFontSize(geometry.SetFontSize(canvas.PixelsPerInch()));
    const CheckedInt top = geometry.HeaderTop(), indexRodLeft = geometry.IndexRodLeft();
    for (int digit = 0; digit <= 9; ++digit)
        DrawDigitRod(geometry, canvas, digit, geometry.RodLeft(indexRodLeft, digit), top,
                     Units::LastBox);
    DrawIndexRod(geometry, canvas, indexRodLeft, top, Units::LastBox);
}
