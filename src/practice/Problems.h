#pragma once

#include "PracticeRandom.h"
#include "PracticeSettings.h"

#include <QSet>
#include <QString>
#include <cstdint>

// One problem to work with the rods: a number multiplied or divided, and its answer as the rods
// and rulers give it.
struct TProblem {
    TPracticeKind Kind = TPracticeKind::Multiply;
    QString Number;
    QString Operand;   // the multiplier or the divisor
    QString Answer;    // the product or the quotient, without leading zeros
    QString Remainder; // for a division, without leading zeros; empty for a multiplication

    // The problem worked with the program's rods and rulers. Raises EInputError for numbers
    // they cannot work with.
    static TProblem Of(TPracticeKind kind, const QString &number, const QString &operand);

    // "8563 x 4", "8563 / 4".
    QString Text() const;
    // As the command line prints the result: "8563 x 4 = 34252", "8563 / 4 = 2140 remainder 3".
    QString ResultLine() const;

    friend bool operator==(const TProblem &a, const TProblem &b) {
        return a.Kind == b.Kind && a.Number == b.Number && a.Operand == b.Operand;
    }
};

// How many different problems there are of a kind and sizes (see TProblemSeries), or
// UINT64_MAX where there are more than that counts.
std::uint64_t DifferentProblems(TPracticeKind kind, int numberDigits, int byDigits);

// The series of problems a seed gives for a kind and sizes: each number of exactly the digits
// asked, without a leading zero; a multiplier or divisor of one digit from 2 to 9, of several
// digits without a leading zero; for a division a number not below its divisor, so that the
// quotient is never 0. No problem comes twice until every different one has come; then the
// series starts a new round. The same seed and sizes give the same series everywhere.
class TProblemSeries {
public:
    // The settings' kind, sizes and seed, checked (TPracticeSettings::Check but the problems).
    explicit TProblemSeries(const TPracticeSettings &settings);

    TProblem Next();
    // How many Next has given.
    int Given() const { return given_; }

private:
    QString digits(int count);

    TPracticeKind kind_;
    int numberDigits_, byDigits_;
    std::uint64_t different_;
    TPracticeRandom random_;
    QSet<QString> seen_;
    int given_ = 0;
};

// The first `settings.Problems` problems of the settings' series; the settings are checked
// first (TPracticeSettings::Check).
std::vector<TProblem> MakeProblems(const TPracticeSettings &settings);
