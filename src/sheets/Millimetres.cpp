#include "Millimetres.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

std::optional<double> ParseMillimetres(QStringView text, QStringView decimalPoints) {
    const QStringView trimmed = text.trimmed();
    qsizetype digits = 0;
    while (digits < trimmed.size() && isDigit(trimmed[digits]))
        ++digits;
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
    return QString::number(mm, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

QString LocalMillimetreText(double mm) {
    return MillimetreText(mm).replace(u'.', QLocale().decimalPoint());
}
