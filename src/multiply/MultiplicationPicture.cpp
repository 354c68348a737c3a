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

TColor TMultiplicationPicture::PathColorOf(int reading) {
    constexpr int colors = int(std::size(PathColors));
    return PathColors[((reading % colors) + colors) % colors];
}

std::int32_t TMultiplicationPicture::LabelLeft() const {
    const int rods = int(multiplication_.Number.size());
    return (I(RodLeft(rods - 1)) + rods_.RodWidth + I(rods_.RodWidth) / 2).get();
}

// Room for the longest label, at two thirds of a unit row per character: the automatic font's
// em is eight units less than a row, and no character of a label is wider than two thirds of
// an em.
std::int32_t TMultiplicationPicture::labelWidth() const {
    if (multiplication_.Readings.size() < 2)
        return 0;
    qsizetype characters = 0;
    for (const TReading &reading : multiplication_.Readings)
        characters = std::max(characters, TMultiplicationSteps::LabelOf(reading).size());
    return (I(int(characters)) * ((I(rods_.UnitHeight) * 2) / 3) + I(rods_.RodWidth) / 2).get();
}

std::int32_t TMultiplicationPicture::Width() const {
    return (I(LabelLeft()) + labelWidth()).get();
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

void TMultiplicationPicture::Draw(TCanvas &canvas, const TMultiplicationView &view) const {
    canvas.SetFontSize(rods_.AutomaticFontSize(canvas.PixelsPerInch()));
    drawRods(canvas);
    const auto &readings = multiplication_.Readings;
    for (int reading = 0; reading < int(readings.size()); ++reading) {
        const int places = int(readings[reading].Steps.size()) + 1;
        markPath(canvas, readings[reading], PathColorOf(reading), view.PlacesOf(reading, places));
    }
    writeResults(canvas, view);
    if (const TMultiplicationStep *step = view.Current())
        markStep(canvas, *step);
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
                                      std::int32_t boxTop, std::int32_t index, std::int32_t row,
                                      TColor color) const {
    const I unit = rods_.UnitHeight;
    I top = I(boxTop) + I(row) * unit, bottom = top + unit;
    if (row == 0)
        top = top + 1;
    if (row == index - 1)
        bottom = bottom - 1;
    canvas.SetPenColor(color);
    canvas.SetBrushColor(color);
    canvas.Rectangle((I(left) + 1).get(), top.get(), (I(right) - 1).get(), bottom.get());
}

// The path up to `places` places from the right: the rods read, then the index rod.
void TMultiplicationPicture::markPath(TCanvas &canvas, const TReading &reading, TColor color,
                                      int places) const {
    const std::int32_t index = reading.Multiplier;
    if (index < 1 || reading.Steps.empty() || places < 1)
        return;
    const I rodWidth = rods_.RodWidth, unit = rods_.UnitHeight;
    const I y = BoxTop(index);
    const int rods = int(reading.Steps.size());
    for (int position = std::max(0, rods - places); position < rods; ++position) {
        const TRodStep &step = reading.Steps[position];
        const TBoxFace box(step.Digit, index);
        const I x = RodLeft(position);
        const I dividerX = x + (I(3) * rodWidth) / 4;

        // The digit read, on its tinted cell, where the box writes it.
        markCell(canvas, dividerX.get(), (x + rodWidth).get(), y.get(), index, step.Row, color);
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
        canvas.SetBrushColor(color);
        canvas.Polygon(corners);
    }
    if (places <= rods)
        return;

    // The carry number on the index rod, where the path ends.
    const I left = IndexRodLeft();
    const I carryX = (I(2) * rodWidth) / 3;
    markCell(canvas, (left + carryX).get(), (left + rodWidth).get(), y.get(), index,
             reading.IndexRow, color);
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

// A frame `thickness` pixels wide just inside the row of the multiplier's box between `left`
// and `right`.
void TMultiplicationPicture::frameRow(TCanvas &canvas, std::int32_t left, std::int32_t right,
                                      std::int32_t index, std::int32_t row, int thickness) const {
    const I top = I(BoxTop(index)) + I(row) * rods_.UnitHeight;
    canvas.SetPenColor(clBlack);
    for (int inset = 1; inset <= thickness; ++inset) {
        const I l = I(left) + inset, t = top + inset;
        const I r = I(right) - 1 - inset, b = top + rods_.UnitHeight - 1 - inset;
        canvas.MoveTo(l.get(), t.get());
        canvas.LineTo(r.get(), t.get());
        canvas.LineTo(r.get(), b.get());
        canvas.LineTo(l.get(), b.get());
        canvas.LineTo(l.get(), t.get());
    }
}

void TMultiplicationPicture::markStep(TCanvas &canvas, const TMultiplicationStep &step) const {
    using TKind = TMultiplicationStep::TKind;
    if (step.Kind != TKind::Rod && step.Kind != TKind::IndexRod)
        return;
    const std::int32_t index = multiplication_.Readings[step.Reading].Multiplier;
    const I rodWidth = rods_.RodWidth;
    auto leftOf = [this](int rod) { return rod < 0 ? IndexRodLeft() : RodLeft(rod); };
    const I left = leftOf(step.Rod);
    frameRow(canvas, left.get(), (left + rodWidth).get(), index, step.Row, 2);
    if (step.Kind == TKind::Rod) {
        const I next = leftOf(step.Rod - 1);
        frameRow(canvas, next.get(), (next + rodWidth).get(), index, step.NextRow, 1);
    }
}

void TMultiplicationPicture::writeResults(TCanvas &canvas, const TMultiplicationView &view) const {
    canvas.SetPenColor(clBlack);
    canvas.SetBrushColor(clWhite);
    const int lastColumn = int(multiplication_.Number.size());
    const auto &readings = multiplication_.Readings;
    for (int line = 0; line < int(readings.size()); ++line)
        writeLine(canvas, line, view.LineOf(line, readings[line].Product),
                  lastColumn - readings[line].Shift);
    if (readings.size() < 2)
        return;

    // Each partial product's label, once its line is begun, on a patch of its path's colour.
    for (int line = 0; line < int(readings.size()); ++line) {
        if (view.PlacesOf(line, 1) == 0)
            continue;
        const QString label = TMultiplicationSteps::LabelOf(readings[line]);
        const I h = canvas.TextHeight(label);
        canvas.SetBrushColor(PathColorOf(line));
        canvas.TextOut(LabelLeft(), (I(LineTop(line)) + (I(rods_.UnitHeight) - h) / 2).get(),
                       label);
    }
    canvas.SetBrushColor(clWhite);
    if (!view.SumShown())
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
