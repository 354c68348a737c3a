#include "MultiplicationPicture.h"

#include "BoxFace.h"
#include "canvas/Conversion.h"
#include "rods/CheckedInt.h"
#include "rods/RodParts.h"

#include <algorithm>
#include <array>

namespace {

using I = CheckedInt;

// Rows of a rod from the top of its header: the header, then 45 rows of boxes.
constexpr int RodRows = 46;

} // namespace

TMultiplicationPicture::TMultiplicationPicture(TMultiplication multiplication, const TRodSet &rods)
    : multiplication_(std::move(multiplication)), rods_(rods) {}

std::int32_t TMultiplicationPicture::IndexRodLeft() const {
    const I extraColumns = int(multiplication_.Multiplier.size()) - 1;
    return (extraColumns * (I(rods_.RodWidth) + rods_.RodGap) + I(rods_.RodWidth) / 2).get();
}

std::int32_t TMultiplicationPicture::RodLeft(int position) const {
    const I pitch = I(rods_.RodWidth) + rods_.RodGap;
    return (I(IndexRodLeft()) + rods_.RodGap + I(position + 1) * pitch).get();
}

std::int32_t TMultiplicationPicture::BoxTop(int index) const {
    const I unit = rods_.UnitHeight;
    return (unit / 2 + unit + I(index * (index - 1) / 2) * unit).get();
}

int TMultiplicationPicture::LineCount() const {
    const int readings = int(multiplication_.Readings.size());
    return readings > 1 ? readings + 1 : readings;
}

std::int32_t TMultiplicationPicture::LineTop(int line) const {
    const I unit = rods_.UnitHeight;
    return (unit / 2 + I(RodRows + 1 + line) * unit).get();
}

std::int32_t TMultiplicationPicture::Width() const {
    const int rods = int(multiplication_.Number.size());
    return (I(RodLeft(rods - 1)) + rods_.RodWidth + I(rods_.RodWidth) / 2).get();
}

std::int32_t TMultiplicationPicture::Height() const {
    return (I(LineTop(LineCount())) + I(rods_.UnitHeight) / 2).get();
}

// Column 0 lies under the index rod, columns 1 to n under the rods, lower ones further left.
std::int32_t TMultiplicationPicture::columnLeft(int column) const {
    if (column >= 1)
        return RodLeft(column - 1);
    return (I(IndexRodLeft()) + I(column) * (I(rods_.RodWidth) + rods_.RodGap)).get();
}

void TMultiplicationPicture::Draw(TCanvas &canvas) const {
    canvas.SetFontSize(rods_.AutomaticFontSize(canvas.PixelsPerInch()));
    drawRods(canvas);
    for (const TReading &reading : multiplication_.Readings)
        markPath(canvas, reading);
    writeResults(canvas);
    canvas.SetPenColor(clBlack);
    canvas.SetBrushColor(clWhite);
}

void TMultiplicationPicture::drawRods(TCanvas &canvas) const {
    const I headerTop = I(rods_.UnitHeight) / 2;
    canvas.SetPenColor(clBlack);
    canvas.SetBrushColor(clWhite);
    DrawIndexRod(canvas, IndexRodLeft(), headerTop.get(), rods_.RodWidth, rods_.UnitHeight, 9);
    for (int position = 0; position < multiplication_.Number.size(); ++position)
        DrawDigitRod(rods_, canvas, multiplication_.Number[position].digitValue(),
                     RodLeft(position), headerTop.get(), 9);
}

// Tints the cell of `row` in the box from `boxTop`, between the column's left line and the
// box's right border, sparing the box's own top and bottom borders.
void TMultiplicationPicture::markCell(TCanvas &canvas, std::int32_t left, std::int32_t right,
                                      std::int32_t boxTop, std::int32_t index,
                                      std::int32_t row) const {
    const I unit = rods_.UnitHeight;
    I top = I(boxTop) + I(row) * unit, bottom = top + unit;
    if (row == 0)
        top = top + 1;
    if (row == index - 1)
        bottom = bottom - 1;
    canvas.SetPenColor(PathColor);
    canvas.SetBrushColor(PathColor);
    canvas.Rectangle((I(left) + 1).get(), top.get(), (I(right) - 1).get(), bottom.get());
}

void TMultiplicationPicture::markPath(TCanvas &canvas, const TReading &reading) const {
    const std::int32_t index = reading.Multiplier;
    if (index < 1 || reading.Steps.empty())
        return;
    const I rodWidth = rods_.RodWidth, unit = rods_.UnitHeight;
    const I y = BoxTop(index);
    for (int position = 0; position < int(reading.Steps.size()); ++position) {
        const TRodStep &step = reading.Steps[position];
        const TBoxFace box(step.Digit, index);
        const I x = RodLeft(position);
        const I dividerX = x + (I(3) * rodWidth) / 4;

        // The digit read, on its tinted cell, where the box writes it.
        markCell(canvas, dividerX.get(), (x + rodWidth).get(), y.get(), index, step.Row);
        const QString text = IntToStr(step.Shown);
        const I w = canvas.TextWidth(text), h = canvas.TextHeight(text);
        canvas.TextOut((dividerX + (x + rodWidth - dividerX - w) / 2).get(),
                       (y + I(step.Row) * unit + (unit - h) / 2).get(), text);

        // The triangle followed, drawn again over the gray one with the same corners.
        const I firstRow = step.Triangle == 0 ? 0 : box.LastOfFirst + 1;
        const I endRow = step.Triangle == 0 ? box.LastOfFirst + 1 : index;
        const I tipY = y + I(box.TipOf(step.Triangle)) * unit + unit / 2;
        const std::array corners{TPoint{dividerX.get(), (y + firstRow * unit).get()},
                                 TPoint{x.get(), tipY.get()},
                                 TPoint{dividerX.get(), (y + endRow * unit).get()}};
        canvas.SetPenColor(clBlack);
        canvas.SetBrushColor(PathColor);
        canvas.Polygon(corners);
    }

    // The carry number on the index rod, where the path ends.
    const I left = IndexRodLeft();
    const I carryX = (I(2) * rodWidth) / 3;
    markCell(canvas, (left + carryX).get(), (left + rodWidth).get(), y.get(), index,
             reading.IndexRow);
    DrawCentredText(canvas, IntToStr(reading.IndexRow), (left + carryX).get(),
                    (y + I(reading.IndexRow) * unit).get(), (rodWidth - carryX).get(), unit.get());
    canvas.SetPenColor(clBlack);
    canvas.SetBrushColor(clWhite);
}

// One digit per column, the last one in column `lastColumn`.
void TMultiplicationPicture::writeLine(TCanvas &canvas, int line, const QString &digits,
                                       int lastColumn) const {
    const int first = lastColumn - int(digits.size()) + 1;
    for (int i = 0; i < digits.size(); ++i)
        DrawCentredText(canvas, QString(digits[i]), columnLeft(first + i), LineTop(line),
                        rods_.RodWidth, rods_.UnitHeight);
}

void TMultiplicationPicture::writeResults(TCanvas &canvas) const {
    canvas.SetPenColor(clBlack);
    canvas.SetBrushColor(clWhite);
    const int lastColumn = int(multiplication_.Number.size());
    const auto &readings = multiplication_.Readings;
    for (int line = 0; line < int(readings.size()); ++line)
        writeLine(canvas, line, readings[line].Product, lastColumn - readings[line].Shift);
    if (readings.size() < 2)
        return;

    const int sumLine = int(readings.size());
    const QString &sum = multiplication_.Product;
    int firstColumn = lastColumn - int(sum.size()) + 1;
    for (const TReading &reading : readings)
        firstColumn =
            std::min(firstColumn, lastColumn - reading.Shift - int(reading.Product.size()) + 1);
    canvas.MoveTo(columnLeft(firstColumn), LineTop(sumLine));
    canvas.LineTo((I(RodLeft(lastColumn - 1)) + rods_.RodWidth).get(), LineTop(sumLine));
    writeLine(canvas, sumLine, sum, lastColumn);
}
