#include "RodSet.h"

#include "CheckedInt.h"
#include "RodParts.h"
#include "canvas/Conversion.h"

#include <algorithm>
#include <array>

namespace {

using I = CheckedInt;

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

std::int64_t ceilDiv(std::int64_t a, std::int64_t b) {
    return -floorDiv(-a, b);
}

// Rows whose text, `cellHeight` high, can touch the clip rows [clipTop, clipBottom): the row
// k cell starts at top + k * step. Returns the half-open range of such k within [0, count).
struct RowRange {
    std::int64_t first, last;
};
RowRange visibleRows(std::int64_t top, std::int64_t step, std::int64_t cellHeight,
                     std::int64_t count, const TRect &clip) {
    // Visible when top + k * step + cellHeight > clip.Top and top + k * step < clip.Bottom.
    std::int64_t first = 0, last = count;
    if (step > 0) {
        first = floorDiv(clip.Top - cellHeight - top, step) + 1;
        last = ceilDiv(clip.Bottom - top, step);
    } else if (step < 0) {
        first = floorDiv(top - clip.Bottom, -step) + 1;
        last = ceilDiv(top + cellHeight - clip.Top, -step);
    } else if (top + cellHeight <= clip.Top || top >= clip.Bottom) {
        last = 0;
    }
    return {std::clamp<std::int64_t>(first, 0, count), std::clamp<std::int64_t>(last, 0, count)};
}

void drawText(TCanvas &canvas, I x, I y, const QString &text) {
    canvas.TextOut(x.get(), y.get(), text);
}

void rectangle(TCanvas &canvas, I x1, I y1, I x2, I y2) {
    canvas.Rectangle(x1.get(), y1.get(), x2.get(), y2.get());
}

} // namespace

void TRodSet::DrawBox(std::int32_t digit, std::int32_t index, const TPoint &topLeft,
                      TCanvas &canvas) const {
    const I x = topLeft.X, y = topLeft.Y, rodWidth = RodWidth, unitHeight = UnitHeight;
    const I n = index;

    const I product = I(digit) * n;
    const I units = product % 10;
    const I carry = product / 10;
    // Whether the last digit wraps inside the box is a comparison, not a position: it is
    // decided in 64 bits, so that the tallest boxes are drawn rather than refused.
    const bool twoTriangles = std::int64_t{units.get()} + index - 1 > 9;
    // The row after the first triangle's last row.
    const I firstEnd = twoTriangles ? I(10) - units : n;

    canvas.SetPenColor(clBlack);
    canvas.SetBrushColor(clWhite);
    const I bottom = y + n * unitHeight;
    rectangle(canvas, x, y, x + rodWidth, bottom);

    const I dividerX = x + (I(3) * rodWidth) / 4;
    canvas.MoveTo(dividerX.get(), y.get());
    canvas.LineTo(dividerX.get(), bottom.get());

    // Digit column. Rows that cannot reach the surface are left out, so that a box of any
    // height is drawn in time proportional to what can be seen of it.
    if (index > 0) {
        const std::int64_t cellHeight = canvas.TextHeight(IntToStr(units.get()));
        const std::int64_t firstTop =
            std::int64_t{y.get()} + (std::int64_t{UnitHeight} - cellHeight) / 2;
        RowRange rows = visibleRows(firstTop, UnitHeight, cellHeight, index, canvas.ClipRect());
        auto drawRow = [&](std::int64_t row) {
            const I k = static_cast<std::int32_t>(row);
            const QString text = IntToStr((units.get() + row) % 10);
            const I h = canvas.TextHeight(text), w = canvas.TextWidth(text);
            drawText(canvas, dividerX + (x + rodWidth - dividerX - w) / 2,
                     y + k * unitHeight + (unitHeight - h) / 2, text);
        };
        if (UnitHeight == 0 && rows.last - rows.first > 40) {
            // Every row writes over the same cell. From row 10 on the texts repeat with a period
            // of 10, so the first 20 rows and the last 20 leave exactly what all of them leave.
            for (std::int64_t row = 0; row < 20; ++row)
                drawRow(row);
            for (std::int64_t row = rows.last - 20; row < rows.last; ++row)
                drawRow(row);
        } else {
            for (std::int64_t row = rows.first; row < rows.last; ++row)
                drawRow(row);
        }
    }

    canvas.SetBrushColor(clGray);
    const I halfUnit = unitHeight / 2;
    const std::array first{TPoint{dividerX.get(), y.get()},
                           TPoint{x.get(), (y + carry * unitHeight + halfUnit).get()},
                           TPoint{dividerX.get(), (y + firstEnd * unitHeight).get()}};
    canvas.Polygon(first);
    if (twoTriangles) {
        const std::array second{TPoint{dividerX.get(), (y + (I(10) - units) * unitHeight).get()},
                                TPoint{x.get(), (y + (carry + 1) * unitHeight + halfUnit).get()},
                                TPoint{dividerX.get(), bottom.get()}};
        canvas.Polygon(second);
    }
    canvas.SetBrushColor(clWhite);
}

std::int32_t TRodSet::AutomaticFontSize(int pixelsPerInch) const {
    if (FontSize > 0)
        return FontSize;
    // The product in 32 bits; integer division truncates toward zero as the floating-point
    // quotient, truncated, would for every positive resolution.
    const I product = (I(UnitHeight) - 8) * 72;
    return (-(product / pixelsPerInch)).get();
}

void TRodSet::DrawRodSet(TCanvas &canvas) const {
    canvas.SetFontSize(AutomaticFontSize(canvas.PixelsPerInch()));
    const I rodWidth = RodWidth, rodGap = RodGap, top = UnitHeight / 2;
    I left = rodWidth / 2 + rodGap;
    for (int digit = 0; digit <= 9; ++digit) {
        left = left + rodWidth + rodGap;
        DrawDigitRod(*this, canvas, digit, left.get(), top.get(), 9);
    }
    // Pen and brush are black and white as the last box left them.
    DrawIndexRod(canvas, (rodWidth / 2).get(), top.get(), RodWidth, UnitHeight, 9);
}
