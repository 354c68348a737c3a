/*
 * Turns the measures of a rod geometry into the dividing set's rulers, in places worked out from a
 * left edge and a header top. A ruler is drawn as its header and then box by box, and a box as its
 * frame, its quotient digits and last its wedges, since filled shapes cover what lies under them.
 * The only state is the geometry, so parts can be drawn in any order and place. DrawSet chooses
 * the font and lines up all twelve rulers; DrawPicture puts a frame behind them.
 */
#include "DivisionSet.h"

#include "canvas/Conversion.h"
#include "rods/FittedFont.h"
#include "rods/RodParts.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

using I = CheckedInt;

void rectangle(TCanvas &canvas, I x1, I y1, I x2, I y2) {
    canvas.Rectangle(x1.get(), y1.get(), x2.get(), y2.get());
}

} // namespace

// One header row and boxes of 2 to 9 rows: 1 + 44 = 45.
I TDivisionSet::RulerRows() {
    return TRodGeometry::RodRows(LastDivisor, FirstDivisor);
}

// For a whole ruler, whose boxes start at 2.
I TDivisionSet::BoxTop(I top, int divisor) const {
    return geometry_.BoxTop(top, divisor, FirstDivisor);
}

// For a ruler cut down to some boxes, where only the kept ones take up room: with boxes 5 to 7,
// box 7 starts 1 + 5 + 6 = 12 rows down.
I TDivisionSet::BoxTop(I top, const TBoxStack &boxes, int divisor) const {
    return geometry_.RowTop(top, boxes.RowsAbove(divisor));
}

// The multiplying box's digit column, mirrored to the left edge.
I TDivisionSet::ColumnRight(I left) const {
    // If a rod reaches from 0 to 40 with its divider at 28, the digit column is 12 wide, and here
    // the line falls at 12 from the left.
    return geometry_.Right(left) - (geometry_.DividerX(left) - left);
}

TRodArea TDivisionSet::QuotientCell(I left, I boxTop, I row) const {
    return {left, geometry_.RowTop(boxTop, row), ColumnRight(left) - left, geometry_.UnitHeight()};
}

std::array<TPoint, 3> TDivisionSet::Mark(I left, I boxTop, I row, I targetRow) const {
    const I columnRight = ColumnRight(left);
    // Whole-number division, taken off both ends of the row, keeps the base centred: a row 30 high
    // gives 7, and the base runs from 7 to 23.
    const I quarter = I(geometry_.UnitHeight()) / 4;
    return {TPoint{columnRight.get(), (geometry_.RowTop(boxTop, row) + quarter).get()},
            TPoint{(geometry_.Right(left) - 1).get(), geometry_.RowMiddle(boxTop, targetRow).get()},
            TPoint{columnRight.get(), (geometry_.RowTop(boxTop, row + 1) - quarter).get()}};
}

std::vector<int> TDivisionSet::MarkOrder(const TDivisionBoxFace &face) {
    std::vector<int> rows(face.Rows());
    for (int row = 0; row < face.Rows(); ++row)
        rows[row] = row;
    // The length of a wedge is judged by the rows it crosses. For digit 0 and divisor 4, rows 0 to
    // 3 lead to 0, 2, 0 and 2, distances 0, 1, 2 and 1, so the order is 0, 1, 3, 2. The stable
    // sort keeps equal lengths in row order.
    std::stable_sort(rows.begin(), rows.end(), [&face](int a, int b) {
        return std::abs(face.TargetRow(a) - a) < std::abs(face.TargetRow(b) - b);
    });
    return rows;
}

I TDivisionSet::RulerLeft(I divisorLeft, int position) const {
    return geometry_.RodLeft(divisorLeft, position);
}

I TDivisionSet::RemainderRulerLeft(I divisorLeft, int rulers) const {
    // The place of one more digit ruler, moved right by a second gap.
    return RulerLeft(divisorLeft, rulers) + geometry_.RodGap();
}

void TDivisionSet::DrawBox(int digit, int divisor, const TPoint &topLeft, TCanvas &canvas) const {
    const I x = topLeft.X, y = topLeft.Y;
    const TDivisionBoxFace face(digit, divisor);
    const I bottom = geometry_.RowTop(y, face.Rows());

    canvas.SetPenColor(clBlack);
    canvas.SetBrushColor(clWhite);
    rectangle(canvas, x, y, geometry_.Right(x), bottom);
    const I columnRight = ColumnRight(x);
    canvas.MoveTo(columnRight.get(), y.get());
    canvas.LineTo(columnRight.get(), bottom.get());
    for (int row = 0; row < face.Rows(); ++row)
        DrawCentredText(canvas, IntToStr(face.Quotient(row)), QuotientCell(x, y, row));

    // The brush fills the wedges gray while the pen, still black, outlines them.
    canvas.SetBrushColor(clGray);
    for (const int row : MarkOrder(face))
        canvas.Polygon(Mark(x, y, row, face.TargetRow(row)));
    canvas.SetBrushColor(clWhite);
}

void TDivisionSet::DrawRuler(int digit, I left, I top, TCanvas &canvas,
                             const TBoxStack &boxes) const {
    canvas.SetPenColor(clBlack);
    canvas.SetBrushColor(clWhite);
    rectangle(canvas, left, top, geometry_.Right(left), geometry_.RowTop(top, 1));
    DrawCentredText(canvas, IntToStr(digit), geometry_.RowArea(left, top));
    // The box tops come from the same stack that is drawn, so a cut-down ruler closes up without
    // holes.
    for (const int divisor : boxes.Indexes())
        DrawBox(digit, divisor, TPoint{left.get(), BoxTop(top, boxes, divisor).get()}, canvas);
}

void TDivisionSet::DrawDivisorRuler(I left, I top, TCanvas &canvas, const TBoxStack &boxes) const {
    DrawIndexRod(geometry_, canvas, left, top, boxes, QStringLiteral("Div"));
}

void TDivisionSet::DrawRemainderRuler(I left, I top, TCanvas &canvas,
                                      const TBoxStack &boxes) const {
    canvas.SetPenColor(clBlack);
    canvas.SetBrushColor(clWhite);
    const I right = geometry_.Right(left);
    // The outline is filled white, so it must come before the header text and the boxes.
    rectangle(canvas, left, top, right, geometry_.RowTop(top, boxes.Rows()));
    DrawCentredText(canvas, QStringLiteral("Rem"), geometry_.RowArea(left, top));
    for (const int divisor : boxes.Indexes()) {
        const I boxTop = BoxTop(top, boxes, divisor);
        rectangle(canvas, left, boxTop, right, geometry_.RowTop(boxTop, divisor));
        for (int row = 0; row < divisor; ++row)
            DrawCentredText(canvas, IntToStr(row),
                            geometry_.RowArea(left, geometry_.RowTop(boxTop, row)));
    }
}

std::vector<TTextArea> TDivisionSet::Texts() const {
    const std::int32_t width = geometry_.RodWidth(), row = geometry_.UnitHeight();
    // Measured on a ruler at left edge 0, where positions are widths too.
    const std::int32_t column = ColumnRight(0).get();
    const std::int32_t carries = (geometry_.Right(0) - geometry_.CarryLineX(0)).get();
    std::vector<TTextArea> texts{{QStringLiteral("Div"), width, row},
                                 {QStringLiteral("Rem"), width, row}};
    for (int digit = 0; digit <= 9; ++digit) {
        texts.push_back({IntToStr(digit), column, row});
        // A remainder is less than its divisor, so row numbers stop at 8 even in box 9.
        if (digit < LastDivisor)
            texts.push_back({IntToStr(digit), carries, row});
    }
    return texts;
}

void TDivisionSet::DrawSet(TCanvas &canvas) const {
    const int size = geometry_.SetFontSize(canvas.PixelsPerInch());
    // The automatic size follows the unit height alone, which at a large unit height for the
    // width would spill the digits out of their columns; a size the user chose stays as it is.
    if (geometry_.FontSize() > 0)
        canvas.SetFontSize(size);
    else
        FitFontSize(canvas, size, Texts());
    const I divisorLeft = geometry_.IndexRodLeft(), top = geometry_.HeaderTop();
    DrawDivisorRuler(divisorLeft, top, canvas);
    for (int digit = 0; digit <= 9; ++digit)
        DrawRuler(digit, RulerLeft(divisorLeft, digit), top, canvas);
    // Ten digit rulers stand before it.
    DrawRemainderRuler(RemainderRulerLeft(divisorLeft, 10), top, canvas);
}

std::int64_t TDivisionSet::PictureWidth() const {
    // Twelve rulers with their gaps, two of these doubled, take 12 widths and 13 gaps; the
    // thirteenth width is split into half a ruler of margin on each side. Widening the first term
    // keeps the sum and product in 64 bits.
    return (std::int64_t{geometry_.RodWidth()} + geometry_.RodGap()) * 13;
}

std::int64_t TDivisionSet::PictureHeight() const {
    // The 45 rows of a ruler and half a row of margin above and below.
    return std::int64_t{geometry_.UnitHeight()} * 46;
}

void TDivisionSet::DrawPicture(TCanvas &canvas) const {
    canvas.SetPenColor(clBlack);
    canvas.SetBrushColor(clWhite);
    // A size beyond 32 bits is cut to the largest int, so the frame's corner cannot wrap to a
    // negative place.
    auto toInt = [](std::int64_t value) {
        return int(std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::int32_t>::max()));
    };
    // Drawn before the set, because its white filling would cover the rulers.
    canvas.Rectangle(0, 0, toInt(PictureWidth()), toInt(PictureHeight()));
    DrawSet(canvas);
}
