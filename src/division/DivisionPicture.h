#pragma once

#include "Division.h"
#include "DivisionSet.h"
#include "DivisionSteps.h"
#include "multiply/MultiplicationPicture.h"
#include "rods/RodSet.h"
#include "worked/WorkedMeasures.h"

#include <algorithm>
#include <cstdint>
#include <optional>

// The picture of a division, at the rod set's measures and the automatic font size, by the way
// the division was worked (TDivision::TMethod):
//
//   Rulers        the divisor ruler, the rulers of the number's digits and the remainder ruler,
//                 laid out as the dividing set is. In box d the path is marked in PathColor: row
//                 0 of the divisor ruler, on every digit ruler the cell of the row entered with
//                 its quotient digit and the mark followed, and the remainder reached on the
//                 remainder ruler. Under the rulers, the quotient one digit per ruler, leading
//                 zeros left out, and the remainder under the remainder ruler.
//   LongDivision  the index rod and the multiplying rods of the divisor, the paths of the nine
//                 multipliers marked, and level with box k, right of the rods, "x k" and the
//                 multiple as read. Under the rods the long division as it is written: the
//                 divisor and the dividend under a bar, the quotient digits above it; for each
//                 step the multiple taken with a note of it (k x divisor), a rule, and the
//                 difference with the next digit brought down on a pale tint. The last
//                 difference is the remainder.
//   ByOne         the quotient, the number itself, one digit per column, and after it "Rem" and
//                 the remainder 0.
//
// The rulers or the divisor's rods may be cut down to some of their boxes, and a long division's
// written work may stand right of the rods instead of under them (TDivisionLayout). The
// automatic font is made smaller where the unit height alone would choose one too wide for the
// columns (FitFontSize). Positions that leave the 32-bit range raise EIntOverflow.
struct TDivisionLayout {
    // The boxes of the rulers or of the divisor's rods; all of them when not given.
    std::optional<TBoxStack> Boxes;
    // A long division's work right of the rods, its first line level with their headers.
    bool WorkBeside = false;
};

class TDivisionPicture {
public:
    static constexpr TColor PathColor = TMultiplicationPicture::PathColor;
    static constexpr TColor BroughtDownColor = 0xFFD9B3; // a pale orange behind black digits

    TDivisionPicture(TDivision division, const TRodSet &rods, TDivisionLayout layout = {});

    const TDivision &Division() const { return division_; }
    const TRodGeometry &Geometry() const { return geometry_; }
    // The boxes of the rulers (for a long division, of the rods).
    const TBoxStack &Boxes() const { return boxes_; }
    // The room a text keeps from the lines around it when the font is chosen: 1 by default.
    void SetTextInset(int inset);
    // The lines written in large digits, `rows` unit rows high each, in the font of
    // SetLineFont, and so the multiples read right of a long division's rods; by default they
    // are one row high in the rods' font.
    void SetLargeLines(int rows) {
        lineRows_ = std::max(1, rows);
        largeLines_ = true;
    }

    // The size of the surface that holds the whole picture.
    std::int32_t Width() const;
    std::int32_t Height() const;

    // Draws the picture, whole or at a step (TDivisionView, of this picture's division), from
    // the surface's origin. At a step it shows what is read and written up to it: for the
    // rulers the path and the quotient so far, the row entered framed twice and the row the
    // mark leads to framed once; for a long division the multiples read so far and the steps
    // of the work done. Sets the font size as a full set does and leaves it so; leaves the pen
    // black and the brush white.
    void Draw(TCanvas &canvas, const TDivisionView &view = {}) const;
    // The font size Draw sets (and sets it).
    int SetFont(TCanvas &canvas) const;
    // The font size of the written lines (and sets it): for large lines the largest at which a
    // digit, and "Rem", fits a rod's width and the line's height.
    int SetLineFont(TCanvas &canvas) const;
    // Where a step of this picture's division reads or writes: the row entered on a ruler, the
    // remainder's row, the box a multiple is read from with the multiple, the lines a step of
    // the long division writes, the quotient.
    TRodArea StepArea(const TDivisionStep &step) const;

    // For the rulers: the left edges, and the top of box d on every ruler.
    CheckedInt DivisorRulerLeft() const;
    CheckedInt RulerLeft(int position) const; // the ruler of the number's digit at `position`
    CheckedInt RemainderRulerLeft() const;
    CheckedInt DivisorBoxTop() const;
    // The top of written line `line` under the rulers or the rods.
    CheckedInt LineTop(int line) const;
    // For a long division: the rods, laid out as for a multiplication by one digit.
    const std::optional<TMultiplicationPicture> &Rods() const { return rods_; }
    // For a long division, the written work's column `column` (0 the divisor's first digit).
    CheckedInt ColumnLeft(int column) const;

private:
    int lineCount() const;
    CheckedInt lineHeight() const;
    TRodArea lineArea(CheckedInt left, int line) const;
    int workColumn() const;
    CheckedInt rodsRight() const;
    int dividendColumn(int digit) const;
    void drawRulers(TCanvas &canvas, const TDivisionView &view) const;
    void writeMultiples(TCanvas &canvas, int read) const;
    void drawLongDivision(TCanvas &canvas, const TDivisionView &view) const;
    void drawByOne(TCanvas &canvas) const;
    // The digits right-aligned so that the last stands in `lastColumn` of line `line`.
    void writeDigits(TCanvas &canvas, const QString &digits, int lastColumn, int line) const;

    TDivision division_;
    TRodGeometry geometry_;
    TDivisionSet set_;
    TBoxStack boxes_;
    bool workBeside_;
    int textInset_ = 1;
    int lineRows_ = 1;
    bool largeLines_ = false;
    std::optional<TMultiplicationPicture> rods_;
};

// The picture of a division at the measures of the multiplication window and command line, its
// size known before anything is drawn; the number and divisor as typed, or NUMBER/DIVISOR. Bad
// input, or measures outside their ranges, raise EInputError with the message for the user.
TDivisionPicture DivisionPictureFor(const QString &number, const QString &divisor,
                                    const TWorkedMeasures &measures);
TDivisionPicture DivisionPictureFor(const QString &argument, const TWorkedMeasures &measures);
