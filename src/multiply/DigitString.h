#pragma once

#include <QString>

// Non-negative whole numbers written as strings of the digits 0 to 9, of any length.

// The digits without leading zeros; "0" for a number that is all zeros.
QString WithoutLeadingZeros(const QString &digits);

// The exact sum, without leading zeros.
QString AddDigitStrings(const QString &a, const QString &b);

// The number times ten to the `places`: the digits followed by `places` zeros.
QString ShiftedLeft(const QString &digits, int places);

// -1, 0 or 1 as a is less than, equal to or greater than b, by value (leading zeros ignored).
int CompareDigitStrings(const QString &a, const QString &b);

// The exact difference a - b of two numbers with a >= b, without leading zeros.
QString SubtractDigitStrings(const QString &a, const QString &b);

// A character as a one-line message names it: "a space", 'x' in quotes, or, for a character that
// does not print (a line break, a tab, a control character), its code point, "U+000A".
QString CharacterForMessage(QChar c);
