#pragma once

#include "Multiplication.h"
#include "MultiplicationSteps.h"
#include "canvas/Canvas.h"
#include "canvas/Units.h"
#include "rods/BoxStack.h"
#include "rods/RodSet.h"

#include <algorithm>
#include <cstdint>
#include <limits>

// The picture of a multiplication: the index rod and one digit rod per digit of the number, side
// by side in the number's order, each with its header and its nine boxes, laid out as a full set
// is at the rod set's measures and font size. Over them each reading's path is marked in
// PathColor: in the multiplier's box of every rod the cell of the row read and the triangle
// followed, and on the index rod the carry number the path ends at. Under the rods each reading
// is written one digit per column, under the rod it was read from; with several multiplier
// digits the readings are shifted one column per place, as in long multiplication, and their sum
// follows under a rule.
//
// Columns left of the index rod, one per extra multiplier digit, make room for the shifted
// readings. The rods may be cut down to some of their boxes (TBoxStack): the paths of the
// readings whose box is left out are not marked. The automatic font is made smaller where the
// unit height alone would choose one too wide for the rods' columns (FitFontSize).
// Positions that leave the 32-bit range raise EIntOverflow.
class TMultiplicationPicture {
public:
    // The paths' colours, one per multiplier digit from the right, repeating after the last:
    // hues told apart with the common kinds of colour blindness, each light enough for black
    // digits: orange, sky blue, bluish green, yellow, reddish purple, blue.
    static constexpr TColor PathColors[] = {0xFF8000, 0x56B4E9, 0x009E73,
                                            0xF0E442, 0xCC79A7, 0x0072B2};
    static constexpr TColor PathColor = PathColors[0]; // a one-digit multiplier's
    static TColor PathColorOf(int reading);

    // How the paths are coloured. PerReading: reading r in PathColorOf(r). PerDigit, for rods
    // that show each multiplier digit's box once: every reading of a digit in the colour of
    // that digit, the k-th different digit from the right in PathColorOf(k), its box's index
    // on the index rod on a patch of it; a digit 0, which has no box, has no colour.
    enum class TPathColours { PerReading, PerDigit };

    TMultiplicationPicture(TMultiplication multiplication, const TRodSet &rods,
                           TBoxStack boxes = TBoxStack(1, Units::LastBox));

    const TMultiplication &Multiplication() const { return multiplication_; }
    const TRodGeometry &Geometry() const { return geometry_; }
    const TBoxStack &Boxes() const { return boxes_; }
    // The room a text keeps from the lines around it when the font is chosen: 1 by default.
    void SetTextInset(int inset) { textInset_ = inset; }
    void SetPathColours(TPathColours colours) { pathColours_ = colours; }
    // The lines written in large digits, `rows` unit rows high each, in the font of
    // SetLineFont; by default they are one row high in the rods' font.
    void SetLargeLines(int rows) {
        lineRows_ = std::max(1, rows);
        largeLines_ = true;
    }
    // The colour of the path and label of reading `reading`; white for a digit 0 by digit.
    TColor ReadingColor(int reading) const;

    // The size of the surface that holds the whole picture.
    std::int32_t Width() const;
    std::int32_t Height() const;

    // Draws the picture, whole or at a step, from the surface's origin. Sets the font size as a
    // full set does, made smaller where it does not fit, and leaves it so; leaves the pen black and
    // the brush white. The view's steps are those of this picture's multiplication.
    void Draw(TCanvas &canvas, const TMultiplicationView &view = {}) const;
    // The rods alone with the whole paths of the first `readings` readings marked (of every
    // reading, the first part of Draw, by default); uses the font as it is.
    void DrawRods(TCanvas &canvas, int readings = std::numeric_limits<int>::max()) const;

    // Tints a cell of a box of `rows` rows in `color`, within the lines around it, sparing the
    // box's own top and bottom borders; leaves pen and brush in that colour.
    static void MarkCell(TCanvas &canvas, const TRodArea &cell, std::int32_t rows, std::int32_t row,
                         TColor color);
    // A black frame `thickness` pixels wide just inside the area, one pixel in from its edges:
    // how a step shows the row it reads (twice) and the row it leads to (once).
    static void FrameArea(TCanvas &canvas, const TRodArea &area, int thickness);

    std::int32_t IndexRodLeft() const;
    // The left edge of the rod of the number's digit at `position` (0 the leftmost).
    std::int32_t RodLeft(int position) const;
    // The font size Draw sets (and sets it).
    int SetFont(TCanvas &canvas) const;
    // The font size of the lines written under the rods (and sets it): for large lines the
    // largest at which a digit fits a rod's width and the line's height.
    int SetLineFont(TCanvas &canvas) const;
    // The top of the box for multiplier `index` on every rod; the headers start at UnitHeight / 2.
    std::int32_t BoxTop(int index) const;
    // The top of written line `line` under the rods: the readings, then the sum.
    std::int32_t LineTop(int line) const;
    int LineCount() const;
    // The whole of written line `line`: from the column of its first digit to that of its last.
    TRodArea LineArea(int line) const;
    // Where a step of this picture's multiplication reads: the row of the rod read, the carry
    // number's row on the index rod, for the others their line under the rods.
    TRodArea StepArea(const TMultiplicationStep &step) const;
    // The left edge of the partial products' labels; they are written only for several readings.
    std::int32_t LabelLeft() const;

private:
    std::int32_t columnLeft(int column) const;
    std::int32_t lineHeight() const;
    bool rodInSight(const TRect &clip, std::int32_t left) const;
    void drawRods(TCanvas &canvas) const;
    void markDigitBoxes(TCanvas &canvas) const;
    std::int32_t labelWidth() const;
    void markPath(TCanvas &canvas, const TReading &reading, TColor color, int places) const;
    void drawRodsAndPaths(TCanvas &canvas, const TMultiplicationView &view) const;
    void frameRow(TCanvas &canvas, CheckedInt left, std::int32_t index, std::int32_t row,
                  int thickness) const;
    void markStep(TCanvas &canvas, const TMultiplicationStep &step) const;
    void writeLine(TCanvas &canvas, int line, const QString &digits, int lastColumn) const;
    void writeResults(TCanvas &canvas, const TMultiplicationView &view) const;

    TMultiplication multiplication_;
    TRodGeometry geometry_;
    TBoxStack boxes_;
    int textInset_ = 1;
    TPathColours pathColours_ = TPathColours::PerReading;
    int lineRows_ = 1;
    bool largeLines_ = false;
};
