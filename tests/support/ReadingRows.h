#pragma once

// For the tests of a reading off the rods or the rulers: random numbers to read, and the rows a
// reading's steps stand at.
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

// `length` random digits, the first of them not 0 where asked.
inline QString randomDigits(QRandomGenerator &random, int length, bool leadingNonZero = false) {
    QString digits;
    for (int i = 0; i < length; ++i)
        digits +=
            QChar(u'0' + (leadingNonZero && i == 0 ? 1 + random.bounded(9) : random.bounded(10)));
    return digits;
}

// The row of every step of the reading, in order: "0 3 1 2".
template <typename Reading> QString rowsOf(const Reading &reading) {
    QStringList rows;
    for (const auto &step : reading.Steps)
        rows << QString::number(step.Row);
    return rows.join(u' ');
}
