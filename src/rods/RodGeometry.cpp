/*
 * Computes positions on demand from the stored measures and holds no other state, so calls may
 * come in any order. Vertical positions build on RowTop and RowsAbove, lines across a rod on
 * AtFraction, and text areas and triangles combine the two. The CheckedInt steps raise
 * EIntOverflow as soon as an intermediate value leaves the range, even where the final result
 * would fit.
 */
#include "RodGeometry.h"

using I = CheckedInt;

TRodGeometry TRodGeometry::WithGap(std::int32_t rodGap) const {
    return TRodGeometry(rodWidth_, unitHeight_, rodGap, fontSize_);
}

std::int32_t TRodGeometry::SetFontSize(int pixelsPerInch) const {
    if (fontSize_ > 0)
        return fontSize_;
    // The product in 32 bits; integer division truncates toward zero as the floating-point
    // quotient, truncated, would for every positive resolution.
    const I product = (I(unitHeight_) - 8) * 72;
    // Unit height 20 at 96 pixels per inch gives 12 * 72 / 96 = 9, so -9. A height of 8 gives 0,
    // and a smaller one turns positive: 5 gives 2.
    return (-(product / pixelsPerInch)).get();
}

I TRodGeometry::Right(I left) const {
    return left + rodWidth_;
}

I TRodGeometry::AtFraction(I left, int numerator, int denominator) const {
    // The product is taken before the division to lose less: three quarters of 50 is 150 / 4 = 37,
    // not 3 * 12 = 36.
    return left + (I(numerator) * rodWidth_) / denominator;
}

I TRodGeometry::DividerX(I left) const {
    return AtFraction(left, 3, 4);
}

I TRodGeometry::CarryLineX(I left) const {
    return AtFraction(left, 2, 3);
}

I TRodGeometry::RowTop(I top, I row) const {
    return top + row * unitHeight_;
}

I TRodGeometry::RowMiddle(I top, I row) const {
    return RowTop(top, row) + I(unitHeight_) / 2;
}

I TRodGeometry::RowsAbove(int index, int firstIndex) {
    // The header, then the boxes firstIndex to index - 1.
    const I before = I(index) * (I(index) - 1) / 2,
            skipped = I(firstIndex) * (I(firstIndex) - 1) / 2;
    return I(1) + before - skipped;
}

I TRodGeometry::RodRows(int lastIndex, int firstIndex) {
    // A rod ends where the box after its last would begin: for the boxes 1 to 9, 1 + 45 = 46 rows.
    return RowsAbove((I(lastIndex) + 1).get(), firstIndex);
}

I TRodGeometry::BoxTop(I headerTop, int index, int firstIndex) const {
    return RowTop(headerTop, RowsAbove(index, firstIndex));
}

I TRodGeometry::IndexRodLeft() const {
    return I(rodWidth_) / 2;
}

I TRodGeometry::HeaderTop() const {
    return I(unitHeight_) / 2;
}

I TRodGeometry::Pitch() const {
    return I(rodWidth_) + rodGap_;
}

I TRodGeometry::RodLeft(I indexRodLeft, int position) const {
    // The separate gap doubles the space after the index rod. With width 50, gap 4 and the index
    // rod at 25 to 75, position 0 is 25 + 4 + 54 = 83.
    return indexRodLeft + rodGap_ + (I(position) + 1) * Pitch();
}

TRodArea TRodGeometry::RowArea(I left, I top) const {
    return {left, top, rodWidth_, unitHeight_};
}

TRodArea TRodGeometry::BoxArea(I left, I boxTop, I rows) const {
    return {left, boxTop, rodWidth_, rows * unitHeight_};
}

TRodArea TRodGeometry::DigitCell(I left, I boxTop, I row) const {
    const I dividerX = DividerX(left);
    // The width is what remains up to the right edge, so rounding leaves no strip uncovered: width
    // 50 puts the divider at 37 and leaves 13.
    return {dividerX, RowTop(boxTop, row), Right(left) - dividerX, unitHeight_};
}

TRodArea TRodGeometry::CarryCell(I left, I boxTop, I row) const {
    const I carryX = CarryLineX(left);
    return {carryX, RowTop(boxTop, row), Right(left) - carryX, unitHeight_};
}

std::array<TPoint, 3> TRodGeometry::Triangle(I left, I boxTop, I firstRow, I endRow,
                                             I tipRow) const {
    const I dividerX = DividerX(left);
    return {TPoint{dividerX.get(), RowTop(boxTop, firstRow).get()},
            TPoint{left.get(), RowMiddle(boxTop, tipRow).get()},
            TPoint{dividerX.get(), RowTop(boxTop, endRow).get()}};
}
