#include "Multiplication.h"

#include "DigitString.h"
#include "canvas/Errors.h"

#include <QStringList>

namespace {

bool isDecimalDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The first character that is not one of the digits 0 to 9, or nothing.
std::optional<QChar> firstNonDigit(const QString &text) {
    for (const QChar c : text)
        if (!isDecimalDigit(c))
            return c;
    return std::nullopt;
}

} // namespace

QString NumberError(const QString &number) {
    const QString digits = number.trimmed();
    if (digits.isEmpty())
        return QStringLiteral("Type a number to multiply: 1 to %1 digits.")
            .arg(TMultiplication::MaxDigits);
    if (const auto c = firstNonDigit(digits))
        return QStringLiteral("The number may only have the digits 0 to 9; %1 is not a digit.")
            .arg(CharacterForMessage(*c));
    if (digits.size() > TMultiplication::MaxDigits)
        return QStringLiteral("The number has %1 digits; the rods take at most %2.")
            .arg(digits.size())
            .arg(TMultiplication::MaxDigits);
    return {};
}

QString MultiplierError(const QString &multiplier) {
    const QString digits = multiplier.trimmed();
    if (digits.isEmpty())
        return QStringLiteral("Type a multiplier: a digit 1 to 9, or several digits.");
    if (const auto c = firstNonDigit(digits))
        return QStringLiteral("The multiplier may only have the digits 0 to 9; %1 is not a "
                              "digit.")
            .arg(CharacterForMessage(*c));
    if (digits.size() > TMultiplication::MaxDigits)
        return QStringLiteral("The multiplier has %1 digits; at most %2 are taken.")
            .arg(digits.size())
            .arg(TMultiplication::MaxDigits);
    if (WithoutLeadingZeros(digits) == u"0")
        return QStringLiteral("The multiplier is 0; it must be 1 or more.");
    return {};
}

TMultiplication MultiplyWithRods(const QString &number, const QString &multiplier) {
    for (const QString &error : {NumberError(number), MultiplierError(multiplier)})
        if (!error.isEmpty())
            throw EConvertError(error);

    TMultiplication result;
    result.Number = number.trimmed();
    result.Multiplier = multiplier.trimmed();
    result.Product = QStringLiteral("0");
    const qsizetype places = result.Multiplier.size();
    for (int shift = 0; shift < places; ++shift) {
        const int digit = result.Multiplier[places - 1 - shift].digitValue();
        TReading reading = ReadRods(result.Number, digit, shift);
        result.Product = AddDigitStrings(result.Product, ShiftedLeft(reading.Product, shift));
        result.Readings.push_back(std::move(reading));
    }
    return result;
}

std::optional<TMultiplication> CheckedMultiplication(const QString &number,
                                                     const QString &multiplier, QString &error) {
    for (const QString &message : {NumberError(number), MultiplierError(multiplier)}) {
        if (!message.isEmpty()) {
            error = message;
            return std::nullopt;
        }
    }
    error.clear();
    return MultiplyWithRods(number, multiplier);
}

std::optional<TMultiplication> ParseMultiplication(const QString &argument, QString &error) {
    const QStringList parts = argument.split(QChar(u'x'), Qt::KeepEmptyParts, Qt::CaseInsensitive);
    if (parts.size() != 2) {
        error = QStringLiteral("Write the multiplication as NUMBERxMULTIPLIER, for example "
                               "8563x4.");
        return std::nullopt;
    }
    return CheckedMultiplication(parts[0], parts[1], error);
}
