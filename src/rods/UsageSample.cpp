/*
 * Draws one digit rod per character of a number and then the index rod, all with as many boxes as
 * the number has characters.
 */
#include "UsageSample.h"

#include "RodParts.h"

void DrawUsageSample(const TRodSet &rods, const QString &number, TCanvas &canvas) {
    // The rods stand 2 units apart.
    const TRodGeometry geometry = rods.Geometry().WithGap(2);
    const CheckedInt top = geometry.HeaderTop(), indexRodLeft = geometry.IndexRodLeft();
    const int boxes = int(number.size());
    canvas.SetFontSize(rods.FontSize);
    // Each character must be a decimal digit: digitValue gives -1 for others.
    for (int position = 0; position < number.size(); ++position)
        DrawDigitRod(geometry, canvas, number[position].digitValue(),
                     geometry.RodLeft(indexRodLeft, position), top, boxes);
    DrawIndexRod(geometry, canvas, indexRodLeft, top, boxes);
}
