#include "RodReading.h"

#include "DigitString.h"
#include "rods/BoxFace.h"

#include <stdexcept>

TReading ReadRods(const QString &number, std::int32_t multiplier, int shift) {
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
        if (row < 0 || row >= box.Index)
            throw std::logic_error("a triangle points outside the box of the rod to its left");
        const TRodStep step{box.Digit, row, box.ShownDigit(row), box.TriangleOf(row),
                            box.TipRow(row)};
        reading.Steps[rod] = step;
        digits[rod] = QChar(u'0' + step.Shown);
        row = step.TipRow;
    }
    reading.IndexRow = row;
    reading.Product = WithoutLeadingZeros(QString::number(row) + digits);
    return reading;
}
