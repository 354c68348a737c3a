#pragma once

#include "RodReading.h"

#include <QString>
#include <optional>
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
};

// What is wrong with the number or the multiplier, as the user should read it; empty when the
// text is fine.
QString NumberError(const QString &number);
QString MultiplierError(const QString &multiplier);

// The multiplication, read from the rods. Texts that NumberError or MultiplierError refuse raise
// EConvertError with that message, the number's first.
TMultiplication MultiplyWithRods(const QString &number, const QString &multiplier);

// The multiplication, or nothing, with the reason in `error`.
std::optional<TMultiplication> CheckedMultiplication(const QString &number,
                                                     const QString &multiplier, QString &error);

// The multiplication written as NUMBERxMULTIPLIER (an "x" or "X" between the two), or nothing,
// with the reason in `error`.
std::optional<TMultiplication> ParseMultiplication(const QString &argument, QString &error);
