#pragma once

#include <cstdint>

// What one box of a digit rod shows. The box of digit `Digit` for the multiplier `Index` has
// Index rows; row k shows the last digit of Digit * Index + k, and the triangle covering row k
// has its tip at the row where reading goes on, in the same box of the rod to the left. Where
// the last digit wraps from 9 to 0 inside the box, the rows after the wrap belong to a second
// triangle whose tip lies one row lower; no box has more than two. For the digits 0 to 9 and
// the multipliers 1 to 9, row k's tip is row (Digit * Index + k) div 10, inside the box.
//
// Any digit and index go through the same rules, in 32 bits with division truncating toward
// zero: a negative product shows negative digits. A product outside the 32-bit range raises
// EIntOverflow.
struct TBoxFace {
    TBoxFace(std::int32_t digit, std::int32_t index);

    std::int32_t Digit;
    std::int32_t Index;
    std::int32_t Units;    // last digit of Digit * Index
    std::int32_t Carry;    // the first triangle's tip row
    std::int32_t FirstEnd; // the row after the first triangle's last: Index, or the wrap
    bool TwoTriangles;     // the second covers the rows FirstEnd to Index - 1

    int Triangles() const { return TwoTriangles ? 2 : 1; }
    // The digit written in row `row` of the column.
    std::int32_t ShownDigit(std::int64_t row) const {
        return static_cast<std::int32_t>((Units + row) % 10);
    }
    // 0 for the first triangle, 1 for the second.
    int TriangleOf(std::int64_t row) const { return row < FirstEnd ? 0 : 1; }
    // The rows triangle `triangle` covers: from FirstRow up to, not including, EndRow.
    std::int32_t FirstRow(int triangle) const { return triangle == 0 ? 0 : FirstEnd; }
    std::int32_t EndRow(int triangle) const { return triangle == 0 ? FirstEnd : Index; }
    // The row the tip of triangle `triangle` points at.
    std::int32_t TipOf(int triangle) const { return Carry + triangle; }
    // The row on the rod to the left where reading goes on after row `row`.
    std::int32_t TipRow(std::int64_t row) const { return TipOf(TriangleOf(row)); }
};
