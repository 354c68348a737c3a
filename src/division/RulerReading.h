#pragma once

#include <QString>
#include <vector>

// One ruler's part of reading N / d: the row entered in box d, what it shows and where its mark
// leads on the ruler to the right.
struct TRulerStep {
    int Digit;     // the ruler's digit
    int Row;       // the row entered: the remainder carried in, 0 on the first ruler
    int Quotient;  // the quotient digit that row shows
    int TargetRow; // the row its mark leads to: the remainder carried on
};

// The dividing rulers of a number read for a divisor of one digit 2 to 9: the divisor ruler,
// the rulers of the number's digits from left to right, the remainder ruler. Reading starts at
// row 0 of box d on the first digit's ruler and follows the marks; the row reached on the
// remainder ruler is the remainder. Every value comes from what the boxes show.
struct TRulerReading {
    int Divisor = 0;
    std::vector<TRulerStep> Steps; // one per ruler, in the number's order
    QString QuotientDigits;        // one per ruler, leading zeros as read
    QString Quotient;              // the same without leading zeros
    int Remainder = 0;             // the row reached on the remainder ruler
};

// `number`: the digits 0 to 9 only, at least one. `divisor`: 2 to 9.
TRulerReading ReadRulers(const QString &number, int divisor);
