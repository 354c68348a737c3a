// A division written as NUMBER/DIVISOR, against a second reading of what is taken: a text the
// program refuses must be one the rules refuse, and a division it works must have the quotient
// and remainder that multiplying back gives, with a picture of a size a surface can take.
//
// The input is the text in UTF-8.
#include "FuzzSupport.h"

#include "canvas/Errors.h"
#include "division/DivisionPicture.h"

#include <QStringList>
#include <vector>

namespace {

QString digitsOnly(const QString &text) {
    const QString digits = text.trimmed();
    if (digits.isEmpty() || digits.size() > TDivision::MaxDigits)
        return {};
    for (const QChar c : digits)
        if (c < u'0' || c > u'9')
            return {};
    return digits;
}

QString withoutLeadingZeros(QString digits) {
    while (digits.size() > 1 && digits[0] == u'0')
        digits.remove(0, 1);
    return digits;
}

// Whether the rules take the text: two parts around one "/", each 1 to 40 digits with spaces
// around, the divisor not 0.
bool taken(const QString &text) {
    const QStringList parts = text.split(u'/');
    if (parts.size() != 2)
        return false;
    const QString number = digitsOnly(parts[0]), divisor = digitsOnly(parts[1]);
    return !number.isEmpty() && !divisor.isEmpty() && withoutLeadingZeros(divisor) != u"0";
}

// a x b + c, digit by digit.
QString productPlus(const QString &a, const QString &b, const QString &c) {
    std::vector<long long> places(a.size() + b.size() + c.size() + 1, 0);
    for (qsizetype i = 0; i < a.size(); ++i)
        for (qsizetype j = 0; j < b.size(); ++j)
            places[(a.size() - 1 - i) + (b.size() - 1 - j)] +=
                a[i].digitValue() * b[j].digitValue();
    for (qsizetype k = 0; k < c.size(); ++k)
        places[c.size() - 1 - k] += c[k].digitValue();
    QString digits;
    long long carry = 0;
    for (const long long place : places) {
        digits.prepend(QChar(u'0' + int((place + carry) % 10)));
        carry = (place + carry) / 10;
    }
    return withoutLeadingZeros(digits);
}

bool below(const QString &a, const QString &b) {
    const QString x = withoutLeadingZeros(a), y = withoutLeadingZeros(b);
    return x.size() != y.size() ? x.size() < y.size() : x < y;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const TDivision division = ParseDivision(text);
        FUZZ_CHECK(taken(text), QStringLiteral("'%1' was divided").arg(text));
        FUZZ_CHECK(productPlus(division.Quotient, division.Divisor, division.Remainder) ==
                       withoutLeadingZeros(division.Number),
                   division.Line());
        FUZZ_CHECK(below(division.Remainder, division.Divisor), division.Line());
        const TDivisionPicture picture(division, TWorkedMeasures{}.Rods());
        FUZZ_CHECK(picture.Width() > 0 && picture.Height() > 0 &&
                       std::int64_t{picture.Width()} * picture.Height() < (std::int64_t{1} << 27),
                   QStringLiteral("%1: a picture of %2 x %3")
                       .arg(division.Line())
                       .arg(picture.Width())
                       .arg(picture.Height()));
    } catch (const EInputError &error) {
        FUZZ_CHECK(!taken(text), QStringLiteral("'%1' refused: %2").arg(text, error.Message()));
        FUZZ_CHECK(!error.Message().isEmpty() && !error.Message().contains(u'\n'), error.Message());
    }
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    return 0;
}
