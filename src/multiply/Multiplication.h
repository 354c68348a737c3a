#pragma once

#include "RodReading.h"

#include <QString>
#include <vector>

// A number multiplied with the rods: one reading per digit of the multiplier, shifted as the
// partial products of long multiplication, and their exact sum.
//
// The number has 1 to MaxDigits digits, leading zeros and repeated digits allowed. The
// multiplier has 1 to MaxDigits digits and is not 0; a digit 0 inside it reads nothing and adds
// nothing. Both texts are taken without surrounding spaces.
struct TMultiplication {
    static constexpr int MaxDigits = 40;

    QString Number;                 // the digits of the number
    QString Multiplier;             // the digits of the multiplier
    std::vector<TReading> Readings; // one per multiplier digit, the rightmost (shift 0) first
    QString Product;                // the sum of the shifted readings, without leading zeros

    // "NUMBER x MULTIPLIER = PRODUCT".
    QString Line() const;
};

// Every refusal of this library is an EInputError whose message tells the user what is wrong.

// A number or a multiplier the rods cannot work with raises EInputError.
void CheckNumber(const QString &number);
void CheckMultiplier(const QString &multiplier);

// The multiplication, read from the rods. The number is checked first, then the multiplier.
TMultiplication MultiplyWithRods(const QString &number, const QString &multiplier);

// The multiplication written as NUMBERxMULTIPLIER (an "x" or "X" between the two).
TMultiplication ParseMultiplication(const QString &argument);
