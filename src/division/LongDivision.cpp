/*
 * Divides digit strings without turning them into integers, so their length is not bound by an
 * integer type. The nine multiples are read once and then compared with each partial dividend.
 */
#include "LongDivision.h"

#include "multiply/DigitString.h"

TLongDivision LongDivideWithRods(const QString &number, const QString &divisor) {
    TLongDivision division;
    division.Number = number;
    division.Divisor = WithoutLeadingZeros(divisor);
    for (int k = 1; k <= 9; ++k)
        division.Multiples[k - 1] = ReadRods(division.Divisor, k);

    // The first partial dividend: digits taken until the divisor goes in, or all of them.
    int last = 0;
    // For 156 / 12 this stops at 15 with last = 1. For 5 / 12 the digits run out, and the one step
    // gives digit 0 and remainder 5.
    QString partial = number.left(1);
    while (last + 1 < number.size() && CompareDigitStrings(partial, division.Divisor) < 0)
        partial += number[++last];

    QString quotient;
    for (;;) {
        TLongDivisionStep step;
        step.Last = last;
        step.Partial = WithoutLeadingZeros(partial);
        step.Digit = 0;
        step.Multiple = QStringLiteral("0");
        // Tried from the largest down, so the first multiple that fits gives the digit; if none
        // fits, the digit stays 0.
        for (int k = 9; k >= 1; --k) {
            const QString &multiple = division.Multiples[k - 1].Product;
            if (CompareDigitStrings(multiple, step.Partial) <= 0) {
                step.Digit = k;
                step.Multiple = multiple;
                break;
            }
        }
        step.Difference = SubtractDigitStrings(step.Partial, step.Multiple);
        quotient += QChar(u'0' + step.Digit);
        if (last + 1 < number.size())
            step.BroughtDown = number[last + 1];
        division.Steps.push_back(step);
        if (!step.BroughtDown)
            break;
        // A difference of 0 gives a partial such as 06, which the next turn trims.
        partial = step.Difference + *step.BroughtDown;
        ++last;
    }
    division.Quotient = WithoutLeadingZeros(quotient);
    division.Remainder = division.Steps.back().Difference;
    return division;
}
