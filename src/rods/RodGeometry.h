#pragma once

#include "CheckedInt.h"
#include "canvas/Types.h"

#include <array>
#include <cstdint>

// An area of a rod in which a text is centred: from (Left, Top), Width by Height.
struct TRodArea {
    CheckedInt Left;
    CheckedInt Top;
    CheckedInt Width;
    CheckedInt Height;
};

// Where every part of a rod sits, from the four measures of a set: the rod width and the height
// of one unit row (device units), the gap between neighbouring rods and the font size (points;
// 0 or less picks the size from the unit height).
//
// Down a rod: a header one unit row high, then a stack of boxes, each beginning where the one
// before ends; the box for index n is n rows high. The multiplying rods stack the indexes 1 to
// 9; a rod may start its stack at another first index.
// Across a rod: a box of a digit rod has its divider at three quarters of the rod width, with
// the digit column right of it; the index rod has its carry line at two thirds, with the carry
// numbers right of it.
// Along a row of rods: the index rod first, then the digit rods, RodGap apart, with twice the
// gap between the index rod and the first digit rod.
//
// Every position is computed in 32 bits when it is asked for, so that a drawing refuses
// measures too large (EIntOverflow) at the very step that needs the position.
class TRodGeometry {
public:
    constexpr TRodGeometry(std::int32_t rodWidth, std::int32_t unitHeight, std::int32_t rodGap = 0,
                           std::int32_t fontSize = 0)
        : rodWidth_(rodWidth), unitHeight_(unitHeight), rodGap_(rodGap), fontSize_(fontSize) {}

    std::int32_t RodWidth() const { return rodWidth_; }
    std::int32_t UnitHeight() const { return unitHeight_; }
    std::int32_t RodGap() const { return rodGap_; }
    std::int32_t FontSize() const { return fontSize_; }
    // The same measures with another gap.
    TRodGeometry WithGap(std::int32_t rodGap) const;

    // The font size a set is drawn in: FontSize when positive, otherwise -T with
    // T = ((UnitHeight - 8) * 72) / pixelsPerInch truncated toward zero.
    std::int32_t SetFontSize(int pixelsPerInch) const;

    // Across a rod whose left edge is `left`.
    CheckedInt Right(CheckedInt left) const;
    // left + (numerator * RodWidth) / denominator: a line at that fraction of the rod.
    CheckedInt AtFraction(CheckedInt left, int numerator, int denominator) const;
    CheckedInt DividerX(CheckedInt left) const;   // a digit box's divider, at three quarters
    CheckedInt CarryLineX(CheckedInt left) const; // the index rod's carry line, at two thirds

    // Down a box or a rod whose top is `top`.
    CheckedInt RowTop(CheckedInt top, CheckedInt row) const;    // top + row * UnitHeight
    CheckedInt RowMiddle(CheckedInt top, CheckedInt row) const; // RowTop + UnitHeight / 2
    // Unit rows from the top of a rod's header to the top of the box for `index`, in a stack
    // that begins with `firstIndex`: 1 + firstIndex + ... + (index - 1).
    static CheckedInt RowsAbove(int index, int firstIndex = 1);
    // Unit rows of a whole rod whose stack runs from `firstIndex` to `lastIndex`.
    static CheckedInt RodRows(int lastIndex, int firstIndex = 1);
    CheckedInt BoxTop(CheckedInt headerTop, int index, int firstIndex = 1) const;

    // Along a row of rods. A set begins half a rod width from the left and half a row from the
    // top of the surface.
    CheckedInt IndexRodLeft() const; // RodWidth / 2
    CheckedInt HeaderTop() const;    // UnitHeight / 2
    CheckedInt Pitch() const;        // RodWidth + RodGap, from one rod's left edge to the next's
    // The left edge of the digit rod at `position` (0 the first) in a row whose index rod
    // begins at `indexRodLeft`.
    CheckedInt RodLeft(CheckedInt indexRodLeft, int position) const;

    // Areas for texts, of the rod whose left edge is `left`.
    TRodArea RowArea(CheckedInt left, CheckedInt top) const; // whole width, one row: a header
    TRodArea BoxArea(CheckedInt left, CheckedInt boxTop, CheckedInt rows) const; // whole width
    // Row `row` of a digit box's column, right of the divider.
    TRodArea DigitCell(CheckedInt left, CheckedInt boxTop, CheckedInt row) const;
    // Row `row` of an index box's carry numbers, right of the carry line.
    TRodArea CarryCell(CheckedInt left, CheckedInt boxTop, CheckedInt row) const;

    // A triangle of the digit box from (left, boxTop): its base on the divider from the top of
    // row `firstRow` to the top of row `endRow`, its tip on the box's left edge at the middle
    // of row `tipRow`. In this order: base top, tip, base bottom.
    std::array<TPoint, 3> Triangle(CheckedInt left, CheckedInt boxTop, CheckedInt firstRow,
                                   CheckedInt endRow, CheckedInt tipRow) const;

private:
    std::int32_t rodWidth_;
    std::int32_t unitHeight_;
    std::int32_t rodGap_;
    std::int32_t fontSize_;
};
