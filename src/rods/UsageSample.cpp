#include "UsageSample.h"

#include "CheckedInt.h"
#include "IndexRod.h"

void DrawUsageSample(const TRodSet &rods, const QString &number, TCanvas &canvas) {
    using I = CheckedInt;
    const I rodWidth = rods.RodWidth, unitHeight = rods.UnitHeight;
    const int n = int(number.size());
    canvas.SetFontSize(rods.FontSize);

    I x = rodWidth / 2 + 2;
    for (const QChar character : number) {
        const int digit = character.digitValue();
        x = x + rodWidth + 2;
        I y = unitHeight / 2;
        canvas.SetPenColor(clBlack);
        canvas.Rectangle(x.get(), y.get(), (x + rodWidth).get(), (y + unitHeight).get());
        const QString text(character);
        const I w = canvas.TextWidth(text), h = canvas.TextHeight(text);
        canvas.TextOut((x + (rodWidth - w) / 2).get(), (y + (unitHeight - h) / 2).get(), text);
        y = y + unitHeight;
        for (int i = 1; i <= n; ++i) {
            y = y + I(i - 1) * unitHeight;
            rods.DrawBox(digit, i, TPoint{x.get(), y.get()}, canvas);
        }
    }
    DrawIndexRod(canvas, (rodWidth / 2).get(), (unitHeight / 2).get(), rods.RodWidth,
                 rods.UnitHeight, n);
}
