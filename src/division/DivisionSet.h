#pragma once

#include "DivisionBoxFace.h"
#include "canvas/Canvas.h"
#include "rods/BoxStack.h"
#include "rods/FittedFont.h"
#include "rods/RodGeometry.h"

#include <array>
#include <cstdint>
#include <vector>

// The dividing set: ten digit rulers 0 to 9 between a divisor ruler on the left and a remainder
// ruler on the right, at the four measures of the multiplying set and placed by the same rod
// geometry. Every ruler has a header one unit row high and the boxes for the divisors 2 to 9
// below it, box d being d rows high (TDivisionBoxFace).
//
// A digit ruler's box mirrors a multiplying rod's box, since reading goes the other way: the
// quotient digits stand in a column at the left, as wide as a multiplying box's digit column,
// and from each row a slim gray wedge outlined in black leads rightwards; its base is the middle
// half of the row on the column's line, its tip touches the box's right edge at the middle of
// the target row, the row to enter on the ruler to the right. Wedges are drawn shortest first,
// so that the long ones, which cross the most others, lie on top and read unbroken.
//
// The divisor ruler has the index rod's form, headed "Div": each box names its divisor and
// numbers its rows 0 to d - 1, the remainder carried in, right of the carry line. The remainder
// ruler, headed "Rem", shows in row t of each box the remainder t.
//
// Each part draws at any place on any surface, with the surface's font as it is; it sets the pen
// black and the brush white first and leaves them so. Positions that leave the 32-bit range
// raise EIntOverflow.
class TDivisionSet {
public:
    static constexpr int FirstDivisor = TDivisionBoxFace::FirstDivisor;
    static constexpr int LastDivisor = TDivisionBoxFace::LastDivisor;

    explicit TDivisionSet(const TRodGeometry &geometry) : geometry_(geometry) {}
    const TRodGeometry &Geometry() const { return geometry_; }

    // The boxes of a whole ruler, 2 to 9.
    static TBoxStack Boxes() { return TBoxStack(FirstDivisor, LastDivisor); }

    // Down a ruler whose header's top is `top`.
    static CheckedInt RulerRows(); // the header and the boxes 2 to 9: 45
    CheckedInt BoxTop(CheckedInt top, int divisor) const;
    CheckedInt BoxTop(CheckedInt top, const TBoxStack &boxes, int divisor) const;

    // Across a digit ruler's box whose left edge is `left`.
    CheckedInt ColumnRight(CheckedInt left) const; // the quotient column's line
    TRodArea QuotientCell(CheckedInt left, CheckedInt boxTop, CheckedInt row) const;
    // The wedge from `row` to `targetRow`: base top, tip, base bottom.
    std::array<TPoint, 3> Mark(CheckedInt left, CheckedInt boxTop, CheckedInt row,
                               CheckedInt targetRow) const;
    // The rows of a box in the order their marks are drawn.
    static std::vector<int> MarkOrder(const TDivisionBoxFace &face);

    // Along a row of rulers whose divisor ruler begins at `divisorLeft`: the digit ruler at
    // `position` (0 the first), and the remainder ruler after `rulers` digit rulers. The divisor
    // ruler and the first digit ruler stand twice the gap apart, and so do the last digit ruler
    // and the remainder ruler.
    CheckedInt RulerLeft(CheckedInt divisorLeft, int position) const;
    CheckedInt RemainderRulerLeft(CheckedInt divisorLeft, int rulers) const;

    // The parts; a ruler with the boxes of `boxes`, all of them by default.
    void DrawBox(int digit, int divisor, const TPoint &topLeft, TCanvas &canvas) const;
    void DrawRuler(int digit, CheckedInt left, CheckedInt top, TCanvas &canvas,
                   const TBoxStack &boxes = Boxes()) const;
    void DrawDivisorRuler(CheckedInt left, CheckedInt top, TCanvas &canvas,
                          const TBoxStack &boxes = Boxes()) const;
    void DrawRemainderRuler(CheckedInt left, CheckedInt top, TCanvas &canvas,
                            const TBoxStack &boxes = Boxes()) const;

    // Every text of the rulers with the area it is centred in, for a font that fits them
    // (FitFontSize): the headers, the quotient digits in their column, the divisor ruler's row
    // numbers right of its carry line.
    std::vector<TTextArea> Texts() const;

    // The full set from the surface's origin, as a multiplying set is placed: the divisor ruler
    // half a ruler width from the left, the headers half a row from the top. Sets the font size
    // as a multiplying set does, the automatic one no larger than every text's area holds
    // (Texts), and leaves it so.
    void DrawSet(TCanvas &canvas) const;

    // The surface "Draw division set" draws on: (RodWidth + RodGap) * 13 wide and
    // UnitHeight * 46 high, in 64 bits; and its drawing, the set inside a frame around it all.
    std::int64_t PictureWidth() const;
    std::int64_t PictureHeight() const;
    void DrawPicture(TCanvas &canvas) const;

private:
    TRodGeometry geometry_;
};
