/*
 * Draws problems from a seeded random source and works each one to get its answer. Next draws
 * digit strings, passes over divisions whose number is below the divisor, has TProblem::Of work
 * the others, and passes over those already given in the round. DifferentProblems tells the series
 * how many problems a round holds, so its count must follow the same rules as the drawing: if it
 * were too high, Next would search without end for a problem that does not exist.
 */
#include "Problems.h"

#include "division/Division.h"
#include "multiply/DigitString.h"
#include "multiply/Multiplication.h"

#include <limits>

namespace {

constexpr std::uint64_t Many = std::numeric_limits<std::uint64_t>::max();

std::uint64_t powerOfTen(int places) {
    std::uint64_t value = 1;
    for (int i = 0; i < places; ++i)
        value *= 10;
    return value;
}

// Numbers of exactly `digits` digits without a leading zero.
std::uint64_t numbersOf(int digits) {
    // 9 x 10^18, the count for 19 digits, still fits 64 bits; 9 x 10^19, for 20 digits, does not.
    return digits > 19 ? Many : 9 * powerOfTen(digits - 1);
}

std::uint64_t product(std::uint64_t a, std::uint64_t b) {
    return b != 0 && a > Many / b ? Many : a * b;
}

} // namespace

TProblem TProblem::Of(TPracticeKind kind, const QString &number, const QString &operand) {
    TProblem problem;
    problem.Kind = kind;
    if (kind == TPracticeKind::Multiply) {
        const TMultiplication worked = MultiplyWithRods(number, operand);
        problem.Number = worked.Number;
        problem.Operand = worked.Multiplier;
        problem.Answer = worked.Product;
    } else {
        const TDivision worked = Divide(number, operand);
        problem.Number = worked.Number;
        problem.Operand = worked.Divisor;
        problem.Answer = worked.Quotient;
        problem.Remainder = worked.Remainder;
    }
    return problem;
}

QString TProblem::Text() const {
    return QStringLiteral("%1 %2 %3")
        .arg(Number, Kind == TPracticeKind::Multiply ? QStringLiteral("x") : QStringLiteral("/"),
             Operand);
}

QString TProblem::ResultLine() const {
    // The very lines --multiply and --divide print.
    if (Kind == TPracticeKind::Multiply)
        return MultiplyWithRods(Number, Operand).Line();
    return Divide(Number, Operand).Line();
}

std::uint64_t DifferentProblems(TPracticeKind kind, int numberDigits, int byDigits) {
    if (numberDigits < 1 || byDigits < 1)
        return 0;
    const std::uint64_t operands = byDigits == 1 ? 8 : numbersOf(byDigits);
    if (kind == TPracticeKind::Multiply || numberDigits > byDigits)
        return product(numbersOf(numberDigits), operands);
    if (numberDigits < byDigits)
        return 0;
    // Number and divisor of the same length: for each divisor the numbers from it up.
    const std::uint64_t end = powerOfTen(numberDigits);
    // For one digit by one digit the divisors 2 to 9 leave 8, 7, ... 1 numbers, 36 problems in
    // all.
    const std::uint64_t lowest = byDigits == 1 ? 2 : powerOfTen(byDigits - 1);
    std::uint64_t count = 0;
    for (std::uint64_t divisor = lowest; divisor < end; ++divisor)
        count += end - divisor;
    return count;
}

TProblemSeries::TProblemSeries(const TPracticeSettings &settings)
    : kind_(settings.Kind), numberDigits_(settings.NumberDigits), byDigits_(settings.ByDigits),
      different_(DifferentProblems(settings.Kind, settings.NumberDigits, settings.ByDigits)),
      random_(settings.Seed) {
    TPracticeSettings sizes = settings;
    sizes.Problems = 1;
    sizes.Check();
}

// Needs a count of at least 1, as the first digit is written apart to keep zero out of it.
QString TProblemSeries::digits(int count) {
    QString text(count, u'0');
    text[0] = QChar(u'0' + random_.Between(1, 9));
    for (int i = 1; i < count; ++i)
        text[i] = QChar(u'0' + random_.Between(0, 9));
    return text;
}

TProblem TProblemSeries::Next() {
    // A finished round must be cleared before the loop, which would otherwise turn down every
    // draw. The last problem of one round may so open the next.
    if (std::uint64_t(seen_.size()) >= different_)
        seen_.clear();
    for (;;) {
        // The number is drawn before the operand, and draws turned down use up random values too;
        // changing either changes the series a seed gives.
        const QString number = digits(numberDigits_);
        const QString operand =
            byDigits_ == 1 ? QString::number(random_.Between(2, 9)) : digits(byDigits_);
        if (kind_ == TPracticeKind::Divide && CompareDigitStrings(number, operand) < 0)
            continue;
        TProblem problem = TProblem::Of(kind_, number, operand);
        if (seen_.contains(problem.Text()))
            continue;
        seen_.insert(problem.Text());
        ++given_;
        return problem;
    }
}

std::vector<TProblem> MakeProblems(const TPracticeSettings &settings) {
    // The series checks its settings with 1 in place of the number of problems, so the real number
    // is checked here.
    settings.Check();
    TProblemSeries series(settings);
    std::vector<TProblem> problems;
    for (int i = 0; i < settings.Problems; ++i)
        problems.push_back(series.Next());
    return problems;
}
