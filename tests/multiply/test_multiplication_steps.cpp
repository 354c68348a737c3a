/*
 * Checks the sequence of steps in which a multiplication with rods is worked, without drawing
 * anything. MultiplyWithRods gives the readings, TMultiplicationSteps lays them out as one
 * numbered list, and TMultiplicationView tells what is visible at a given number. The steps are
 * compared with results from plain 64-bit arithmetic, the wording and the views with fixed
 * examples. A step number counts through the readings in turn: one step for each rod and one for
 * the index rod, or a single step for a digit 0, then the sum if there are several digits.
 */
#include "multiply/Multiplication.h"
#include "multiply/MultiplicationSteps.h"

#include <QtTest>
#include <cstdint>

namespace {

using TKind = TMultiplicationStep::TKind;

// Fits 64 bits up to an exponent of 19; an exponent of 0 gives 1.
std::uint64_t power10(int exponent) {
    std::uint64_t value = 1;
    while (exponent-- > 0)
        value *= 10;
    return value;
}

// What a reading by one digit must give, by plain arithmetic on a number of at most 18 digits.
struct Arithmetic {
    std::uint64_t number;
    int digits;
    std::uint64_t digit;

    // The carry into place `place` (0 the units) of number x digit.
    std::uint64_t carryInto(int place) const {
        return number % power10(place) * digit / power10(place);
    }
    // The same product, now including the digit at this place: for 8563 x 4 at place 1, 252 / 10 =
    // 25 gives 5.
    std::uint64_t digitAt(int place) const {
        return number % power10(place + 1) * digit / power10(place) % 10;
    }
    QString product() const { return QString::number(number * digit); }
};

} // namespace

class TestMultiplicationSteps : public QObject {
    Q_OBJECT
private slots:
    void stepsFollowTheArithmetic_data();
    void stepsFollowTheArithmetic();
    void stepsInWords_data();
    void stepsInWords();
    void viewShowsTheWorkSoFar();
};

void TestMultiplicationSteps::stepsFollowTheArithmetic_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("multiplier");
    // clang-format off
    QTest::newRow("8563 x 4") << "8563" << "4";
    QTest::newRow("52749 x 47") << "52749" << "47";
    QTest::newRow("leading zeros") << "0052" << "4";
    QTest::newRow("zeros in the multiplier") << "90210" << "3005";
    QTest::newRow("all nines") << "999" << "99";
    QTest::newRow("one rod, one") << "7" << "1";
    QTest::newRow("zero") << "0" << "6";
    // The longest number Arithmetic is good for; a longer one could overflow its products.
    QTest::newRow("18 digits") << "987654321012345678" << "9876";
    // clang-format on
}

// At every step the row read, the digit written, the row reading goes on at and the line
// written so far are those of plain arithmetic; the readings come rightmost multiplier digit
// first, each from the rightmost rod to the index rod, and the sum last.
void TestMultiplicationSteps::stepsFollowTheArithmetic() {
    QFETCH(QString, number);
    QFETCH(QString, multiplier);
    const TMultiplication multiplication = MultiplyWithRods(number, multiplier);
    const TMultiplicationSteps steps(multiplication);
    // The rods are counted from the text, because the value drops leading zeros: 0052 has four
    // rods but the value 52.
    const int rods = int(number.size());
    const std::uint64_t value = number.toULongLong();

    int at = 0;
    for (int shift = 0; shift < multiplier.size(); ++shift) {
        const Arithmetic reading{
            value, rods, std::uint64_t(multiplier[multiplier.size() - 1 - shift].digitValue())};
        const QString product = reading.product();
        // A digit 0 has no box to read, so it takes one step in place of one for each rod and the
        // index rod.
        if (reading.digit == 0) {
            QCOMPARE(steps[at].Kind, TKind::NothingToRead);
            QCOMPARE(steps[at].Reading, shift);
            QCOMPARE(steps[at].Line, QStringLiteral("0"));
            ++at;
            continue;
        }
        for (int place = 0; place < rods; ++place, ++at) {
            const TMultiplicationStep &step = steps[at];
            QCOMPARE(step.Kind, TKind::Rod);
            QCOMPARE(step.Reading, shift);
            QCOMPARE(step.Rod, rods - 1 - place);
            QCOMPARE(std::uint64_t(step.Row), reading.carryInto(place));
            QCOMPARE(std::uint64_t(step.NextRow), reading.carryInto(place + 1));
            // For 0052 x 4 = 208, place 3 is past the product, so Written is -1 and Line stays
            // 208, as right() gives the whole text when asked for more than there is.
            const bool leadingZero = place >= product.size();
            QCOMPARE(step.Written, leadingZero ? -1 : int(reading.digitAt(place)));
            QCOMPARE(step.Line, product.right(place + 1));
        }
        const TMultiplicationStep &index = steps[at++];
        QCOMPARE(index.Kind, TKind::IndexRod);
        QCOMPARE(std::uint64_t(index.Row), reading.carryInto(rods));
        // A carry of 0 would be a leading zero, so it is read but not written.
        QCOMPARE(index.Written, index.Row > 0 ? index.Row : -1);
        QCOMPARE(index.Line, product);
    }
    if (multiplier.size() > 1) {
        QCOMPARE(steps[at].Kind, TKind::Sum);
        // The total of the 18 digit row is beyond 64 bits, so the line is compared with the
        // multiplication's own Product.
        QCOMPARE(steps[at].Line, multiplication.Product);
        ++at;
    }
    // Every step has been accounted for; one too many at the end would show here.
    QCOMPARE(steps.Count(), at);
}

// With four rods a reading takes 5 steps, so in 8563 x 45 step 5 is the first of x 40 and step 9
// its index rod. In 27 x 304 the steps are 0 to 2 for the 4, 3 for the 0, 4 to 6 for the 3, and 7
// for the sum.
void TestMultiplicationSteps::stepsInWords_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("multiplier");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("first rod")
        << "8563" << "4" << 0 << "Rod 3, row 4: write 2, carry to row 1 of rod 6";
    QTest::newRow("a carry in")
        << "8563" << "4" << 1 << "Rod 6, row 4, carry row 1: write 5, carry to row 2 of rod 5";
    QTest::newRow("last rod")
        << "8563" << "4" << 3
        << "Rod 8, row 4, carry row 2: write 4, carry to row 3 of the " "index rod";
    QTest::newRow("index rod")
        << "8563" << "4" << 4 << "Index rod, row 4: carry 3, write 3. 8563 x 4 = 34252";
    QTest::newRow("no carry left")
        << "12" << "3" << 2 << "Index rod, row 3: carry 0, nothing more to write. 12 x 3 " "= 36";
    QTest::newRow("leading zero") << "012"
                                  << "4" << 2
                                  << "Rod 0, row 4, carry row 0: 0 is a leading zero, not "
                                     "written, carry to row 0 of the index rod";
    QTest::newRow("second multiplier digit")
        << "8563" << "45" << 5 << "x 40: Rod 3, row 4: write 2, carry to row 1 of rod 6";
    QTest::newRow("its product")
        << "8563" << "45" << 9 << "x 40: Index rod, row 4: carry 3, write 3. 8563 x 40 = " "342520";
    QTest::newRow("a digit 0")
        << "27" << "304" << 3 << "x 0: the rods have no box for 0; write 0. 27 x 0 = 0";
    QTest::newRow("the sum") << "27" << "304" << 7 << "Add the partial products: 27 x 304 = 8208";
    // clang-format on
}

void TestMultiplicationSteps::stepsInWords() {
    QFETCH(QString, number);
    QFETCH(QString, multiplier);
    QFETCH(int, step);
    QFETCH(QString, text);
    // The multiplication is a temporary that ends with this line, so Text can use only what steps
    // itself holds.
    const TMultiplicationSteps steps(MultiplyWithRods(number, multiplier));
    QCOMPARE(steps.Text(step), text);
}

// A view at a step shows the readings before it whole, its own reading up to it, none after
// it, and the sum only at the sum's step; the whole view shows everything.
void TestMultiplicationSteps::viewShowsTheWorkSoFar() {
    const TMultiplication multiplication = MultiplyWithRods("8563", "45");
    const TMultiplicationSteps steps(multiplication);
    const QString first = multiplication.Readings[0].Product;  // 42815
    const QString second = multiplication.Readings[1].Product; // 34252

    // Without steps there is no current one, and LineOf and PlacesOf hand back the full line and
    // count they are given.
    const TMultiplicationView whole;
    QCOMPARE(whole.LineOf(1, second), second);
    QCOMPARE(whole.PlacesOf(1, 5), 5);
    QVERIFY(whole.SumShown());
    QCOMPARE(whole.Current(), nullptr);

    // Steps 0 to 4 are the first reading, so step 6 is the second rod of the second one: two
    // places read, and 52 written of 34252.
    const TMultiplicationView atSecondRod{&steps, 6};
    QCOMPARE(atSecondRod.LineOf(0, first), first);
    QCOMPARE(atSecondRod.PlacesOf(0, 5), 5);
    QCOMPARE(atSecondRod.LineOf(1, second), QStringLiteral("52"));
    QCOMPARE(atSecondRod.PlacesOf(1, 5), 2);
    QVERIFY(!atSecondRod.SumShown());
    // Compared by address: Current points at the element in steps itself, so steps has to outlive
    // the view.
    QCOMPARE(atSecondRod.Current(), &steps[6]);

    const TMultiplicationView atFirst{&steps, 0};
    QCOMPARE(atFirst.LineOf(1, second), QString());
    QCOMPARE(atFirst.PlacesOf(1, 5), 0);

    const TMultiplicationView atSum{&steps, steps.Count() - 1};
    QVERIFY(atSum.SumShown());
    QCOMPARE(atSum.LineOf(1, second), second);
}

QTEST_MAIN(TestMultiplicationSteps)
#include "test_multiplication_steps.moc"
