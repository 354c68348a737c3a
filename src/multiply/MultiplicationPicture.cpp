/*
 * Lays out and draws a multiplication: the index rod and digit rods on top, and under them one
 * line per partial product and, with several readings, their sum. Positions are computed from the
 * rods' geometry, the boxes shown and the rows per line, so the same functions serve for the size,
 * the step areas and the drawing. Draw paints in layers, first rods, then coloured paths, then
 * written lines and last the frames of the current step. The view decides how much of each path
 * and line is shown. Coordinates are calculated in CheckedInt and handed over as plain integers.
 */
#include "MultiplicationPicture.h"

#include "canvas/Conversion.h"
#include "canvas/Units.h"
#include "rods/BoxFace.h"
#include "rods/RodParts.h"

#include <algorithm>

namespace {

using I = CheckedInt;

} // namespace

TMultiplicationPicture::TMultiplicationPicture(TMultiplication multiplication, const TRodSet &rods,
                                               TBoxStack boxes)
    : multiplication_(std::move(multiplication)), geometry_(rods.Geometry()),
      boxes_(std::move(boxes)) {}

std::int32_t TMultiplicationPicture::IndexRodLeft() const {
    // Each multiplier digit after the first moves the rods one pitch to the right, which leaves
    // room for product digits left of the index rod. With n number digits and m multiplier digits
    // a product has at most n + m digits, so its first column is 1 - m, exactly the geometry's own
    // left edge.
    const I extraColumns = int(multiplication_.Multiplier.size()) - 1;
    return (extraColumns * geometry_.Pitch() + geometry_.IndexRodLeft()).get();
}

std::int32_t TMultiplicationPicture::RodLeft(int position) const {
    return geometry_.RodLeft(IndexRodLeft(), position).get();
}

std::int32_t TMultiplicationPicture::BoxTop(int index) const {
    return geometry_.RowTop(geometry_.HeaderTop(), boxes_.RowsAbove(index)).get();
}

int TMultiplicationPicture::LineCount() const {
    const int readings = int(multiplication_.Readings.size());
    // A single reading already is the result, so a sum line appears only from two readings on.
    return readings > 1 ? readings + 1 : readings;
}

// One row is left free between the rods and the first line.
std::int32_t TMultiplicationPicture::LineTop(int line) const {
    const I row = boxes_.Rows() + 1 + I(line) * lineRows_;
    return geometry_.RowTop(geometry_.HeaderTop(), row).get();
}

std::int32_t TMultiplicationPicture::lineHeight() const {
    return (I(geometry_.UnitHeight()) * lineRows_).get();
}

TColor TMultiplicationPicture::PathColorOf(int reading) {
    constexpr int colors = int(std::size(PathColors));
    // The remainder of a negative number is negative in C++, so the count is added and the
    // remainder taken again: reading -1 gets the last colour.
    return PathColors[((reading % colors) + colors) % colors];
}

TColor TMultiplicationPicture::ReadingColor(int reading) const {
    if (pathColours_ == TPathColours::PerReading)
        return PathColorOf(reading);
    // From here on the reading is used as an index and has to be a valid one, unlike above, where
    // PathColorOf wraps it.
    const auto &readings = multiplication_.Readings;
    const int digit = readings[reading].Multiplier;
    if (digit == 0)
        return clWhite;
    // The digits 1 to 9 in the order they first come from the right, up to this one.
    std::vector<int> digits;
    // For the multiplier 4034 the readings hold 4, 3, 0, 4, which collects 4 and 3: both fours get
    // colour 0 and the three gets colour 1.
    for (int r = 0; r <= reading; ++r)
        if (readings[r].Multiplier != 0 && std::ranges::count(digits, readings[r].Multiplier) == 0)
            digits.push_back(readings[r].Multiplier);
    return PathColorOf(int(std::ranges::find(digits, digit) - digits.begin()));
}

std::int32_t TMultiplicationPicture::LabelLeft() const {
    const int rods = int(multiplication_.Number.size());
    // The gap between the last rod and the labels equals the geometry's left margin.
    return (geometry_.Right(RodLeft(rods - 1)) + geometry_.IndexRodLeft()).get();
}

// Room for the longest label, at two thirds of a line's height per character: the automatic
// font's em is eight units less than that, and no character of a label is wider than two
// thirds of an em.
std::int32_t TMultiplicationPicture::labelWidth() const {
    // Labels are written only beside several readings, so a single one needs no room for them.
    if (multiplication_.Readings.size() < 2)
        return 0;
    qsizetype characters = 0;
    for (const TReading &reading : multiplication_.Readings)
        characters = std::max(characters, TMultiplicationSteps::LabelOf(reading).size());
    // The two thirds are rounded down per character before multiplying: at a line height of 50 a
    // character gets 33, and five get 165, plus half a rod's width.
    return (I(int(characters)) * ((I(lineHeight()) * 2) / 3) + I(geometry_.RodWidth()) / 2).get();
}

std::int32_t TMultiplicationPicture::Width() const {
    return (I(LabelLeft()) + labelWidth()).get();
}

std::int32_t TMultiplicationPicture::Height() const {
    // The top of the line after the last one is the bottom of the last, and the header's top
    // margin is repeated below it.
    return (I(LineTop(LineCount())) + geometry_.HeaderTop()).get();
}

// Column 0 lies under the index rod, columns 1 to n under the rods, lower ones further left.
std::int32_t TMultiplicationPicture::columnLeft(int column) const {
    if (column >= 1)
        return RodLeft(column - 1);
    // Column 0 adds nothing and lands on the index rod; negative columns step left by one pitch
    // each.
    return (I(IndexRodLeft()) + I(column) * geometry_.Pitch()).get();
}

int TMultiplicationPicture::SetFont(TCanvas &canvas) const {
    return FitFontSize(canvas, geometry_.SetFontSize(canvas.PixelsPerInch()), RodTexts(geometry_),
                       textInset_);
}

int TMultiplicationPicture::SetLineFont(TCanvas &canvas) const {
    if (!largeLines_)
        return SetFont(canvas);
    // The leading :: reaches the free function; the bare name would find this method.
    return ::SetLineFont(canvas, geometry_, lineRows_, textInset_);
}

void TMultiplicationPicture::Draw(TCanvas &canvas, const TMultiplicationView &view) const {
    SetFont(canvas);
    drawRodsAndPaths(canvas, view);
    if (largeLines_) {
        SetLineFont(canvas);
        writeResults(canvas, view);
        // Back to the box font, so that the steps after the lines do not inherit the larger one.
        SetFont(canvas);
    } else {
        writeResults(canvas, view);
    }
    // Marked last, so that no tint, triangle or text covers the frames.
    if (const TMultiplicationStep *step = view.Current())
        markStep(canvas, *step);
    canvas.SetPenColor(clBlack);
    canvas.SetBrushColor(clWhite);
}

void TMultiplicationPicture::DrawRods(TCanvas &canvas, int readings) const {
    drawRods(canvas);
    const auto &all = multiplication_.Readings;
    // The minimum allows a count larger than the number of readings, and a count of 0 or less
    // draws the bare rods. One place more than the steps includes the index rod, so each path is
    // drawn to its end.
    for (int reading = 0; reading < std::min(readings, int(all.size())); ++reading)
        markPath(canvas, all[reading], ReadingColor(reading), int(all[reading].Steps.size()) + 1);
}

void TMultiplicationPicture::drawRodsAndPaths(TCanvas &canvas,
                                              const TMultiplicationView &view) const {
    drawRods(canvas);
    const auto &readings = multiplication_.Readings;
    for (int reading = 0; reading < int(readings.size()); ++reading) {
        // The places of a full path are its rods plus the index rod, 5 for a four-digit number;
        // the view returns how many of them to show.
        const int places = int(readings[reading].Steps.size()) + 1;
        markPath(canvas, readings[reading], ReadingColor(reading), view.PlacesOf(reading, places));
    }
}

// A rod draws within its own width, its texts fitted to its columns: one whose column lies a rod's
// width or more beside the canvas's clip shows nothing on it.
bool TMultiplicationPicture::rodInSight(const TRect &clip, std::int32_t left) const {
    // The sums are taken in 64 bits, so a coordinate near the 32-bit limit cannot overflow. With a
    // width of 30 and a clip starting at 160, a rod at 100 is left out, since 100 + 60 is not
    // beyond 160, and one at 101 is drawn.
    const std::int64_t width = geometry_.RodWidth();
    return std::int64_t{left} + 2 * width > clip.Left && std::int64_t{left} - width < clip.Right;
}

void TMultiplicationPicture::drawRods(TCanvas &canvas) const {
    const I headerTop = geometry_.HeaderTop();
    const TRect clip = canvas.ClipRect();
    if (rodInSight(clip, IndexRodLeft()))
        DrawIndexRod(geometry_, canvas, IndexRodLeft(), headerTop, boxes_);
    for (int position = 0; position < multiplication_.Number.size(); ++position)
        if (rodInSight(clip, RodLeft(position)))
            DrawDigitRod(geometry_, canvas, multiplication_.Number[position].digitValue(),
                         RodLeft(position), headerTop, boxes_);
    // Has to follow the index rod, whose box numbers it writes over.
    if (pathColours_ == TPathColours::PerDigit)
        markDigitBoxes(canvas);
}

// Each digit's box named on the index rod on a patch of the digit's colour.
void TMultiplicationPicture::markDigitBoxes(TCanvas &canvas) const {
    const auto &readings = multiplication_.Readings;
    for (const int index : boxes_.Indexes()) {
        // A box whose digit is not in the multiplier has no reading and keeps its plain number.
        // For a repeated digit the first reading is enough, as all of them share one colour.
        const auto reading = std::ranges::find(readings, index, &TReading::Multiplier);
        if (reading == readings.end())
            continue;
        canvas.SetBrushColor(ReadingColor(int(reading - readings.begin())));
        DrawCentredText(canvas, IntToStr(index),
                        geometry_.BoxArea(IndexRodLeft(), BoxTop(index), index));
    }
    canvas.SetBrushColor(clWhite);
}

// Tints a cell of a box of `index` rows, within the lines around it, sparing the box's own top
// and bottom borders.
void TMultiplicationPicture::MarkCell(TCanvas &canvas, const TRodArea &cell, std::int32_t index,
                                      std::int32_t row, TColor color) {
    I top = cell.Top, bottom = cell.Top + cell.Height;
    // In a box of one row both conditions hold, and the tint gives way at the top and at the
    // bottom.
    if (row == 0)
        top = top + 1;
    if (row == index - 1)
        bottom = bottom - 1;
    // Pen and brush have to be the same colour: TLessonCanvas recognises a tint by that and
    // shrinks it, where two colours would get a thick border.
    canvas.SetPenColor(color);
    canvas.SetBrushColor(color);
    canvas.Rectangle((cell.Left + 1).get(), top.get(), (cell.Left + cell.Width - 1).get(),
                     bottom.get());
}

// The path up to `places` places from the right: the rods read, then the index rod.
void TMultiplicationPicture::markPath(TCanvas &canvas, const TReading &reading, TColor color,
                                      int places) const {
    const std::int32_t index = reading.Multiplier;
    // Nothing to mark for a multiplier digit 0, a path not yet begun or a box that is not among
    // those shown.
    if (index < 1 || reading.Steps.empty() || places < 1 || !boxes_.Contains(index))
        return;
    const I y = BoxTop(index);
    const int rods = int(reading.Steps.size());
    const TRect clip = canvas.ClipRect();
    // Reading goes from right to left, so with 4 rods 2 places mark positions 2 and 3. With 5
    // places the difference is -1, and the maximum starts the loop at the first rod.
    for (int position = std::max(0, rods - places); position < rods; ++position) {
        const I x = RodLeft(position);
        if (!rodInSight(clip, x.get()))
            continue;
        const TRodStep &step = reading.Steps[position];
        const TBoxFace box(step.Digit, index);

        // The digit read, on its tinted cell, where the box writes it.
        const TRodArea cell = geometry_.DigitCell(x, y, step.Row);
        // The tint covers the whole cell, so the digit has to be written again after it.
        MarkCell(canvas, cell, index, step.Row, color);
        DrawCentredText(canvas, IntToStr(step.Shown), cell);

        // The triangle followed, drawn again over the gray one with the same corners.
        canvas.SetPenColor(clBlack);
        canvas.SetBrushColor(color);
        canvas.Polygon(geometry_.Triangle(x, y, box.FirstRow(step.Triangle),
                                          box.EndRow(step.Triangle), box.TipOf(step.Triangle)));
    }
    // Only a count above the number of rods reaches the index rod: of 4 rods, 4 places end here
    // and 5 go on.
    if (places <= rods)
        return;

    // The carry number on the index rod, where the path ends.
    const TRodArea cell = geometry_.CarryCell(IndexRodLeft(), y, reading.IndexRow);
    MarkCell(canvas, cell, index, reading.IndexRow, color);
    DrawCentredText(canvas, IntToStr(reading.IndexRow), cell);
    canvas.SetPenColor(clBlack);
    canvas.SetBrushColor(clWhite);
}

// One digit per column, the last one in column `lastColumn`.
void TMultiplicationPicture::writeLine(TCanvas &canvas, int line, const QString &digits,
                                       int lastColumn) const {
    // Five digits ending in column 4 start in column 0, under the index rod. An empty text runs
    // through no column and writes nothing.
    const int first = lastColumn - int(digits.size()) + 1;
    for (int i = 0; i < digits.size(); ++i)
        DrawCentredText(canvas, QString(digits[i]),
                        geometry_.BoxArea(columnLeft(first + i), LineTop(line), lineRows_));
}

void TMultiplicationPicture::FrameArea(TCanvas &canvas, const TRodArea &area, int thickness) {
    canvas.SetPenColor(clBlack);
    // Each pass draws a rectangle one unit further in, so the frame thickens inwards and stays
    // within the area. An area 30 wide from 100 covers 100 to 129, and its first rectangle runs
    // from 101 to 128.
    for (int inset = 1; inset <= thickness; ++inset) {
        const I l = area.Left + inset, t = area.Top + inset;
        const I r = area.Left + area.Width - 1 - inset, b = area.Top + area.Height - 1 - inset;
        canvas.MoveTo(l.get(), t.get());
        canvas.LineTo(r.get(), t.get());
        canvas.LineTo(r.get(), b.get());
        canvas.LineTo(l.get(), b.get());
        canvas.LineTo(l.get(), t.get());
    }
}

// The row of the multiplier's box on the rod from `left`, framed.
void TMultiplicationPicture::frameRow(TCanvas &canvas, CheckedInt left, std::int32_t index,
                                      std::int32_t row, int thickness) const {
    FrameArea(canvas, geometry_.RowArea(left, geometry_.RowTop(BoxTop(index), row)), thickness);
}

TRodArea TMultiplicationPicture::LineArea(int line) const {
    const auto &readings = multiplication_.Readings;
    // A line number at or past the readings means the sum, which is not shifted.
    const bool sum = line >= int(readings.size());
    const int last = int(multiplication_.Number.size()) - (sum ? 0 : readings[line].Shift);
    const QString &digits = sum ? multiplication_.Product : readings[line].Product;
    // With a four-digit number, the product 34252 at shift 1 ends in column 3 and starts in column
    // 3 - 5 + 1 = -1. The width is taken up to the right edge of the last digit's column.
    const I left = columnLeft(last - int(digits.size()) + 1);
    return {left, LineTop(line), geometry_.Right(columnLeft(last)) - left, lineHeight()};
}

TRodArea TMultiplicationPicture::StepArea(const TMultiplicationStep &step) const {
    using TKind = TMultiplicationStep::TKind;
    if (step.Kind != TKind::Rod && step.Kind != TKind::IndexRod) {
        // A step that reads no rod is placed on its line, in the column under the index rod, with
        // the line number held to the last line there is.
        const int line = std::min(step.Reading, LineCount() - 1);
        return geometry_.BoxArea(columnLeft(0), LineTop(line), lineRows_);
    }
    const std::int32_t index = multiplication_.Readings[step.Reading].Multiplier;
    // A negative rod number stands for the index rod, as it does in markStep.
    const I left = step.Rod < 0 ? IndexRodLeft() : RodLeft(step.Rod);
    return geometry_.RowArea(left, geometry_.RowTop(BoxTop(index), step.Row));
}

void TMultiplicationPicture::markStep(TCanvas &canvas, const TMultiplicationStep &step) const {
    using TKind = TMultiplicationStep::TKind;
    if (step.Kind != TKind::Rod && step.Kind != TKind::IndexRod)
        return;
    const std::int32_t index = multiplication_.Readings[step.Reading].Multiplier;
    // Without its box on the rods there is no row to frame.
    if (!boxes_.Contains(index))
        return;
    auto leftOf = [this](int rod) { return rod < 0 ? IndexRodLeft() : RodLeft(rod); };
    const I left = leftOf(step.Rod);
    frameRow(canvas, left, index, step.Row, 2);
    if (step.Kind == TKind::Rod) {
        // The path goes on one rod to the left; from rod 0 this gives -1, the index rod. The row
        // being read gets a frame of 2 and the row to read next a frame of 1.
        const I next = leftOf(step.Rod - 1);
        frameRow(canvas, next, index, step.NextRow, 1);
    }
}

void TMultiplicationPicture::writeResults(TCanvas &canvas, const TMultiplicationView &view) const {
    canvas.SetPenColor(clBlack);
    canvas.SetBrushColor(clWhite);
    const int lastColumn = int(multiplication_.Number.size());
    const auto &readings = multiplication_.Readings;
    // Each line ends as many columns left of the last rod as its shift, which lines up digits of
    // equal place value for the sum.
    for (int line = 0; line < int(readings.size()); ++line)
        writeLine(canvas, line, view.LineOf(line, readings[line].Product),
                  lastColumn - readings[line].Shift);
    if (readings.size() < 2)
        return;

    // Each partial product's label, once its line is begun, on a patch of its path's colour.
    for (int line = 0; line < int(readings.size()); ++line) {
        // Asks for a path of one place: 0 means that nothing of this reading is shown yet, so its
        // label waits too.
        if (view.PlacesOf(line, 1) == 0)
            continue;
        const QString label = TMultiplicationSteps::LabelOf(readings[line]);
        const I h = canvas.TextHeight(label);
        canvas.SetBrushColor(ReadingColor(line));
        // Centred by height: a text 30 high in a line of 48 starts 9 below the line's top.
        canvas.TextOut(LabelLeft(), (I(LineTop(line)) + (I(lineHeight()) - h) / 2).get(), label);
    }
    canvas.SetBrushColor(clWhite);
    if (!view.SumShown())
        return;

    const int sumLine = int(readings.size());
    const QString &sum = multiplication_.Product;
    int firstColumn = lastColumn - int(sum.size()) + 1;
    // The rule has to reach over the widest line, which need not be the sum. In 10 x 001 the sum
    // starts in column 1, but the 0 at shift 2 stands in column 0.
    for (const TReading &reading : readings)
        firstColumn =
            std::min(firstColumn, lastColumn - reading.Shift - int(reading.Product.size()) + 1);
    canvas.MoveTo(columnLeft(firstColumn), LineTop(sumLine));
    canvas.LineTo(geometry_.Right(RodLeft(lastColumn - 1)).get(), LineTop(sumLine));
    writeLine(canvas, sumLine, sum, lastColumn);
}
