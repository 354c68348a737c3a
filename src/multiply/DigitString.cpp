/*
 * Does schoolbook arithmetic on numbers held as text, one character per digit, so no integer type
 * limits their length. Sums and differences run from the last digit to the first and are stripped
 * of leading zeros at the end. The functions expect plain digits and do not check for them.
 */
#include "DigitString.h"

#include <QCoreApplication>
#include <algorithm>

QString WithoutLeadingZeros(const QString &digits) {
    qsizetype first = 0;
    // Stops before the last digit, so "000" becomes "0" and not an empty text.
    while (first + 1 < digits.size() && digits[first] == u'0')
        ++first;
    return digits.isEmpty() ? QStringLiteral("0") : digits.mid(first);
}

QString AddDigitStrings(const QString &a, const QString &b) {
    const qsizetype length = std::max(a.size(), b.size());
    // One place more than the longer number takes the last carry: 99 + 1 fills 0 and 0, then puts
    // 1 in front.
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

int CompareDigitStrings(const QString &a, const QString &b) {
    const QString x = WithoutLeadingZeros(a), y = WithoutLeadingZeros(b);
    if (x.size() != y.size())
        return x.size() < y.size() ? -1 : 1;
    // With equal lengths and no leading zeros, character order is numeric order.
    const int order = QString::compare(x, y);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

QString SubtractDigitStrings(const QString &a, const QString &b) {
    QString difference(a.size(), u'0');
    int borrow = 0;
    for (qsizetype place = 0; place < a.size(); ++place) {
        const int da = a[a.size() - 1 - place].digitValue();
        const int db = place < b.size() ? b[b.size() - 1 - place].digitValue() : 0;
        int total = da - db - borrow;
        // For 100 - 1 the last place gives -1, is written as 9 and borrows 1 from the next.
        borrow = total < 0 ? 1 : 0;
        total += borrow * 10;
        difference[a.size() - 1 - place] = QChar(u'0' + total);
    }
    return WithoutLeadingZeros(difference);
}

QString CharacterForMessage(QChar c) {
    if (c == u' ')
        return QCoreApplication::translate("DigitString", "a space");
    if (!c.isPrint() || c.isSpace())
        return QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    return QStringLiteral("'%1'").arg(c);
}
