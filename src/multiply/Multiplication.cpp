/*
 * Checks the two typed numbers and multiplies them one multiplier digit at a time.
 * ParseMultiplication splits a single text and hands both halves to MultiplyWithRods, which
 * refuses bad input by exception before it reads a rod. Each digit's reading is then kept with its
 * shift, while the product grows as a digit string.
 */
#include "Multiplication.h"

#include "DigitString.h"
#include "canvas/Errors.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Only the ASCII digits pass; QChar::isDigit() would also accept the decimal digits of other
// scripts.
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

QString TMultiplication::Line() const {
    return QStringLiteral("%1 x %2 = %3").arg(Number, Multiplier, Product);
}

void CheckNumber(const QString &number) {
    // Only this trimmed copy is checked and the caller's text stays as it is, so a caller that
    // goes on to use the number has to trim it too.
    const QString digits = number.trimmed();
    if (digits.isEmpty())
        throw EInputError(QCoreApplication::translate("Multiplication",
                                                      "Type a number to multiply: 1 to %1 digits.")
                              .arg(TMultiplication::MaxDigits));
    if (const auto c = firstNonDigit(digits))
        throw EInputError(
            QCoreApplication::translate(
                "Multiplication", "The number may only have the digits 0 to 9; %1 is not a digit.")
                .arg(CharacterForMessage(*c)));
    // Leading zeros count towards the limit.
    if (digits.size() > TMultiplication::MaxDigits)
        throw EInputError(
            QCoreApplication::translate("Multiplication",
                                        "The number has %1 digits; the rods take at most %2.")
                .arg(digits.size())
                .arg(TMultiplication::MaxDigits));
}

void CheckMultiplier(const QString &multiplier) {
    const QString digits = multiplier.trimmed();
    if (digits.isEmpty())
        throw EInputError(QCoreApplication::translate(
            "Multiplication", "Type a multiplier: a digit 1 to 9, or several digits."));
    if (const auto c = firstNonDigit(digits))
        throw EInputError(
            QCoreApplication::translate("Multiplication",
                                        "The multiplier may only have the digits 0 to 9; %1 "
                                        "is not a digit.")
                .arg(CharacterForMessage(*c)));
    if (digits.size() > TMultiplication::MaxDigits)
        throw EInputError(
            QCoreApplication::translate("Multiplication",
                                        "The multiplier has %1 digits; at most %2 are taken.")
                .arg(digits.size())
                .arg(TMultiplication::MaxDigits));
    // Compared by value, so "000" is refused while "05" passes.
    if (WithoutLeadingZeros(digits) == u"0")
        throw EInputError(QCoreApplication::translate(
            "Multiplication", "The multiplier is 0; it must be 1 or more."));
}

TMultiplication MultiplyWithRods(const QString &number, const QString &multiplier) {
    CheckNumber(number);
    CheckMultiplier(multiplier);

    TMultiplication result;
    result.Number = number.trimmed();
    result.Multiplier = multiplier.trimmed();
    result.Product = QStringLiteral("0");
    const qsizetype places = result.Multiplier.size();
    // Runs from the rightmost digit, so the shift is also the index in Readings. For 8563 x 42 the
    // readings give 17126 at shift 0 and 34252 at shift 1, and the sum is 17126 + 342520 = 359646.
    for (int shift = 0; shift < places; ++shift) {
        const int digit = result.Multiplier[places - 1 - shift].digitValue();
        TReading reading = ReadRods(result.Number, digit, shift);
        // The reading's product has to be added before the reading is moved into the list below.
        result.Product = AddDigitStrings(result.Product, ShiftedLeft(reading.Product, shift));
        result.Readings.push_back(std::move(reading));
    }
    return result;
}

TMultiplication ParseMultiplication(const QString &argument) {
    // Keeping the empty parts lets "x4" through as two parts, so the number's own check reports
    // the missing number. Texts such as "12" or "2x3x4" do not make two parts and are refused
    // here.
    const QStringList parts = argument.split(QChar(u'x'), Qt::KeepEmptyParts, Qt::CaseInsensitive);
    if (parts.size() != 2)
        throw EInputError(QCoreApplication::translate(
            "Multiplication", "Write the multiplication as NUMBERxMULTIPLIER, for "
                              "example 8563x4."));
    return MultiplyWithRods(parts[0], parts[1]);
}
