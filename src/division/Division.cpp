/*
 * Checks two texts of digits and divides them by one of three methods, chosen by the divisor
 * without its leading zeros. The texts stay strings because 40 digits exceed the built-in
 * integers. Whichever method runs, the quotient and remainder end up in the same two fields, which
 * the printed line reads.
 */
#include "Division.h"

#include "DivisionBoxFace.h"
#include "canvas/Errors.h"
#include "multiply/DigitString.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// 0x2212 is the Unicode minus sign, which text pasted from a document may hold instead of the
// hyphen.
bool isSign(QChar c) {
    return c == u'+' || c == u'-' || c == QChar(0x2212);
}

// Refuses a text that is not 1 to MaxDigits digits; `what` names it in the message.
QString checkedDigits(const QString &text, const QString &what) {
    const QString digits = text.trimmed();
    if (digits.isEmpty())
        throw EInputError(QCoreApplication::translate("Division", "Type the %1: 1 to %2 digits.")
                              .arg(what)
                              .arg(TDivision::MaxDigits));
    for (const QChar c : digits) {
        // Compares with '0' to '9' because QChar::isDigit would also accept the digits of other
        // scripts.
        if (c >= u'0' && c <= u'9')
            continue;
        if (isSign(c))
            throw EInputError(QCoreApplication::translate(
                                  "Division", "The %1 has a sign %2; type its digits only, as "
                                              "the rulers divide whole numbers without signs.")
                                  .arg(what, CharacterForMessage(c)));
        throw EInputError(
            QCoreApplication::translate(
                "Division", "The %1 may only have the digits 0 to 9; %2 is not a digit.")
                .arg(what, CharacterForMessage(c)));
    }
    // Leading zeros count towards the limit. A wrong character is reported first, even in a text
    // that is too long.
    if (digits.size() > TDivision::MaxDigits)
        throw EInputError(
            QCoreApplication::translate("Division", "The %1 has %2 digits; at most %3 are taken.")
                .arg(what)
                .arg(digits.size())
                .arg(TDivision::MaxDigits));
    return digits;
}

} // namespace

QString TDivision::Line() const {
    return QCoreApplication::translate("Division", "%1 / %2 = %3 remainder %4")
        .arg(Number, Divisor, Quotient, Remainder);
}

TDivision Divide(const QString &number, const QString &divisor) {
    TDivision division;
    division.Number = checkedDigits(number, QCoreApplication::translate("Division", "number"));
    division.Divisor = checkedDigits(divisor, QCoreApplication::translate("Division", "divisor"));
    // Reduces "07" to "7" and "000" to "0", so one comparison catches every way of writing zero.
    const QString value = WithoutLeadingZeros(division.Divisor);
    if (value == u"0")
        throw EInputError(QCoreApplication::translate(
            "Division", "The divisor is 0; no number can be divided by 0."));

    if (value == u"1") {
        division.Method = TDivision::TMethod::ByOne;
        division.Quotient = WithoutLeadingZeros(division.Number);
        division.Remainder = QStringLiteral("0");
    } else if (value.size() == 1) {
        // With 0 and 1 dealt with above, one digit here means 2 to 9, the divisors a ruler has
        // boxes for. For example, 8563 / 4 gives 2140 remainder 3.
        division.Method = TDivision::TMethod::Rulers;
        division.Reading = ReadRulers(division.Number, value[0].digitValue());
        division.Quotient = division.Reading->Quotient;
        division.Remainder = QString::number(division.Reading->Remainder);
    } else {
        division.Method = TDivision::TMethod::LongDivision;
        division.Long = LongDivideWithRods(division.Number, value);
        division.Quotient = division.Long->Quotient;
        division.Remainder = division.Long->Remainder;
    }
    return division;
}

TDivision ParseDivision(const QString &argument) {
    const QStringList parts = argument.split(QChar(u'/'));
    // "8563" makes one part and "1/2/3" three, and both are refused here. "8563/" makes two, and
    // its empty divisor is refused by Divide.
    if (parts.size() != 2)
        throw EInputError(QCoreApplication::translate(
            "Division", "Write the division as NUMBER/DIVISOR, for example 8563/4."));
    return Divide(parts[0], parts[1]);
}
