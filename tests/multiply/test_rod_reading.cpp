/*
 * Checks multiplication read off rods: single readings by ReadRods, whole products by
 * MultiplyWithRods and ParseMultiplication, the digit-string helpers, and the exact text of
 * refusals. Expected results come from hand-written tables, from 64-bit arithmetic where the
 * numbers are short enough, and from referenceProduct where they are not. A method ending in _data
 * fills the table that the method of the same name fetches row by row, so column names and types
 * must agree between the two. The tests keep no state between them and can run in any order.
 */
#include "support/ReadingRows.h"

#include "canvas/Errors.h"
#include "multiply/DigitString.h"
#include "multiply/Multiplication.h"
#include "multiply/RodReading.h"

#include <QRandomGenerator>
#include <QtTest>
#include <vector>

namespace {

// Exact product of two digit strings by another route than the rods: every pair of digits
// multiplied into its place, then the carries pushed up.
QString referenceProduct(const QString &a, const QString &b) {
    // An n-digit by m-digit product has at most n + m digits, so the last carry is used up inside
    // places. Index 0 holds the units.
    std::vector<long long> places(a.size() + b.size(), 0);
    // The strings run from the highest digit down, so size - 1 - i is the power of ten of digit i.
    // For 12 x 34 the places become 8, 10, 3, 0.
    for (qsizetype i = 0; i < a.size(); ++i)
        for (qsizetype j = 0; j < b.size(); ++j)
            places[(a.size() - 1 - i) + (b.size() - 1 - j)] +=
                a[i].digitValue() * b[j].digitValue();
    QString digits;
    // A place may hold far more than 9 until its carry is passed on: 8, 10, 3, 0 turns into the
    // digits 8, 0, 4, 0 from the right, which is "0408".
    long long carry = 0;
    for (long long place : places) {
        const long long total = place + carry;
        digits.prepend(QChar(u'0' + int(total % 10)));
        carry = total / 10;
    }
    // Stopping at one digit keeps "0" for a zero product, the form the rods' product is expected
    // to have.
    while (digits.size() > 1 && digits[0] == u'0')
        digits.remove(0, 1);
    return digits;
}

} // namespace

// Qt Test finds the tests through the private slots, so a test method declared outside that
// section would not be run.
class TestRodReading : public QObject {
    Q_OBJECT
private slots:
    void readingPath_data();
    void readingPath();
    void everyNumberUpToFiveDigits();
    void everyDigitStringUpToFourDigits();
    void randomLongNumbers();
    void severalMultiplierDigits_data();
    void severalMultiplierDigits();
    void digitStrings_data();
    void digitStrings();
    void badInput_data();
    void badInput();
    void commandLineForm_data();
    void commandLineForm();
    void readingRefusesWhatNoRodShows();
};

// The path runs from the rightmost rod, entered at row 0, to the left. For 52749 x 4: 9 gives 36,
// shows 6 and sends 3 on; 4 gives 16 + 3 = 19, shows 9 and sends 1; 7 gives 29, 2 gives 10, 5
// gives 21, and the last 2 is the index row. The triangle is 1 on rod 2 only, because there the
// incoming 2 lifts the units of 08 past 9.
void TestRodReading::readingPath_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<QString>("rows");      // the row read on each rod, leftmost first
    QTest::addColumn<QString>("shown");     // the digit each rod gives
    QTest::addColumn<QString>("triangles"); // the triangle followed on each rod
    QTest::addColumn<int>("indexRow");
    QTest::addColumn<QString>("product");
    // clang-format off
    QTest::newRow("52749 x 4")
        << "52749" << 4 << "1 2 1 3 0" << "10996" << "01000" << 2 << "210996";
    QTest::newRow("8563 x 4") << "8563" << 4 << "2 2 1 0" << "4252" << "0000" << 3 << "34252";
    // The index rod's carry is 0: no leading digit.
    QTest::newRow("1234 x 2") << "1234" << 2 << "0 0 0 0" << "2468" << "0000" << 0 << "2468";
    // 5 x 4 sends a 2 on to a rod 0, which shows it; the outer 0 shows 0. The digits shown keep
    // that 0, the product drops it.
    QTest::newRow("leading zeros") << "0052" << 4 << "0 2 0 0" << "0208" << "0000" << 0 << "208";
    QTest::newRow("one rod") << "7" << 9 << "0" << "3" << "0" << 6 << "63";
    // 9 x 9 + 8 = 89 sends on 8 again, so row 8 is the highest that any digit and multiplier can
    // lead to.
    QTest::newRow("9999 x 9") << "9999" << 9 << "8 8 8 0" << "9991" << "0000" << 8 << "89991";
    // clang-format on
}

void TestRodReading::readingPath() {
    QFETCH(QString, number);
    QFETCH(int, multiplier);
    QFETCH(QString, rows);
    QFETCH(QString, shown);
    QFETCH(QString, triangles);
    QFETCH(int, indexRow);
    QFETCH(QString, product);
    const TReading reading = ReadRods(number, multiplier);
    // Checked before the loop, which uses one index for both the steps and the digits of the
    // number.
    QCOMPARE(reading.Steps.size(), std::size_t(number.size()));
    QCOMPARE(rowsOf(reading), rows);
    QString digits, followed;
    for (std::size_t rod = 0; rod < reading.Steps.size(); ++rod) {
        const TRodStep &step = reading.Steps[rod];
        QCOMPARE(step.Digit, number[rod].digitValue());
        digits += QString::number(step.Shown);
        // One character is expected for each rod, so that the joined text lines up with the
        // table's column.
        followed += QString::number(step.Triangle);
        // Each tip names the row read on the rod to the left, the last one on the index rod.
        const int next = rod == 0 ? reading.IndexRow : reading.Steps[rod - 1].Row;
        // In 52749 x 4, the step of digit 2 has tip row 1, the row read on rod 5, and the step of
        // digit 5 has tip row 2, the index row.
        QCOMPARE(step.TipRow, next);
    }
    QCOMPARE(digits, shown);
    QCOMPARE(followed, triangles);
    QCOMPARE(reading.IndexRow, indexRow);
    QCOMPARE(reading.Product, product);
}

// Runs 900,000 readings, so the message is built only on a mismatch and then names the failing
// pair. The largest product, 99999 x 9 = 899991, is far inside qint64.
void TestRodReading::everyNumberUpToFiveDigits() {
    for (int number = 0; number <= 99999; ++number) {
        const QString digits = QString::number(number);
        for (int multiplier = 1; multiplier <= 9; ++multiplier) {
            const TReading reading = ReadRods(digits, multiplier);
            if (reading.Product != QString::number(qint64(number) * multiplier))
                QFAIL(qPrintable(QStringLiteral("%1 x %2 read as %3")
                                     .arg(digits)
                                     .arg(multiplier)
                                     .arg(reading.Product)));
        }
    }
}

// Leading zeros and repeated digits: every string of one to four digits.
void TestRodReading::everyDigitStringUpToFourDigits() {
    for (int length = 1; length <= 4; ++length) {
        int count = 1;
        for (int i = 0; i < length; ++i)
            count *= 10;
        // count is 10 to the power of length, so length 3 covers 000 to 999.
        for (int value = 0; value < count; ++value) {
            // Pads with zeros on the left: value 7 at length 3 becomes "007".
            const QString digits = QStringLiteral("%1").arg(value, length, 10, QChar(u'0'));
            for (int multiplier = 1; multiplier <= 9; ++multiplier) {
                const QString product = ReadRods(digits, multiplier).Product;
                // The expected text has no leading zeros, so "007" x 4 must read "28" and "000" x
                // 4 must read "0".
                if (product != QString::number(qint64(value) * multiplier))
                    QFAIL(qPrintable(digits + " x " + QString::number(multiplier) + " read as " +
                                     product));
            }
        }
    }
}

void TestRodReading::randomLongNumbers() {
    // A fixed seed gives the same generator sequence on each run, so a failing trial can be
    // repeated.
    QRandomGenerator random(20240607);
    for (int trial = 0; trial < 2000; ++trial) {
        // bounded(40) yields 0 to 39, which makes 1 to 40 digits, the whole length range that is
        // accepted.
        const QString number = randomDigits(random, 1 + random.bounded(40));
        // Even trials take a single digit, odd ones up to 40 digits. The first digit is 1 to 9
        // because a multiplier of zeros alone is refused; the number has no such limit.
        const QString multiplier = trial % 2 == 0 ? QString::number(1 + random.bounded(9))
                                                  : QString::number(1 + random.bounded(9)) +
                                                        randomDigits(random, random.bounded(40));
        const TMultiplication result = MultiplyWithRods(number, multiplier);
        QCOMPARE(result.Product, referenceProduct(number, multiplier));
    }
}

// Partial products are listed unshifted. 8563 x 45 has 42815 for the 5 and 34252 for the 4, and
// the total is 42815 + 342520 = 385335.
void TestRodReading::severalMultiplierDigits_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("multiplier");
    QTest::addColumn<QStringList>("partials"); // the rightmost multiplier digit's first
    QTest::addColumn<QString>("product");
    // clang-format off
    QTest::newRow("8563 x 45") << "8563" << "45" << QStringList{"42815", "34252"} << "385335";
    QTest::newRow("a 0 inside")
        << "52749" << "105" << QStringList{"263745", "0", "52749"} << "5538645";
    // The zeros in front are not trimmed from the multiplier: "007" must still give three
    // readings.
    QTest::newRow("leading zeros") << "12" << "007" << QStringList{"84", "0", "0"} << "84";
    QTest::newRow("number all zeros") << "000" << "12" << QStringList{"0", "0"} << "0";
    QTest::newRow("repeated digit") << "99" << "99" << QStringList{"891", "891"} << "9801";
    QTest::newRow("one digit") << "8563" << "4" << QStringList{"34252"} << "34252";
    // clang-format on
}

void TestRodReading::severalMultiplierDigits() {
    QFETCH(QString, number);
    QFETCH(QString, multiplier);
    QFETCH(QStringList, partials);
    QFETCH(QString, product);
    const TMultiplication result = MultiplyWithRods(number, multiplier);
    QCOMPARE(result.Number, number);
    QCOMPARE(result.Multiplier, multiplier);
    QStringList read;
    for (std::size_t i = 0; i < result.Readings.size(); ++i) {
        const TReading &reading = result.Readings[i];
        // The shift is the multiplier digit's place counted from the right, so it equals the index
        // of the reading.
        QCOMPARE(reading.Shift, int(i));
        QCOMPARE(reading.Multiplier, multiplier[multiplier.size() - 1 - i].digitValue());
        // A multiplier digit 0 has no box on the rods: its reading has no steps, yet its product
        // is "0" and it keeps its place in the list.
        QCOMPARE(reading.Steps.size(), reading.Multiplier == 0 ? 0 : std::size_t(number.size()));
        read << reading.Product;
    }
    // Comparing the whole lists also catches a missing or surplus reading, since the loop above
    // only follows what was returned.
    QCOMPARE(read, partials);
    QCOMPARE(result.Product, product);
}

void TestRodReading::digitStrings_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("sum");
    // clang-format off
    QTest::newRow("carry through") << "9999" << "1" << "10000";
    // Thirty digits do not fit a 64-bit integer, so this sum must be made digit by digit.
    QTest::newRow("longer second")
        << "5" << "123456789012345678901234567890" << "123456789012345678901234567895";
    QTest::newRow("zeros") << "000" << "0" << "0";
    QTest::newRow("leading zeros") << "0042" << "0058" << "100";
    // An empty string counts as 0 when added.
    QTest::newRow("empty") << "" << "7" << "7";
    // clang-format on
}

void TestRodReading::digitStrings() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, sum);
    QCOMPARE(AddDigitStrings(a, b), sum);
    // Adding in both orders puts the shorter string on either side, so a carry or the remaining
    // digits must be handled for both operands.
    QCOMPARE(AddDigitStrings(b, a), sum);
    QCOMPARE(ShiftedLeft(QStringLiteral("42"), 3), QStringLiteral("42000"));
    QCOMPARE(WithoutLeadingZeros(QStringLiteral("000")), QStringLiteral("0"));
}

void TestRodReading::badInput_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("multiplier");
    QTest::addColumn<QString>("message");
    // One digit more than the 40 that are accepted.
    const QString fortyOne(41, u'7');
    // clang-format off
    QTest::newRow("no number") << "" << "4" << "Type a number to multiply: 1 to 40 digits.";
    // Spaces alone count as no input, while a space between digits is reported as a wrong
    // character.
    QTest::newRow("only spaces") << "   " << "4" << "Type a number to multiply: 1 to 40 digits.";
    QTest::newRow("line break, named by its code")
        << "85\n3" << "4"
        << "The number may only have the digits 0 to " "9; U+000A is not a digit.";
    QTest::newRow("letter")
        << "85a3" << "4" << "The number may only have the digits 0 to 9; 'a' is not a digit.";
    QTest::newRow("sign")
        << "-8563" << "4" << "The number may only have the digits 0 to 9; '-' is not a digit.";
    QTest::newRow("space inside")
        << "85 63" << "4"
        << "The number may only have the digits 0 to 9; a space is not " "a digit.";
    // U+0663 is a decimal digit to Unicode, and QChar::digitValue gives 3 for it. A check built on
    // that would accept it, so the test has to be for '0' to '9' themselves.
    QTest::newRow("other script's digit")
        << QString::fromUtf8("85\u0663") << "4"
        << QString::fromUtf8("The number may only have the digits 0 to 9; '\u0663' is not a "
                             "digit.");
    QTest::newRow("41 digits")
        << fortyOne << "4" << "The number has 41 digits; the rods take at most 40.";
    QTest::newRow("no multiplier")
        << "8563" << "" << "Type a multiplier: a digit 1 to 9, or several digits.";
    QTest::newRow("multiplier 0") << "8563" << "0" << "The multiplier is 0; it must be 1 or more.";
    QTest::newRow("multiplier 000")
        << "8563" << "000" << "The multiplier is 0; it must be 1 or more.";
    QTest::newRow("multiplier not digits")
        << "8563" << "4.5" << "The multiplier may only have the digits 0 to 9; '.' is not a digit.";
    QTest::newRow("multiplier too long")
        << "8563" << fortyOne << "The multiplier has 41 digits; at most 40 are taken.";
    // The number is named first when both are wrong.
    QTest::newRow("both wrong")
        << "x" << "0" << "The number may only have the digits 0 to 9; 'x' is not a " "digit.";
    // clang-format on
}

// QFAIL records the failure and returns; it does not throw, so it cannot end up in the catch
// block. The message is compared whole, wording and punctuation included.
void TestRodReading::badInput() {
    QFETCH(QString, number);
    QFETCH(QString, multiplier);
    QFETCH(QString, message);
    try {
        MultiplyWithRods(number, multiplier);
        QFAIL("a bad input was multiplied");
    } catch (const EInputError &e) {
        QCOMPARE(e.Message(), message);
    }
}

void TestRodReading::commandLineForm_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::addColumn<QString>("product");
    const QString form =
        QStringLiteral("Write the multiplication as NUMBERxMULTIPLIER, for example 8563x4.");
    // clang-format off
    QTest::newRow("plain") << "8563x4" << "" << "34252";
    QTest::newRow("capital X") << "52749X4" << "" << "210996";
    QTest::newRow("several digits") << "8563x45" << "" << "385335";
    QTest::newRow("spaces around") << " 8563 x 4 " << "" << "34252";
    QTest::newRow("no x") << "8563" << form << "";
    QTest::newRow("two x") << "8563x4x2" << form << "";
    QTest::newRow("empty") << "" << form << "";
    // The text has the right form, so the refusal is the one for a missing number, not the one
    // about the form.
    QTest::newRow("no number") << "x4" << "Type a number to multiply: 1 to 40 digits." << "";
    QTest::newRow("multiplier 0") << "8563x0" << "The multiplier is 0; it must be 1 or more." << "";
    // clang-format on
}

void TestRodReading::commandLineForm() {
    QFETCH(QString, argument);
    QFETCH(QString, message);
    QFETCH(QString, product);
    try {
        const TMultiplication result = ParseMultiplication(argument);
        // Reached only if the argument was taken, so a row that expects a message fails here.
        QVERIFY2(message.isEmpty(), "accepted");
        QCOMPARE(result.Product, product);
    } catch (const EInputError &e) {
        QCOMPARE(e.Message(), message);
    }
}

// The rods have the digits 0 to 9 and the boxes 1 to 9: nothing else is read.
void TestRodReading::readingRefusesWhatNoRodShows() {
    QVERIFY_THROWS_EXCEPTION(EInputError, ReadRods(QStringLiteral("85a3"), 4));
    // 10 and -1 lie just outside the multipliers that are read. 0 is inside, because a longer
    // multiplier may contain it.
    QVERIFY_THROWS_EXCEPTION(EInputError, ReadRods(QStringLiteral("8563"), 10));
    QVERIFY_THROWS_EXCEPTION(EInputError, ReadRods(QStringLiteral("8563"), -1));
    QCOMPARE(ReadRods(QStringLiteral("8563"), 0).Product, QStringLiteral("0"));
}

// No application object is created; the tests use only strings and numbers. The .moc include is
// needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestRodReading)
#include "test_rod_reading.moc"
