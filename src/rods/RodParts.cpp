/*
 * Draws the digit and index rods by combining three sources: TBoxFace says what a box shows,
 * TBoxStack which boxes a rod has, and TRodGeometry where everything sits. A rod draws its header
 * and then its boxes down the stack, and shapes are painted before the texts and lines that lie on
 * them. Texts use the font already set on the canvas, so it must be chosen first; RodTexts lists
 * texts with their areas for such a choice, and SetLineFont makes one for digits that span several
 * rows.
 */
#include "RodParts.h"

#include "BoxFace.h"
#include "canvas/Conversion.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

using I = CheckedInt;

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    // C++ division truncates toward zero, so an inexact quotient of operands with different signs
    // is one too high: -7 / 2 gives -3, and the floor is -4.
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
        // The first row is the smallest k whose cell ends below the clip's top. With top 0, step
        // 20, cell height 16 and clip 50 to 100, first is floor(34 / 20) + 1 = 2 and last is 100 /
        // 20 = 5, so rows 2 to 4 are drawn.
        first = floorDiv(clip.Top - cellHeight - top, step) + 1;
        last = ceilDiv(clip.Bottom - top, step);
    } else if (step < 0) {
        // With a negative unit height the rows climb, so the clip's bottom limits the first row
        // and its top the last. Both conditions are divided by -step to keep the divisor positive.
        first = floorDiv(top - clip.Bottom, -step) + 1;
        last = ceilDiv(top + cellHeight - clip.Top, -step);
    } else if (top + cellHeight <= clip.Top || top >= clip.Bottom) {
        // With step 0 all rows share one place: either the whole count stays or none does.
        last = 0;
    }
    return {std::clamp<std::int64_t>(first, 0, count), std::clamp<std::int64_t>(last, 0, count)};
}

void rectangle(TCanvas &canvas, I x1, I y1, I x2, I y2) {
    canvas.Rectangle(x1.get(), y1.get(), x2.get(), y2.get());
}

// The digit column of a box, row by row from the top.
void drawColumn(const TRodGeometry &geometry, const TBoxFace &face, I x, I y, TCanvas &canvas) {
    const std::int64_t unitHeight = geometry.UnitHeight();
    const std::int64_t cellHeight = canvas.TextHeight(IntToStr(face.Units));
    // This must round as DrawCentredText does, or rows at the clip's edge could be left out. The
    // height of one digit stands for that of all.
    const std::int64_t firstTop = std::int64_t{y.get()} + (unitHeight - cellHeight) / 2;
    // Limiting the loop to visible rows keeps a huge multiplier from costing one text call per
    // row.
    const RowRange rows =
        visibleRows(firstTop, unitHeight, cellHeight, face.Index, canvas.ClipRect());
    auto drawRow = [&](std::int64_t row) {
        DrawCentredText(canvas, IntToStr(face.ShownDigit(row)),
                        geometry.DigitCell(x, y, static_cast<std::int32_t>(row)));
    };
    if (unitHeight == 0 && rows.last - rows.first > 40) {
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

} // namespace

void DrawCentredText(TCanvas &canvas, const QString &text, const TRodArea &area) {
    const I w = canvas.TextWidth(text), h = canvas.TextHeight(text);
    canvas.TextOut((area.Left + (area.Width - w) / 2).get(),
                   (area.Top + (area.Height - h) / 2).get(), text);
}

void DrawDigitBox(const TRodGeometry &geometry, std::int32_t digit, std::int32_t index,
                  const TPoint &topLeft, TCanvas &canvas) {
    const I x = topLeft.X, y = topLeft.Y;
    // Built before the canvas is touched, so a product out of range raises EIntOverflow with
    // nothing drawn and no colour changed.
    const TBoxFace face(digit, index);

    canvas.SetPenColor(clBlack);
    canvas.SetBrushColor(clWhite);
    rectangle(canvas, x, y, geometry.Right(x), geometry.RowTop(y, index));

    const I dividerX = geometry.DividerX(x);
    canvas.MoveTo(dividerX.get(), y.get());
    canvas.LineTo(dividerX.get(), geometry.RowTop(y, index).get());

    // Without rows there is no column, and visibleRows needs a count of at least 0, because
    // std::clamp requires its lower bound not to exceed its upper.
    if (index > 0)
        drawColumn(geometry, face, x, y, canvas);

    canvas.SetBrushColor(clGray);
    try {
        // For 7 x 6 = 42 there is one triangle, rows 0 to 5 with the tip at row 4. For 7 x 8 = 56
        // the digits run 6 to 9 and then wrap, so rows 0 to 3 point at row 5 and rows 4 to 7 at
        // row 6.
        for (int triangle = 0; triangle < face.Triangles(); ++triangle)
            canvas.Polygon(geometry.Triangle(x, y, face.FirstRow(triangle), face.EndRow(triangle),
                                             face.TipOf(triangle)));
    } catch (const EIntOverflow &) {
        // A tip outside the box, where the box itself was in range: the digit and the
        // multiplier put it there, not the rod's measures.
        if (face.Carry >= 0 && face.TipOf(face.Triangles() - 1) < index)
            throw;
        throw EIntOverflow(
            QCoreApplication::translate("RodParts",
                                        "The box of the digit %1 for the multiplier %2 cannot be "
                                        "drawn: the row its triangle points at, %3, leaves the "
                                        "range of 32-bit positions")
                .arg(digit)
                .arg(index)
                .arg(face.TipOf(face.Triangles() - 1)));
    }
    // A completed box leaves a black pen and a white brush on the canvas, not the caller's
    // colours.
    canvas.SetBrushColor(clWhite);
}

void DrawDigitRod(const TRodGeometry &geometry, TCanvas &canvas, int digit, I left, I top,
                  int boxes) {
    DrawDigitRod(geometry, canvas, digit, left, top, TBoxStack(1, boxes));
}

void DrawDigitRod(const TRodGeometry &geometry, TCanvas &canvas, int digit, I left, I top,
                  const TBoxStack &boxes) {
    canvas.SetPenColor(clBlack);
    canvas.SetBrushColor(clWhite);
    rectangle(canvas, left, top, geometry.Right(left), geometry.RowTop(top, 1));
    DrawCentredText(canvas, IntToStr(digit), geometry.RowArea(left, top));
    // The indexes must be distinct: RowsAbove stops at the first match, so a repeated index would
    // be drawn over its earlier box.
    for (const int index : boxes.Indexes())
        DrawDigitBox(geometry, digit, index,
                     TPoint{left.get(), geometry.RowTop(top, boxes.RowsAbove(index)).get()},
                     canvas);
}

void DrawIndexRod(const TRodGeometry &geometry, TCanvas &canvas, I left, I top, int boxes,
                  const QString &header, int firstIndex) {
    // Here `boxes` is the last index, not a count, and it goes second into the stack.
    DrawIndexRod(geometry, canvas, left, top, TBoxStack(firstIndex, boxes), header);
}

void DrawIndexRod(const TRodGeometry &geometry, TCanvas &canvas, I left, I top,
                  const TBoxStack &boxes, const QString &header) {
    canvas.SetPenColor(clBlack);
    canvas.SetBrushColor(clWhite);
    const I frameBottom = geometry.RowTop(top, boxes.Rows());
    rectangle(canvas, left, top, geometry.Right(left), frameBottom);
    DrawCentredText(canvas, header, geometry.RowArea(left, top));
    const I carryX = geometry.CarryLineX(left);
    for (const int index : boxes.Indexes()) {
        const I boxTop = geometry.RowTop(top, boxes.RowsAbove(index));
        rectangle(canvas, left, boxTop, geometry.Right(left), geometry.RowTop(boxTop, index));
        DrawCentredText(canvas, IntToStr(index), geometry.BoxArea(left, boxTop, index));
        for (int row = 0; row < index; ++row)
            DrawCentredText(canvas, IntToStr(row), geometry.CarryCell(left, boxTop, row));
    }
    // Drawn last, since the white fill of each box would erase the line. It starts below the
    // header.
    canvas.MoveTo(carryX.get(), geometry.RowTop(top, 1).get());
    canvas.LineTo(carryX.get(), (frameBottom - 1).get());
}

std::vector<TTextArea> RodTexts(const TRodGeometry &geometry) {
    const std::int32_t width = geometry.RodWidth(), row = geometry.UnitHeight();
    // Only the widths matter, so the rod is placed at 0. For width 50 the digit column is 50 - 37
    // = 13 wide and the carry column 50 - 33 = 17.
    const std::int32_t column = (geometry.Right(0) - geometry.DividerX(0)).get();
    const std::int32_t carries = (geometry.Right(0) - geometry.CarryLineX(0)).get();
    std::vector<TTextArea> texts{{QStringLiteral("Index"), width, row}};
    for (int digit = 0; digit <= 9; ++digit) {
        texts.push_back({IntToStr(digit), column, row});
        // Carry numbers stop at 8, the last row of box 9.
        if (digit < 9)
            texts.push_back({IntToStr(digit), carries, row});
    }
    return texts;
}

int SetLineFont(TCanvas &canvas, const TRodGeometry &geometry, int rows, int inset,
                std::span<const QString> others) {
    // The rows are treated as one tall row, with the font size left at 0 so that the height
    // decides it and the set's own FontSize is ignored. Unit height 20 over 2 rows gives 40, which
    // at 96 pixels per inch starts the fitting at -24.
    const TRodGeometry line(geometry.RodWidth(), (I(geometry.UnitHeight()) * rows).get());
    std::vector<TTextArea> texts;
    for (int digit = 0; digit <= 9; ++digit)
        texts.push_back({IntToStr(digit), line.RodWidth(), line.UnitHeight()});
    for (const QString &text : others)
        texts.push_back({text, line.RodWidth(), line.UnitHeight()});
    return FitFontSize(canvas, line.SetFontSize(canvas.PixelsPerInch()), texts, inset);
}
