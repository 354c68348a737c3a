#pragma once

#include "LongDivision.h"
#include "RulerReading.h"

#include <QString>
#include <optional>

// A number divided with the program's rulers and rods, by the divisor's size:
//   1                  the number itself, remainder 0
//   one digit 2 to 9   read off the dividing rulers
//   several digits     long division with the multiplying rods of the divisor
//
// The number and the divisor each have 1 to MaxDigits digits 0 to 9, taken without surrounding
// spaces; leading zeros are allowed, and a divisor's leading zeros are dropped before it is
// measured, so 07 is divided on the rulers.
struct TDivision {
    static constexpr int MaxDigits = 40;
    enum class TMethod { ByOne, Rulers, LongDivision };

    QString Number;  // as given, without surrounding spaces
    QString Divisor; // as given, without surrounding spaces
    TMethod Method = TMethod::ByOne;
    std::optional<TRulerReading> Reading; // for Rulers
    std::optional<TLongDivision> Long;    // for LongDivision
    QString Quotient;                     // without leading zeros
    QString Remainder;                    // without leading zeros

    // "NUMBER / DIVISOR = QUOTIENT remainder R".
    QString Line() const;
};

// The division. A number or divisor that is empty, has a sign or any other character but the
// digits 0 to 9, has more than MaxDigits digits, or a divisor 0, raises EInputError with a
// message for the user, the number's first.
TDivision Divide(const QString &number, const QString &divisor);

// The division written as NUMBER/DIVISOR; anything else raises EInputError.
TDivision ParseDivision(const QString &argument);
