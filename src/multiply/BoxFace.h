#pragma once

#include <cstdint>

// What one box of a digit rod shows, by the same rules the box is drawn with: the box of digit
// `Digit` for multiplier `Index` has Index rows; row k shows the last digit of
// Digit * Index + k, and the triangle covering row k has its tip at the row where reading goes
// on in the same box of the rod to the left. Where the last digit wraps from 9 to 0 inside the
// box, the rows after the wrap belong to a second triangle whose tip lies one row lower.
// For the digits 0 to 9 and the multipliers 1 to 9, every tip lies within the box.
struct TBoxFace {
    TBoxFace(std::int32_t digit, std::int32_t index);

    std::int32_t Digit;
    std::int32_t Index;
    std::int32_t Units;       // last digit of Digit * Index
    std::int32_t Carry;       // the first triangle's tip row
    std::int32_t LastOfFirst; // the first triangle covers rows 0 to LastOfFirst
    bool TwoTriangles;        // the second covers rows LastOfFirst + 1 to Index - 1

    // The digit written in row `row` of the column.
    std::int32_t ShownDigit(std::int32_t row) const { return (Units + row) % 10; }
    // 0 for the first triangle, 1 for the second.
    int TriangleOf(std::int32_t row) const { return row <= LastOfFirst ? 0 : 1; }
    // The row the tip of triangle `triangle` points at.
    std::int32_t TipOf(int triangle) const { return Carry + triangle; }
    // The row on the rod to the left where reading goes on after row `row`.
    std::int32_t TipRow(std::int32_t row) const { return TipOf(TriangleOf(row)); }
};
