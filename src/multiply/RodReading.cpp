/*
 * Reads a number's rods for one multiplier digit by following the triangles from the rightmost rod
 * to the index rod. Each rod's tip row becomes the row read on the next, so the loop must run from
 * right to left.
 */
#include "RodReading.h"

#include "DigitString.h"
#include "rods/BoxFace.h"

#include "canvas/Errors.h"
#include <QCoreApplication>

TReading ReadRods(const QString &number, std::int32_t multiplier, int shift) {
    // Within these the boxes' triangles always point inside the box of the rod to the left.
    if (multiplier < 0 || multiplier > 9)
        throw EInputError(QCoreApplication::translate(
            "RodReading", "A reading takes one multiplier digit, 0 to 9."));
    // Compares with the range itself, so digits of other scripts are refused too.
    for (const QChar c : number)
        if (c < u'0' || c > u'9')
            throw EInputError(QCoreApplication::translate(
                "RodReading", "The rods are made for the digits 0 to 9 only."));
    TReading reading;
    reading.Multiplier = multiplier;
    reading.Shift = shift;
    if (multiplier == 0) {
        reading.Product = QStringLiteral("0");
        return reading;
    }
    reading.Steps.resize(number.size());
    QString digits(number.size(), u'0');
    std::int32_t row = 0;
    for (qsizetype rod = number.size() - 1; rod >= 0; --rod) {
        const TBoxFace box(number[rod].digitValue(), multiplier);
        const TRodStep step{box.Digit, row, box.ShownDigit(row), box.TriangleOf(row),
                            box.TipRow(row)};
        reading.Steps[rod] = step;
        digits[rod] = QChar(u'0' + step.Shown);
        row = step.TipRow;
    }
    reading.IndexRow = row;
    // For 46 and 7 the path ends at row 3 over the digits 22, giving 322; for 5 and 1 it ends at
    // row 0, and 05 becomes 5.
    reading.Product = WithoutLeadingZeros(QString::number(row) + digits);
    return reading;
}
