#include "UsageSample.h"

#include "CheckedInt.h"
#include "RodParts.h"

void DrawUsageSample(const TRodSet &rods, const QString &number, TCanvas &canvas) {
    using I = CheckedInt;
    const I rodWidth = rods.RodWidth, top = rods.UnitHeight / 2;
    const int boxes = int(number.size());
    canvas.SetFontSize(rods.FontSize);
    // The rods stand 2 units apart.
    I left = rodWidth / 2 + 2;
    for (const QChar character : number) {
        left = left + rodWidth + 2;
        DrawDigitRod(rods, canvas, character.digitValue(), left.get(), top.get(), boxes);
    }
    DrawIndexRod(canvas, (rodWidth / 2).get(), top.get(), rods.RodWidth, rods.UnitHeight, boxes);
}
