/*
 * Checks division by ruler boxes and by long division against arithmetic done another way: sums
 * and products on digit strings, and 128-bit integers where the numbers fit. The tests climb from
 * single box faces to whole ruler readings, then to Divide, which chooses the method from the
 * divisor, and to ParseDivision, which takes the division as one text. Quotients and remainders of
 * long numbers go through checkDivisionIdentity, which needs no division of its own. The random
 * tests start from fixed seeds, so a failing case comes back on the next run.
 */
#include "support/ReadingRows.h"

#include "canvas/Errors.h"
#include "division/Division.h"
#include "division/DivisionBoxFace.h"
#include "division/LongDivision.h"
#include "division/RulerReading.h"

#include <QRandomGenerator>
#include <QtTest>
#include <vector>

namespace {

// Whole-number arithmetic on digit strings by another route than the rulers and the rods.
QString trimmed(QString digits) {
    // Stops at the last digit, so "000" becomes "0" and not an empty string.
    while (digits.size() > 1 && digits[0] == u'0')
        digits.remove(0, 1);
    return digits.isEmpty() ? QStringLiteral("0") : digits;
}

// Every pair of digits multiplied into its place, then the carries pushed up.
QString product(const QString &a, const QString &b) {
    // Lowest place first. A product never has more digits than its factors together, so the last
    // carry always finds a place: 99 x 99 = 9801 fills four.
    std::vector<long long> places(a.size() + b.size(), 0);
    for (qsizetype i = 0; i < a.size(); ++i)
        for (qsizetype j = 0; j < b.size(); ++j)
            places[(a.size() - 1 - i) + (b.size() - 1 - j)] +=
                a[i].digitValue() * b[j].digitValue();
    QString digits;
    // For 47 x 6 the places hold 42, 24 and 0: 42 writes 2 and carries 4, 28 writes 8 and carries
    // 2, and the last place writes 2, which gives 282.
    long long carry = 0;
    for (long long place : places) {
        const long long total = place + carry;
        digits.prepend(QChar(u'0' + int(total % 10)));
        carry = total / 10;
    }
    return trimmed(digits);
}

// Adds column by column from the right, reading 0 where the shorter number has run out.
QString sum(const QString &a, const QString &b) {
    QString digits;
    int carry = 0;
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const int da = i < a.size() ? a[a.size() - 1 - i].digitValue() : 0;
        const int db = i < b.size() ? b[b.size() - 1 - i].digitValue() : 0;
        digits.prepend(QChar(u'0' + (da + db + carry) % 10));
        carry = (da + db + carry) / 10;
    }
    // A column comes to at most 9 + 9 + 1 = 19, so the carry left over can only be 1.
    if (carry)
        digits.prepend(u'1');
    return trimmed(digits);
}

// Without leading zeros the longer number is the larger, and at equal length the order of the
// characters is the order of the values. Untrimmed, "099" would count as longer than "12" for its
// zero alone.
bool less(const QString &a, const QString &b) {
    const QString x = trimmed(a), y = trimmed(b);
    return x.size() != y.size() ? x.size() < y.size() : x < y;
}

// Quotient and remainder are right when quotient x divisor + remainder is the number and the
// remainder lies below the divisor: no other pair does that.
void checkDivisionIdentity(const QString &number, const QString &divisor, const QString &quotient,
                           const QString &remainder) {
    QCOMPARE(sum(product(quotient, divisor), remainder), trimmed(number));
    QVERIFY2(less(remainder, divisor), qPrintable(remainder + " / " + divisor));
    // The sum above drops leading zeros, so a quotient "0142" would pass it; these two lines
    // require the plain form.
    QCOMPARE(quotient, trimmed(quotient));
    QCOMPARE(remainder, trimmed(remainder));
}

// Numbers up to 38 digits also in 128-bit integers.
__extension__ typedef unsigned __int128 UInt128;

// Takes at most 38 digits, which the callers check first: 2^128 is about 3.4 x 10^38, so some
// numbers of 39 digits would wrap around unnoticed.
UInt128 toInt128(const QString &digits) {
    UInt128 value = 0;
    for (const QChar c : digits)
        value = value * 10 + unsigned(c.digitValue());
    return value;
}

// The loop runs at least once, so 0 is written as "0".
QString fromInt128(UInt128 value) {
    QString digits;
    do {
        digits.prepend(QChar(u'0' + int(value % 10)));
        value /= 10;
    } while (value != 0);
    return digits;
}

} // namespace

class TestDivision : public QObject {
    Q_OBJECT
private slots:
    void everyBoxFaceAgreesWithTheArithmetic();
    void boxFace_data();
    void boxFace();
    void readingPath_data();
    void readingPath();
    void everyNumberUpToFiveDigitsByEveryDigit();
    void randomLongNumbersOnTheRulers();
    void longDivisionWorked();
    void longDivisionByDivisorsOfEveryLength();
    void methodsAndLines_data();
    void methodsAndLines();
    void badInput_data();
    void badInput();
};

// Row r of the box for d on ruler x stands for 10 r + x: the digit it shows and the row its mark
// leads to are the quotient and the remainder of that by d.
void TestDivision::everyBoxFaceAgreesWithTheArithmetic() {
    int boxes = 0;
    for (int digit = 0; digit <= 9; ++digit) {
        for (int d = TDivisionBoxFace::FirstDivisor; d <= TDivisionBoxFace::LastDivisor; ++d) {
            const TDivisionBoxFace box(digit, d);
            QCOMPARE(box.Rows(), d);
            // Counts for each row of the box how many marks lead into it.
            std::vector<int> reached(d, 0);
            for (int row = 0; row < box.Rows(); ++row) {
                const int q = box.Quotient(row), t = box.TargetRow(row);
                QVERIFY(q >= 0 && q <= 9);
                QVERIFY(t >= 0 && t < d);
                // Box 4 on ruler 7, row 2: 27 = 6 x 4 + 3, so the box shows 6 and leads to row 3.
                QCOMPARE(q * d + t, 10 * row + digit);
                // The range check on t above keeps this index inside the vector.
                ++reached[t];
            }
            // Divisors prime to 10 lead every row to a row of its own; the others lead
            // gcd(10, d) rows into each row they reach.
            const int shared = std::gcd(10, d);
            // For divisor 4 the four rows lead to only two rows, two into each; for 5 all five
            // lead to the same one; for 7 each has its own.
            int targets = 0;
            for (int count : reached)
                if (count != 0) {
                    QCOMPARE(count, shared);
                    ++targets;
                }
            QCOMPARE(targets, d / shared);
            ++boxes;
        }
    }
    // Ten digits by the eight divisors 2 to 9; a changed range in the constants would show here.
    QCOMPARE(boxes, 80);
}

void TestDivision::boxFace_data() {
    QTest::addColumn<int>("digit");
    QTest::addColumn<int>("divisor");
    // One character for each row of the box, row 0 first, and the same for the targets.
    QTest::addColumn<QString>("quotients");
    QTest::addColumn<QString>("targets");
    // Ruler 7, box 4: the rows stand for 7, 17, 27 and 37.
    // clang-format off
    QTest::newRow("7 by 4") << 7 << 4 << "1469" << "3131";
    // The rows stand for 0, 10, 20 up to 60; row 3, for instance, is 30 = 4 x 7 + 2.
    QTest::newRow("0 by 7") << 0 << 7 << "0124578" << "0362514";
    QTest::newRow("9 by 9") << 9 << 9 << "123456789" << "012345678";
    QTest::newRow("3 by 2") << 3 << 2 << "16" << "11";
    // 4, 14, 24, 34 and 44 all leave 4, so every mark leads to the bottom row.
    QTest::newRow("4 by 5") << 4 << 5 << "02468" << "44444";
    QTest::newRow("5 by 8") << 5 << 8 << "01345689" << "57135713";
    // clang-format on
}

void TestDivision::boxFace() {
    QFETCH(int, digit);
    QFETCH(int, divisor);
    QFETCH(QString, quotients);
    QFETCH(QString, targets);
    const TDivisionBoxFace box(digit, divisor);
    // Quotients reach at most 9 and targets at most 8, so each row adds exactly one character and
    // the strings stay in step with the rows.
    QString shown, led;
    for (int row = 0; row < box.Rows(); ++row) {
        shown += QString::number(box.Quotient(row));
        led += QString::number(box.TargetRow(row));
    }
    QCOMPARE(shown, quotients);
    QCOMPARE(led, targets);
}

void TestDivision::readingPath_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("divisor");
    // The row in which each ruler is entered, from the left. For 8563 / 4: 8 in row 0 gives 2 and
    // leads to 0, 5 gives 1 and leads to 1, 16 gives 4 and leads to 0, and 3 gives 0 and leaves 3.
    QTest::addColumn<QString>("rows");
    // One digit for each ruler, leading zeros included; the quotient column has them dropped.
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("quotient");
    QTest::addColumn<int>("remainder");
    // clang-format off
    QTest::newRow("8563 / 4") << "8563" << 4 << "0 0 1 0" << "2140" << "2140" << 3;
    // The third ruler shows 0 and leads to row 4, where the last one stands for 42 = 8 x 5 + 2.
    QTest::newRow("leading zeros read and dropped")
        << "0042" << 5 << "0 0 0 4" << "0008" << "8" << 2;
    QTest::newRow("below the divisor") << "6" << 7 << "0" << "0" << "0" << 6;
    QTest::newRow("999 / 9") << "999" << 9 << "0 0 0" << "111" << "111" << 0;
    // The partial numbers are 1, 10, 30 and 20, each tens digit being the remainder before it.
    QTest::newRow("1000 / 7") << "1000" << 7 << "0 1 3 2" << "0142" << "142" << 6;
    // clang-format on
}

void TestDivision::readingPath() {
    QFETCH(QString, number);
    QFETCH(int, divisor);
    QFETCH(QString, rows);
    QFETCH(QString, digits);
    QFETCH(QString, quotient);
    QFETCH(int, remainder);
    const TRulerReading reading = ReadRulers(number, divisor);
    QCOMPARE(reading.Divisor, divisor);
    QCOMPARE(rowsOf(reading), rows);
    QCOMPARE(reading.QuotientDigits, digits);
    QCOMPARE(reading.Quotient, quotient);
    QCOMPARE(reading.Remainder, remainder);
    // Each ruler's step is what its box shows in the row entered, and leads where the next one
    // is entered.
    for (int i = 0; i < int(reading.Steps.size()); ++i) {
        const TRulerStep &step = reading.Steps[i];
        // Built afresh from the number's own digit, which works because a reading keeps one step
        // for each digit, leading zeros too.
        const TDivisionBoxFace box(number[i].digitValue(), divisor);
        QCOMPARE(step.Digit, box.Digit);
        QCOMPARE(step.Quotient, box.Quotient(step.Row));
        QCOMPARE(step.TargetRow, box.TargetRow(step.Row));
        // After the last ruler there is no box to enter, so its mark must point at the remainder:
        // row 3 for 8563 / 4.
        const int next = i + 1 < int(reading.Steps.size()) ? reading.Steps[i + 1].Row : remainder;
        QCOMPARE(step.TargetRow, next);
    }
}

// 800,000 divisions checked against the processor's own; the message is put together only when one
// differs.
void TestDivision::everyNumberUpToFiveDigitsByEveryDigit() {
    for (int d = 2; d <= 9; ++d) {
        for (int n = 0; n < 100000; ++n) {
            const TRulerReading reading = ReadRulers(QString::number(n), d);
            if (reading.Quotient != QString::number(n / d) || reading.Remainder != n % d)
                QFAIL(qPrintable(QStringLiteral("%1 / %2 read as %3 remainder %4")
                                     .arg(n)
                                     .arg(d)
                                     .arg(reading.Quotient)
                                     .arg(reading.Remainder)));
        }
    }
}

void TestDivision::randomLongNumbersOnTheRulers() {
    QRandomGenerator random(1217);
    for (int i = 0; i < 2000; ++i) {
        const QString number = randomDigits(random, 1 + random.bounded(TDivision::MaxDigits));
        // bounded(8) gives 0 to 7, so d runs from 2 to 9, the divisors that have boxes. The number
        // above has at least one digit.
        const int d = 2 + random.bounded(8);
        const TDivision division = Divide(number, QString::number(d));
        QCOMPARE(division.Method, TDivision::TMethod::Rulers);
        checkDivisionIdentity(number, QString::number(d), division.Quotient, division.Remainder);
        // Longer numbers rest on the identity alone, as they may not fit into 128 bits.
        if (number.size() <= 38) {
            const UInt128 n = toInt128(number);
            QCOMPARE(division.Quotient, fromInt128(n / unsigned(d)));
            QCOMPARE(division.Remainder, fromInt128(n % unsigned(d)));
        }
    }
}

void TestDivision::longDivisionWorked() {
    const TLongDivision division =
        LongDivideWithRods(QStringLiteral("123456"), QStringLiteral("47"));
    // Each step becomes one text: index of the last digit used, partial dividend, quotient digit,
    // multiple, difference and the digit brought down, with "." where none is left.
    QStringList steps;
    for (const TLongDivisionStep &step : division.Steps)
        steps << QStringLiteral("%1:%2-%3x=%4-%5=%6+%7")
                     .arg(step.Last)
                     .arg(step.Partial)
                     .arg(step.Digit)
                     .arg(step.Multiple)
                     .arg(step.Partial)
                     .arg(step.Difference)
                     .arg(step.BroughtDown ? QString(*step.BroughtDown) : QStringLiteral("."));
    // The first step ends at index 2 because 12 is still below 47 and 123 is the first part that
    // can be divided. It leaves 29, and the 4 brought down makes 294.
    QCOMPARE(steps, QStringList({"2:123-2x=94-123=29+4", "3:294-6x=282-294=12+5",
                                 "4:125-2x=94-125=31+6", "5:316-6x=282-316=34+."}));
    QCOMPARE(division.Quotient, QStringLiteral("2626"));
    QCOMPARE(division.Remainder, QStringLiteral("34"));

    // A number below the divisor is one step over all its digits; a zero partial dividend
    // takes the multiple 0.
    const TLongDivision below = LongDivideWithRods(QStringLiteral("12"), QStringLiteral("47"));
    QCOMPARE(below.Steps.size(), size_t(1));
    QCOMPARE(below.Steps[0].Last, 1);
    QCOMPARE(below.Steps[0].Multiple, QStringLiteral("0"));
    QCOMPARE(below.Quotient, QStringLiteral("0"));
    QCOMPARE(below.Remainder, QStringLiteral("12"));
    const TLongDivision zeros = LongDivideWithRods(QStringLiteral("4700"), QStringLiteral("47"));
    // The steps divide 47, 0 and 0. The two zero steps must stay, as they supply the zeros of the
    // quotient 100.
    QCOMPARE(zeros.Steps.size(), size_t(3));
    // The difference 0 with a 0 brought down is written "0", not "00".
    QCOMPARE(zeros.Steps[1].Partial, QStringLiteral("0"));
    QCOMPARE(zeros.Steps[1].Digit, 0);
    QCOMPARE(zeros.Quotient, QStringLiteral("100"));
    QCOMPARE(zeros.Remainder, QStringLiteral("0"));
}

void TestDivision::longDivisionByDivisorsOfEveryLength() {
    QRandomGenerator random(4711);
    for (int length = 2; length <= TDivision::MaxDigits; ++length) {
        for (int i = 0; i < 25; ++i) {
            // Chosen without regard to the divisor's length, so numbers with fewer digits than the
            // divisor occur too and have the quotient 0.
            const QString number = randomDigits(random, 1 + random.bounded(TDivision::MaxDigits));
            const QString divisor = randomDigits(random, length, true);
            const TDivision division = Divide(number, divisor);
            // Holds only while the divisor is 10 or more: one like 07 goes to the rulers in spite
            // of its two characters.
            QCOMPARE(division.Method, TDivision::TMethod::LongDivision);
            checkDivisionIdentity(number, divisor, division.Quotient, division.Remainder);
            if (number.size() <= 38 && length <= 38) {
                const UInt128 n = toInt128(number), d = toInt128(divisor);
                QCOMPARE(division.Quotient, fromInt128(n / d));
                QCOMPARE(division.Remainder, fromInt128(n % d));
            }

            // The multiples as the rods give them, and every step's choice the largest.
            const TLongDivision &work = *division.Long;
            // The multiple for k stands at index k - 1; there is no entry for 0, which a step may
            // still choose.
            for (int k = 1; k <= 9; ++k)
                QCOMPARE(work.Multiples[k - 1].Product, product(QString::number(k), divisor));
            QString quotientDigits;
            for (size_t s = 0; s < work.Steps.size(); ++s) {
                const TLongDivisionStep &step = work.Steps[s];
                QCOMPARE(step.Multiple, product(QString::number(step.Digit), divisor));
                // Together these checks fix the digit: the multiple fits into the partial dividend
                // and what remains is below the divisor. With 123 and 47 the digit 2 leaves 29,
                // while 1 would leave 76 and 3 would need 141.
                QVERIFY(!less(step.Partial, step.Multiple));
                QVERIFY(less(step.Difference, divisor));
                QCOMPARE(sum(step.Multiple, step.Difference), step.Partial);
                if (s + 1 < work.Steps.size()) {
                    QCOMPARE(*step.BroughtDown, number[step.Last + 1]);
                    // The brought-down digit is put after the difference: 12 and 5 make 125.
                    // Trimming turns a difference of 0 and a digit 7 from "07" into "7".
                    QCOMPARE(work.Steps[s + 1].Partial,
                             trimmed(step.Difference + *step.BroughtDown));
                    QCOMPARE(work.Steps[s + 1].Last, step.Last + 1);
                } else {
                    // The last step has used up the number, so it brings nothing down and ends at
                    // the last digit.
                    QVERIFY(!step.BroughtDown);
                    QCOMPARE(step.Last, int(number.size()) - 1);
                }
                quotientDigits += QString::number(step.Digit);
            }
            // Joins the steps' digits in order, as 2, 6, 2 and 6 make 2626; zeros in front are
            // dropped before comparing.
            QCOMPARE(trimmed(quotientDigits), division.Quotient);
        }
    }
}

void TestDivision::methodsAndLines_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("line");
    const int byOne = int(TDivision::TMethod::ByOne), rulers = int(TDivision::TMethod::Rulers),
              longDivision = int(TDivision::TMethod::LongDivision);
    // clang-format off
    QTest::newRow("by one") << "00123" << "1" << byOne << "00123 / 1 = 123 remainder 0";
    // The line repeats number and divisor with the zeros they were given, but the method goes by
    // the value, here 1.
    QTest::newRow("by one with zeros") << "5" << "001" << byOne << "5 / 001 = 5 remainder 0";
    QTest::newRow("rulers") << "8563" << "4" << rulers << "8563 / 4 = 2140 remainder 3";
    QTest::newRow("a leading zero keeps the rulers")
        << "100" << "07" << rulers << "100 / 07 = 14 remainder 2";
    // Spaces at the ends are dropped from the line as well, unlike leading zeros.
    QTest::newRow("spaces around") << " 17 " << " 5 " << rulers << "17 / 5 = 3 remainder 2";
    QTest::newRow("long") << "123456" << "47" << longDivision << "123456 / 47 = 2626 remainder 34";
    // The smallest divisor that goes to long division.
    QTest::newRow("ten") << "987" << "10" << longDivision << "987 / 10 = 98 remainder 7";
    QTest::newRow("zero number") << "0" << "3" << rulers << "0 / 3 = 0 remainder 0";
    // clang-format on
}

void TestDivision::methodsAndLines() {
    QFETCH(QString, number);
    QFETCH(QString, divisor);
    QFETCH(int, method);
    QFETCH(QString, line);
    const TDivision division = Divide(number, divisor);
    QCOMPARE(int(division.Method), method);
    // The working belongs to the method: a reading for the rulers, steps for long division, and
    // neither for a division by 1.
    QCOMPARE(division.Reading.has_value(), division.Method == TDivision::TMethod::Rulers);
    QCOMPARE(division.Long.has_value(), division.Method == TDivision::TMethod::LongDivision);
    QCOMPARE(division.Line(), line);
    // The same division given as one text must come out the same, spaces around the slash
    // included.
    QCOMPARE(ParseDivision(number + '/' + divisor).Line(), line);
}

void TestDivision::badInput_data() {
    QTest::addColumn<QString>("argument"); // NUMBER/DIVISOR
    QTest::addColumn<QString>("message");
    // One digit more than the 40 that are taken.
    const QString digits41(41, u'7');
    // clang-format off
    QTest::newRow("empty number") << "/4" << "Type the number: 1 to 40 digits.";
    // A divisor of spaces only counts as empty.
    QTest::newRow("blank divisor") << "12/  " << "Type the divisor: 1 to 40 digits.";
    QTest::newRow("letter")
        << "12a/4" << "The number may only have the digits 0 to 9; 'a' is not a digit.";
    QTest::newRow("inner space")
        << "1 2/4" << "The number may only have the digits 0 to 9; a space is not a digit.";
    // A tab cannot be seen in a message, so its code stands there; a space is named in words.
    QTest::newRow("tab, named by its code")
        << "1\t2/4" << "The number may only have the digits 0 to 9; U+0009 is not a digit.";
    // The newline is not at the end, as another control character follows it, so it is not dropped
    // as outer white space. Only the first character at fault is named.
    QTest::newRow("control character after the divisor")
        << "92/07\n\x02" << "The divisor may only have the digits 0 to 9; U+000A is not a digit.";
    QTest::newRow("minus") << "-12/4"
                           << "The number has a sign '-'; type its digits only, as the rulers "
                              "divide whole numbers without signs.";
    QTest::newRow("plus divisor") << "12/+4"
                                  << "The divisor has a sign '+'; type its digits only, as the "
                                     "rulers divide whole numbers without signs.";
    QTest::newRow("decimal point")
        << "12/2.5" << "The divisor may only have the digits 0 to 9; '.' is not a digit.";
    QTest::newRow("41 digits")
        << digits41 + "/3" << "The number has 41 digits; at most 40 are taken.";
    QTest::newRow("41-digit divisor")
        << "3/" + digits41 << "The divisor has 41 digits; at most 40 are taken.";
    QTest::newRow("zero") << "12/0" << "The divisor is 0; no number can be divided by 0.";
    QTest::newRow("zeros") << "12/000" << "The divisor is 0; no number can be divided by 0.";
    // The divisor is wrong too, but the number is checked first and only one message is given.
    QTest::newRow("the number's fault first")
        << "x/0" << "The number may only have the digits 0 to 9; 'x' is not a digit.";
    QTest::newRow("no slash")
        << "124" << "Write the division as NUMBER/DIVISOR, for example 8563/4.";
    QTest::newRow("two slashes")
        << "1/2/3" << "Write the division as NUMBER/DIVISOR, for example 8563/4.";
    // clang-format on
}

void TestDivision::badInput() {
    QFETCH(QString, argument);
    QFETCH(QString, message);
    try {
        ParseDivision(argument);
        // Reached only when ParseDivision returns without throwing; it marks the test as failed
        // and leaves the function.
        QFAIL("refused input was divided");
    } catch (const EInputError &error) {
        QCOMPARE(error.Message(), message);
    }
}

// No application object is created, as these tests only compute and need neither an event loop nor
// a display.
QTEST_APPLESS_MAIN(TestDivision)
#include "test_division.moc"
