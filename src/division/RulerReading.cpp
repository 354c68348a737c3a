/*
 * Follows the marks from box to box: the row one ruler leads to is the row entered on the next.
 */
#include "RulerReading.h"

#include "DivisionBoxFace.h"
#include "multiply/DigitString.h"

TRulerReading ReadRulers(const QString &number, int divisor) {
    TRulerReading reading;
    reading.Divisor = divisor;
    reading.Steps.reserve(number.size());
    int row = 0;
    for (const QChar character : number) {
        const TDivisionBoxFace box(character.digitValue(), divisor);
        const TRulerStep step{box.Digit, row, box.Quotient(row), box.TargetRow(row)};
        reading.Steps.push_back(step);
        reading.QuotientDigits += QChar(u'0' + step.Quotient);
        // For 156 and divisor 4 the rows entered are 0, 1, 3, the digits 0, 3, 9 and the remainder
        // 0.
        row = step.TargetRow;
    }
    reading.Remainder = row;
    reading.Quotient = WithoutLeadingZeros(reading.QuotientDigits);
    return reading;
}
