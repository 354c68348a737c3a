/*
 * Reads typed lengths strictly, checking every character before the conversion, and writes lengths
 * back in their shortest form.
 */
#include "Millimetres.h"

#include <QLocale>

namespace {

// ASCII only; QChar::isDigit would also take digits of other scripts.
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

std::optional<double> ParseMillimetres(QStringView text, QStringView decimalPoints) {
    const QStringView trimmed = text.trimmed();
    qsizetype digits = 0;
    while (digits < trimmed.size() && isDigit(trimmed[digits]))
        ++digits;
    // Refuses ".5" and "12345" alike.
    if (digits < 1 || digits > 4)
        return std::nullopt;
    QString number = trimmed.left(digits).toString();
    if (digits < trimmed.size()) {
        const QStringView places = trimmed.mid(digits + 1);
        if (!decimalPoints.contains(trimmed[digits]) || places.isEmpty() || places.size() > 2)
            return std::nullopt;
        for (const QChar c : places)
            if (!isDigit(c))
                return std::nullopt;
        number += QLatin1Char('.') + places.toString();
    }
    return number.toDouble();
}

QString MillimetreText(double mm) {
    QString text = QString::number(mm, 'f', 2);
    if (!text.contains(u'.'))
        return text;
    // Stops at the point, so "20.00" becomes "20." and not "2".
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

QString LocalMillimetreText(double mm) {
    return MillimetreText(mm).replace(u'.', QLocale().decimalPoint());
}
