#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// One rod's part of a reading: the row read in the multiplier's box and the triangle followed.
struct TRodStep {
    std::int32_t Digit;  // the rod's digit
    std::int32_t Row;    // the row read, 0 at the top of the box
    std::int32_t Shown;  // the digit that row shows: the rod's digit of the product
    int Triangle;        // the triangle covering the row: 0 the first, 1 the second
    std::int32_t TipRow; // the row that triangle points at, on the rod to the left
};

// The rods of a number read for one multiplier digit: on the rightmost rod row 0 of the
// multiplier's box, then on each rod the row the triangle of the rod to its right points at,
// and last the carry number on the index rod, which is the leading digit unless it is 0.
// Every value comes from what the boxes show.
struct TReading {
    std::int32_t Multiplier = 0; // 0 to 9; the rods have no box for 0, so 0 reads nothing
    int Shift = 0; // places to the left, as the partial product of long multiplication
    std::vector<TRodStep> Steps; // one per rod in the number's order; none for multiplier 0
    std::int32_t IndexRow = 0;   // the index rod's carry number the path ends at
    QString Product;             // the digits read, without leading zeros (unshifted)
};

// `number`: the digits 0 to 9 only, at least one. `multiplier`: 0 to 9. Anything else raises
// EInputError.
TReading ReadRods(const QString &number, std::int32_t multiplier, int shift = 0);
