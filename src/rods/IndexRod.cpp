/*
 * Draws the rod from top to bottom with a running box top, each position computed in CheckedInt,
 * so measures that are too large raise EIntOverflow partway through the drawing. Rectangles come
 * before the texts and the carry line inside them, since a filled brush would otherwise paint over
 * these.
 */
#include "IndexRod.h"

#include "CheckedInt.h"
#include "platform/Conversion.h"

namespace {
using I = CheckedInt;

void centred(TCanvas &canvas, const QString &text, I left, I top, I width, I height) {
    const I w = canvas.TextWidth(text), h = canvas.TextHeight(text);
    // A text larger than its area gets a negative offset and sticks out on both sides: width 20
    // and text 26 give -3.
    canvas.TextOut((left + (width - w) / 2).get(), (top + (height - h) / 2).get(), text);
}
} // namespace

void DrawIndexRod(TCanvas &canvas, std::int32_t left, std::int32_t top, std::int32_t rodWidth,
                  std::int32_t unitHeight, int boxes) {
    const I l = left, t = top, width = rodWidth, unit = unitHeight;
    const I rows = 1 + boxes * (boxes + 1) / 2;
    const I frameBottom = t + rows * unit;
    canvas.Rectangle(l.get(), t.get(), (l + width).get(), frameBottom.get());
    centred(canvas, QStringLiteral("Index"), l, t, width, unit);
    // Multiplying first keeps precision: width 50 gives 100 / 3 = 33, not 2 * 16 = 32.
    const I carryX = (I(2) * width) / 3;
    I boxTop = t + unit;
    for (int n = 1; n <= boxes; ++n) {
        const I boxBottom = boxTop + I(n) * unit;
        canvas.Rectangle(l.get(), boxTop.get(), (l + width).get(), boxBottom.get());
        centred(canvas, IntToStr(n), l, boxTop, width, I(n) * unit);
        for (int k = 0; k < n; ++k)
            centred(canvas, IntToStr(k), l + carryX, boxTop + I(k) * unit, width - carryX, unit);
        boxTop = boxBottom;
    }
    canvas.MoveTo((l + carryX).get(), (t + unit).get());
    canvas.LineTo((l + carryX).get(), (frameBottom - 1).get());
}
