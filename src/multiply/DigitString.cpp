#include "DigitString.h"

#include <algorithm>

QString WithoutLeadingZeros(const QString &digits) {
    qsizetype first = 0;
    while (first + 1 < digits.size() && digits[first] == u'0')
        ++first;
    return digits.isEmpty() ? QStringLiteral("0") : digits.mid(first);
}

QString AddDigitStrings(const QString &a, const QString &b) {
    const qsizetype length = std::max(a.size(), b.size());
    QString sum(length + 1, u'0');
    int carry = 0;
    for (qsizetype place = 0; place < length; ++place) {
        const int da = place < a.size() ? a[a.size() - 1 - place].digitValue() : 0;
        const int db = place < b.size() ? b[b.size() - 1 - place].digitValue() : 0;
        const int total = da + db + carry;
        sum[length - place] = QChar(u'0' + total % 10);
        carry = total / 10;
    }
    sum[0] = QChar(u'0' + carry);
    return WithoutLeadingZeros(sum);
}

QString ShiftedLeft(const QString &digits, int places) {
    return digits + QString(std::max(places, 0), u'0');
}
