#pragma once

#include "multiply/RodReading.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

// One step of a long division, as it is written down: the partial dividend, the largest of the
// divisor's multiples not above it, their difference, and the number's next digit brought down
// beside the difference to make the next partial dividend.
struct TLongDivisionStep {
    int Last;                         // the number's digit (index) the partial dividend ends at
    QString Partial;                  // the partial dividend, without leading zeros
    int Digit;                        // the quotient digit: how many times the divisor goes in
    QString Multiple;                 // Digit times the divisor, as read off the rods; "0" for 0
    QString Difference;               // Partial - Multiple, without leading zeros
    std::optional<QChar> BroughtDown; // the next digit of the number; none after the last step
};

// A number divided by a divisor of several digits with the multiplying rods: the divisor's rods
// read for the multipliers 1 to 9 give its nine multiples, and the long division takes from them
// at every step the largest multiple not above the partial dividend.
//
// The first partial dividend is the shortest beginning of the number that is not below the
// divisor (the whole number when there is none); each further step brings down one digit.
struct TLongDivision {
    QString Number;                    // the digits as given
    QString Divisor;                   // without leading zeros, not 0
    std::array<TReading, 9> Multiples; // [k - 1]: the divisor's rods read for the multiplier k
    std::vector<TLongDivisionStep> Steps;
    QString Quotient;  // without leading zeros
    QString Remainder; // without leading zeros
};

// `number`: the digits 0 to 9 only, at least one. `divisor`: the digits 0 to 9 only, not 0.
TLongDivision LongDivideWithRods(const QString &number, const QString &divisor);
