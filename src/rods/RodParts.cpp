#include "RodParts.h"

#include "CheckedInt.h"
#include "canvas/Conversion.h"

using I = CheckedInt;

void DrawCentredText(TCanvas &canvas, const QString &text, std::int32_t left, std::int32_t top,
                     std::int32_t width, std::int32_t height) {
    const I w = canvas.TextWidth(text), h = canvas.TextHeight(text);
    canvas.TextOut((I(left) + (I(width) - w) / 2).get(), (I(top) + (I(height) - h) / 2).get(),
                   text);
}

void DrawDigitRod(const TRodSet &rods, TCanvas &canvas, int digit, std::int32_t left,
                  std::int32_t top, int boxes) {
    const I l = left, t = top, unit = rods.UnitHeight;
    canvas.SetPenColor(clBlack);
    canvas.SetBrushColor(clWhite);
    canvas.Rectangle(left, top, (l + rods.RodWidth).get(), (t + unit).get());
    DrawCentredText(canvas, IntToStr(digit), left, top, rods.RodWidth, rods.UnitHeight);
    I boxTop = t + unit;
    for (int index = 1; index <= boxes; ++index) {
        boxTop = boxTop + I(index - 1) * unit;
        rods.DrawBox(digit, index, TPoint{left, boxTop.get()}, canvas);
    }
}

void DrawIndexRod(TCanvas &canvas, std::int32_t left, std::int32_t top, std::int32_t rodWidth,
                  std::int32_t unitHeight, int boxes) {
    const I l = left, t = top, width = rodWidth, unit = unitHeight;
    const I rows = 1 + boxes * (boxes + 1) / 2;
    const I frameBottom = t + rows * unit;
    canvas.Rectangle(left, top, (l + width).get(), frameBottom.get());
    DrawCentredText(canvas, QStringLiteral("Index"), left, top, rodWidth, unitHeight);
    const I carryX = (I(2) * width) / 3;
    I boxTop = t + unit;
    for (int n = 1; n <= boxes; ++n) {
        const I boxBottom = boxTop + I(n) * unit;
        canvas.Rectangle(left, boxTop.get(), (l + width).get(), boxBottom.get());
        DrawCentredText(canvas, IntToStr(n), left, boxTop.get(), rodWidth, (I(n) * unit).get());
        for (int k = 0; k < n; ++k)
            DrawCentredText(canvas, IntToStr(k), (l + carryX).get(), (boxTop + I(k) * unit).get(),
                            (width - carryX).get(), unitHeight);
        boxTop = boxBottom;
    }
    canvas.MoveTo((l + carryX).get(), (t + unit).get());
    canvas.LineTo((l + carryX).get(), (frameBottom - 1).get());
}
