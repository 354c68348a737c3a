// Practice problems: the series a seed gives, the settings and their refusals, an answer checked
// digit by digit, and where the reading of a wrong answer begins.
#include "practice/AnswerCheck.h"
#include "practice/PracticeRandom.h"
#include "practice/ProblemReading.h"
#include "practice/Problems.h"

#include <QtTest>

namespace {

// Writes the fields directly, so nothing is checked here; the settings not named keep their
// defaults. A test that wants a refusal has to call Set or Check itself.
TPracticeSettings sizes(TPracticeKind kind, int numberDigits, int byDigits, std::uint32_t seed) {
    TPracticeSettings settings;
    settings.Kind = kind;
    settings.NumberDigits = numberDigits;
    settings.ByDigits = byDigits;
    settings.Seed = seed;
    return settings;
}

// Builds a new TProblemSeries on each call, so every call starts again at the seed. The tests rely
// on this when they compare two calls, or a short series with a longer one.
std::vector<TProblem> series(const TPracticeSettings &settings, int count) {
    TProblemSeries problems(settings);
    std::vector<TProblem> given;
    for (int i = 0; i < count; ++i)
        given.push_back(problems.Next());
    return given;
}

// The problems are compared by their text, such as "4463 x 4", which holds both numbers, so two
// lists are equal only if the same problems come in the same order.
QStringList texts(const std::vector<TProblem> &problems) {
    QStringList list;
    for (const TProblem &problem : problems)
        list << problem.Text();
    return list;
}

// Marks as a string: '^' under each wrong digit, '.' under each right one.
QString marks(const TTypedNumber &number) {
    QString text;
    // Wrong runs in the order the digits were typed, the highest first: 34262 typed for 34252
    // gives "...^.".
    for (bool wrong : number.Wrong)
        text += wrong ? u'^' : u'.';
    return text;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data fills
// the table for the slot of the same name. The class has no fields, so no test depends on what
// another left behind.
class TestPractice : public QObject {
    Q_OBJECT
private slots:
    void randomIsSplitMix64();
    void belowStaysInRangeAndIsEven();
    void problemsHaveTheSizesAsked_data();
    void problemsHaveTheSizesAsked();
    void seriesIsReproducibleAndFixed();
    void seriesRepeatsNothingUntilAllHaveCome();
    void differentProblems_data();
    void differentProblems();
    void settingsRefuseBadValues_data();
    void settingsRefuseBadValues();
    void settingsTakeGoodValues();
    void answersChecked_data();
    void answersChecked();
    void readingStartsAtTheFirstWrongDigit_data();
    void readingStartsAtTheFirstWrongDigit();
};

void TestPractice::randomIsSplitMix64() {
    // The published first outputs of SplitMix64 from the state 0.
    TPracticeRandom random(0);
    // Each call moves the state on, so the three values must be asked for in this order.
    QCOMPARE(random.Next(), 0xE220A8397B1DCDAFu);
    QCOMPARE(random.Next(), 0x6E789E6AA1B965F4u);
    QCOMPARE(random.Next(), 0x06C45D188009454Fu);
}

void TestPractice::belowStaysInRangeAndIsEven() {
    // With a fixed seed the draws are the same in each run, so the bounds below cannot fail by
    // chance now and then.
    TPracticeRandom random(99);
    int counts[3] = {};
    for (int i = 0; i < 30000; ++i) {
        const std::uint64_t value = random.Below(3);
        // This must come before the count: the value is the index into an array of three, and a
        // failed QVERIFY leaves the function.
        QVERIFY(value < 3);
        ++counts[value];
    }
    // 30000 draws over three values should give about 10000 each. The standard deviation is near
    // 82, so a margin of 500 is about six of them: an even generator passes and a skewed one
    // shows.
    for (int count : counts)
        QVERIFY2(count > 9500 && count < 10500, qPrintable(QString::number(count)));
    for (int i = 0; i < 1000; ++i) {
        // Both ends belong to the range of Between, unlike Below, whose bound is left out.
        const int value = random.Between(2, 9);
        QVERIFY(value >= 2 && value <= 9);
    }
    // With a bound of 1 the only value left is 0.
    QCOMPARE(random.Below(1), 0u);
}

void TestPractice::problemsHaveTheSizesAsked_data() {
    // The kind travels through the table as an int and is cast back to TPracticeKind in the test.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("numberDigits");
    QTest::addColumn<int>("byDigits");
    QTest::newRow("4 x 1") << int(TPracticeKind::Multiply) << 4 << 1;
    QTest::newRow("1 x 1") << int(TPracticeKind::Multiply) << 1 << 1;
    QTest::newRow("12 x 4") << int(TPracticeKind::Multiply) << 12 << 4;
    QTest::newRow("5 / 1") << int(TPracticeKind::Divide) << 5 << 1;
    QTest::newRow("1 / 1") << int(TPracticeKind::Divide) << 1 << 1;
    // With equal lengths a number drawn freely could be smaller than its divisor, such as 120 /
    // 450, which would give the quotient 0. This row makes the check of number against operand
    // matter.
    QTest::newRow("3 / 3") << int(TPracticeKind::Divide) << 3 << 3;
    QTest::newRow("12 / 2") << int(TPracticeKind::Divide) << 12 << 2;
}

void TestPractice::problemsHaveTheSizesAsked() {
    QFETCH(int, kind);
    QFETCH(int, numberDigits);
    QFETCH(int, byDigits);
    const TPracticeSettings settings = sizes(TPracticeKind(kind), numberDigits, byDigits, 42);
    for (const TProblem &problem : series(settings, 30)) {
        const QString text = problem.Text();
        QCOMPARE(problem.Number.size(), numberDigits);
        QVERIFY2(problem.Number[0] != u'0', qPrintable(text));
        QCOMPARE(problem.Operand.size(), byDigits);
        // A one-digit operand starts at 2, which leaves out 0 and 1. A longer one needs only a
        // first digit other than 0 to have its full length.
        if (byDigits == 1)
            QVERIFY2(problem.Operand.toInt() >= 2, qPrintable(text));
        else
            QVERIFY2(problem.Operand[0] != u'0', qPrintable(text));
        // 64 bits are enough for the largest row: a 12-digit number times a 4-digit one stays
        // below 10 to the 16th.
        const qlonglong number = problem.Number.toLongLong(),
                        operand = problem.Operand.toLongLong();
        if (problem.Kind == TPracticeKind::Multiply) {
            // QString::number writes no leading zeros, so the answer must have none either.
            QCOMPARE(problem.Answer, QString::number(number * operand));
            QVERIFY(problem.Remainder.isEmpty());
        } else {
            // Never a quotient of all zeros.
            QVERIFY2(number >= operand, qPrintable(text));
            // The remainder of a division that comes out even is the text "0", not an empty one;
            // an empty remainder belongs to multiplication alone.
            QCOMPARE(problem.Answer, QString::number(number / operand));
            QCOMPARE(problem.Remainder, QString::number(number % operand));
        }
    }
}

void TestPractice::seriesIsReproducibleAndFixed() {
    const TPracticeSettings settings = sizes(TPracticeKind::Multiply, 4, 1, 7);
    // Two separate series from equal settings must agree, so nothing but the settings may feed the
    // generator.
    QCOMPARE(texts(series(settings, 25)), texts(series(settings, 25)));
    // The numbers the documented generator gives for this seed, the same on every platform.
    QCOMPARE(texts(series(settings, 3)),
             (QStringList{QStringLiteral("4463 x 4"), QStringLiteral("4825 x 3"),
                          QStringLiteral("2604 x 8")}));
    // The neighbouring seed must lead elsewhere. Whole lists are compared, so a single problem in
    // common does no harm.
    QVERIFY(texts(series(sizes(TPracticeKind::Multiply, 4, 1, 8), 25)) !=
            texts(series(settings, 25)));
}

void TestPractice::seriesRepeatsNothingUntilAllHaveCome() {
    // A one-digit number by a one-digit divisor not above it: 36 problems in all.
    const TPracticeSettings settings = sizes(TPracticeKind::Divide, 1, 1, 5);
    // Divisor 2 takes the numbers 2 to 9, divisor 3 takes 3 to 9, and so on up to 9 / 9: 8 + 7 +
    // ... + 1 = 36. A set of 36 different texts therefore holds each problem once.
    const QStringList first = texts(series(settings, 36));
    QCOMPARE(QSet<QString>(first.begin(), first.end()).size(), 36);
    // Then a new round, itself without repeats.
    const QStringList two = texts(series(settings, 72));
    const QStringList second = two.mid(36);
    QCOMPARE(QSet<QString>(second.begin(), second.end()).size(), 36);
    // Asking for more problems must not change the ones that came before.
    QCOMPARE(two.mid(0, 36), first);

    // There are 90 x 8 = 720 problems of these sizes. 100 independent draws from them would be
    // expected to hold about seven repeated pairs, so passing takes more than luck.
    const QStringList many = texts(series(sizes(TPracticeKind::Multiply, 2, 1, 5), 100));
    QCOMPARE(QSet<QString>(many.begin(), many.end()).size(), 100);
}

void TestPractice::differentProblems_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("numberDigits");
    QTest::addColumn<int>("byDigits");
    // The count needs 64 bits: the row 12 x 4 comes to 8.1 times 10 to the 15th.
    QTest::addColumn<qulonglong>("count");
    const int m = int(TPracticeKind::Multiply), d = int(TPracticeKind::Divide);
    // The numbers 1 to 9 by the operands 2 to 9: 9 x 8 = 72.
    QTest::newRow("1 x 1") << m << 1 << 1 << 72ull;
    QTest::newRow("2 x 2") << m << 2 << 2 << 8100ull;
    QTest::newRow("12 x 4") << m << 12 << 4 << 9ull * 100000000000ull * 9000ull;
    QTest::newRow("1 / 1") << d << 1 << 1 << 36ull;
    // Every two-digit number is above every one-digit divisor, so no pair drops out: 90 x 8 = 720.
    QTest::newRow("2 / 1") << d << 2 << 1 << 720ull;
    QTest::newRow("2 / 2") << d << 2 << 2 << 4095ull; // 90 + 89 + ... + 1
    // No one-digit number reaches a two-digit divisor, so there is nothing to ask, and the count
    // is 0 rather than an error.
    QTest::newRow("1 / 2") << d << 1 << 2 << 0ull;
}

void TestPractice::differentProblems() {
    QFETCH(int, kind);
    QFETCH(int, numberDigits);
    QFETCH(int, byDigits);
    QFETCH(qulonglong, count);
    QCOMPARE(qulonglong(DifferentProblems(TPracticeKind(kind), numberDigits, byDigits)), count);
}

void TestPractice::settingsRefuseBadValues_data() {
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("refusedAs"); // the setting the message names
    QTest::addColumn<QString>("message");
    QTest::newRow("too many digits") << "number-digits" << "13" << "number-digits" << "must be a whole number from 1 to 12, not '13'";
    QTest::newRow("no digits") << "number-digits" << "0" << "number-digits" << "must be a whole number from 1 to 12, not '0'";
    QTest::newRow("not a number") << "problems" << "ten" << "problems" << "must be a whole number from 1 to 100, not 'ten'";
    // The text is not trimmed: a space before a good number is refused, and the message shows it.
    QTest::newRow("spaces") << "problems" << " 5" << "problems" << "must be a whole number from 1 to 100, not ' 5'";
    // This is 2 to the 32nd, one more than the largest seed.
    QTest::newRow("seed above 32 bits") << "seed" << "4294967296" << "seed" << "must be a whole number from 0 to 4294967295, not " "'4294967296'";
    QTest::newRow("negative seed") << "seed" << "-1" << "seed" << "must be a whole number from 0 to 4294967295, not '-1'";
    QTest::newRow("kind") << "kind" << "add" << "kind" << "must be multiply or divide, not 'add'";
    QTest::newRow("answer key") << "answer-key" << "later" << "answer-key" << "must be after, separate or none, not 'later'";
    QTest::newRow("paper") << "paper" << "B5" << "paper" << "The paper must be A4, Letter, Legal, A3 or WIDTHxHEIGHTmm, not " "\"B5\"";
    // The settings together.
    QTest::newRow("divisor of 4 digits") << "by-digits" << "4" << "by-digits" << "must be 1 to 3 for a divisor, not 4";
    QTest::newRow("number shorter than divisor") << "number-digits" << "1" << "number-digits" << "must be at least the divisor's 2 digits, not 1, so that the quotient is not 0";
    // 40 lies within the 1 to 100 allowed for the setting alone, but one-digit numbers by
    // one-digit divisors give only 36 different problems.
    QTest::newRow("more problems than there are") << "problems" << "40" << "problems" << "must be at most 36: there are no more different problems of these sizes, not 40";
    // clang-format on
}

void TestPractice::settingsRefuseBadValues() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, refusedAs);
    QFETCH(QString, message);
    // A division of one-digit numbers by two digits, where the checks together apply.
    TPracticeSettings settings = sizes(TPracticeKind::Divide, 1, 1, 1);
    // The starting settings divide one digit by one digit, where a number of 1 digit is fine. For
    // this row the divisor gets 2 digits and the number 3, a valid pair until Set makes the number
    // shorter than its divisor.
    if (name == QLatin1String("number-digits") && text == QLatin1String("1"))
        settings.ByDigits = 2, settings.NumberDigits = 3;
    const auto &all = PracticeSettings::All;
    const auto row = std::find_if(all.begin(), all.end(), [&](const TPracticeSetting *s) {
        return name == QLatin1String(s->Name);
    });
    // The rows name their setting as text, so a misspelt name must stop here, before the iterator
    // is dereferenced.
    QVERIFY(row != all.end());
    try {
        // Set may refuse the value by itself and Check may refuse it together with the others.
        // Both stand in one try block, so a row passes whichever of them throws.
        settings.Set(**row, text);
        settings.Check();
        // Reached only when neither call threw, which means the bad value was accepted.
        QFAIL("taken");
    } catch (const EPracticeError &error) {
        QCOMPARE(QLatin1String(error.Setting().Name), refusedAs);
        QCOMPARE(error.Message(), message);
    }
}

void TestPractice::settingsTakeGoodValues() {
    namespace P = PracticeSettings;
    TPracticeSettings settings;
    settings.Set(P::Kind, QStringLiteral("divide"));
    settings.Set(P::NumberDigits, QStringLiteral("12"));
    settings.Set(P::ByDigits, QStringLiteral("3"));
    settings.Set(P::Problems, QStringLiteral("100"));
    settings.Set(P::Seed, QStringLiteral("4294967295"));
    settings.Set(P::AnswerKey, QStringLiteral("separate"));
    // Given in lower case on purpose: the name is matched without regard to case and kept as
    // "Letter".
    settings.Set(P::Paper, QStringLiteral("letter"));
    // A switch takes no value, so its text is empty.
    settings.Set(P::Landscape, QString());
    settings.Check();
    QCOMPARE(settings.Kind, TPracticeKind::Divide);
    QCOMPARE(settings.NumberDigits, 12);
    QCOMPARE(settings.ByDigits, 3);
    QCOMPARE(settings.Problems, 100);
    QCOMPARE(settings.Seed, 4294967295u);
    QCOMPARE(settings.AnswerKey, TAnswerKey::Separate);
    QCOMPARE(settings.PaperName, QStringLiteral("Letter"));
    // Letter is 215.9 by 279.4 mm upright; landscape puts the longer side first, as the width.
    QCOMPARE(settings.PageMm(), QSizeF(279.4, 215.9));
    QCOMPARE(settings.Description(),
             QStringLiteral("Division of 12-digit numbers by 3-digit divisors, seed 4294967295"));
    // Every row has a default its own setter takes.
    for (const TPracticeSetting *row : P::All) {
        // New settings for each row, so that each default is checked beside the other defaults and
        // not beside values set by an earlier row.
        TPracticeSettings fresh;
        // Switches and the seed keep their starting value here; Check still runs over them.
        if (row->Unit != TPracticeUnit::Switch && row != &P::Seed)
            fresh.Set(*row, row->DefaultValue());
        fresh.Check();
    }
    QCOMPARE(TPracticeSettings().Description(),
             QStringLiteral("Multiplication of 4-digit numbers by 1-digit multipliers, seed 0"));
}

void TestPractice::answersChecked_data() {
    // clang-format off
    QTest::addColumn<QString>("problem"); // "8563x4" or "8563/4"
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("remainder");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("answerMarks");
    QTest::addColumn<int>("missing");
    QTest::addColumn<QString>("remainderMarks");
    QTest::addColumn<int>("firstWrong"); // a place of the answer, -1 the remainder, -2 none
    QTest::addColumn<QString>("message");
    const int right = int(TAnswerCheck::TResult::Right), wrong = int(TAnswerCheck::TResult::Wrong),
              none = int(TAnswerCheck::TResult::NotAnAnswer);
    // 8563 x 4 = 34252; 8563 / 4 = 2140 remainder 3.
    QTest::newRow("right") << "8563x4" << "34252" << "" << right << "....." << 0 << "" << -2 << "";
    QTest::newRow("right, spaces round it") << "8563x4" << " 34252 " << "" << right << "....." << 0 << "" << -2 << "";
    // The extra 0 has no digit of the product to stand against, but it does not change the value,
    // so it is marked right.
    QTest::newRow("a leading zero is not wrong") << "8563x4" << "034252" << "" << right << "......" << 0 << "" << -2 << "";
    // Places count from the right with the units as 0, so the wrong 6 in 34262 is at place 1.
    QTest::newRow("one digit wrong") << "8563x4" << "34262" << "" << wrong << "...^." << 0 << "" << 1 << "one digit of the product is wrong";
    QTest::newRow("two digits wrong, the lowest read first") << "8563x4" << "44253" << "" << wrong << "^...^" << 0 << "" << 0 << "2 digits of the product are wrong";
    // Typed digits are lined up from the right: 4252 matches the last four of 34252. None is
    // marked, one is missing, and the first wrong place is the empty place 4.
    QTest::newRow("too short") << "8563x4" << "4252" << "" << wrong << "...." << 1 << "" << 4 << "the product has 5 digits, not 4";
    // Lined up from the right, 3425 stands against 4252 and no digit agrees. The message still
    // speaks of the length, which comes before a count of wrong digits.
    QTest::newRow("too short and shifted") << "8563x4" << "3425" << "" << wrong << "^^^^" << 1 << "" << 0 << "the product has 5 digits, not 4";
    // The extra digit is not 0, so it is wrong at place 5, where the product has no digit.
    QTest::newRow("too long") << "8563x4" << "134252" << "" << wrong << "^....." << 0 << "" << 5 << "one digit of the product is wrong";
    QTest::newRow("empty") << "8563x4" << "" << "" << none << "" << 0 << "" << -2 << "Type the product and press Enter.";
    // Spaces round the answer are dropped, but one inside it makes the text no answer, and then
    // nothing is marked.
    QTest::newRow("not digits") << "8563x4" << "34 252" << "" << none << "" << 0 << "" << -2 << "The product may only have the digits 0 to 9; a space is " "not a digit.";
    QTest::newRow("division right") << "8563/4" << "2140" << "3" << right << "...." << 0 << "." << -2 << "";
    QTest::newRow("quotient wrong, the highest read first") << "8563/4" << "2150" << "3" << wrong << "..^." << 0 << "." << 1 << "one digit of the quotient is wrong";
    // Both parts are wrong, but the quotient is read before the remainder, so the reading starts
    // at its place 3.
    QTest::newRow("quotient and remainder wrong") << "8563/4" << "1140" << "2" << wrong << "^..." << 0 << "^" << 3 << "one digit of the quotient is wrong; the remainder is wrong";
    QTest::newRow("remainder wrong") << "8563/4" << "2140" << "1" << wrong << "...." << 0 << "^" << -1 << "the remainder is wrong";
    // 4 x 2139 + 7 = 8563, so the sum comes out although the division was stopped too early. The
    // message gives the rule that was broken instead of just calling the remainder wrong.
    QTest::newRow("remainder too large") << "8563/4" << "2139" << "7" << wrong << "..^^" << 0 << "^" << 1 << "2 digits of the quotient are wrong; a remainder must be less than the divisor 4";
    // A missing remainder leaves the whole answer unchecked: even the correct quotient gets no
    // marks.
    QTest::newRow("remainder empty") << "8563/4" << "2140" << "" << none << "" << 0 << "" << -2 << "Type the remainder and press Enter.";
    QTest::newRow("remainder 0 with a leading zero") << "8000/4" << "2000" << "00" << right << "...." << 0 << ".." << -2 << "";
    // clang-format on
}

void TestPractice::answersChecked() {
    QFETCH(QString, problem);
    QFETCH(QString, answer);
    QFETCH(QString, remainder);
    QFETCH(int, result);
    QFETCH(QString, answerMarks);
    QFETCH(int, missing);
    QFETCH(QString, remainderMarks);
    QFETCH(int, firstWrong);
    QFETCH(QString, message);
    const bool division = problem.contains(u'/');
    const QStringList parts = problem.split(division ? u'/' : u'x');
    // The answer to check against is worked out from the two numbers, so the table holds only what
    // was typed and what is expected.
    const TProblem worked = TProblem::Of(division ? TPracticeKind::Divide : TPracticeKind::Multiply,
                                         parts[0], parts[1]);
    const TAnswerCheck check = CheckAnswer(worked, answer, remainder);
    QCOMPARE(int(check.Result), result);
    QCOMPARE(check.Message, message);
    QCOMPARE(marks(check.Answer), answerMarks);
    QCOMPARE(check.Answer.Missing, missing);
    QCOMPARE(marks(check.Remainder), remainderMarks);
    // Folds the optional place into the one number the table uses. The test for none comes first,
    // because the other two look inside it.
    const int first = !check.FirstWrong               ? -2
                      : check.FirstWrong->InRemainder ? -1
                                                      : check.FirstWrong->Place;
    QCOMPARE(first, firstWrong);
    // The window puts the cursor where the refused text is: in the remainder's field for its
    // refusals alone.
    QCOMPARE(check.RemainderNotAnAnswer,
             check.Result == TAnswerCheck::TResult::NotAnAnswer && message.contains("remainder"));
}

void TestPractice::readingStartsAtTheFirstWrongDigit_data() {
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<int>("place"); // -1 the remainder
    QTest::addColumn<QString>("stepText");
    // 8563 x 4: rods 3, 6, 5, 8 from the right, then the index rod writes the 3 of 34252.
    QTest::newRow("units") << "8563x4" << 0 << "Rod 3, row 4: write 2, carry to row 1 of rod 6";
    // The tens gave 6 x 4 + 1 = 25, so 2 is carried in; 5 x 4 + 2 = 22 writes 2 and carries 2
    // again.
    QTest::newRow("hundreds") << "8563x4" << 2 << "Rod 5, row 4, carry row 2: write 2, carry to " "row 2 of rod 8";
    QTest::newRow("the carry on the index rod") << "8563x4" << 4 << "Index rod, row 4: carry 3, write 3. 8563 x 4 = 34252";
    // 52749 x 47: the partial product x 7 is read first; its places come first.
    QTest::newRow("long, units") << "52749x47" << 0 << "x 7: Rod 9, row 7: write 3, carry to row 6 of rod 4";
    // 52749 x 7 = 369243 has only the places 0 to 5. Place 6 of the product first turns up in the
    // partial product x 40, so the reading starts there.
    QTest::newRow("long, past the first partial product") << "52749x47" << 6 << "x 40: Index rod, row 4: carry 2, write 2. 52749 x 40 = 2109960";
    // 8563 / 4 on the rulers, from the left: 2140 remainder 3.
    QTest::newRow("rulers, first digit") << "8563/4" << 3 << "Ruler 8, box 4, row 0: write 2, the mark leads to row 0 of ruler 5";
    // The hundreds left 5 - 4 = 1, which is the row here; 16 / 4 = 4 with nothing over leads to
    // row 0.
    QTest::newRow("rulers, tens") << "8563/4" << 1 << "Ruler 6, box 4, row 1: write 4, the mark leads to row 0 of " "ruler 3";
    QTest::newRow("rulers, remainder") << "8563/4" << -1 << "Remainder ruler, box 4, row 3: the remainder is 3. 8563 / 4 = 2140 " "remainder 3";
    // 123456 / 47 = 2626 remainder 34, by long division.
    QTest::newRow("long division, first digit") << "123456/47" << 3 << "47 goes into 123 2 times: write 2; 123 - 94 = 29, bring down 4";
    QTest::newRow("long division, units") << "123456/47" << 0 << "47 goes into 316 6 times: write 6; 316 - 282 = 34";
    // The same step as for the units: in long division the last subtraction already gives the
    // remainder, while the rulers have a step of their own for it.
    QTest::newRow("long division, remainder") << "123456/47" << -1 << "47 goes into 316 6 times: write 6; 316 - 282 = 34";
    // clang-format on
}

void TestPractice::readingStartsAtTheFirstWrongDigit() {
    QFETCH(QString, problem);
    QFETCH(int, place);
    QFETCH(QString, stepText);
    const bool division = problem.contains(u'/');
    const QStringList parts = problem.split(division ? u'/' : u'x');
    const TProblemReading reading(
        TProblem::Of(division ? TPracticeKind::Divide : TPracticeKind::Multiply, parts[0],
                     parts[1]),
        TWorkedMeasures{});
    // The table's -1 becomes the flag for the remainder, and the place is raised to 0 so that no
    // negative place is passed on.
    const int step = reading.StartStep({place < 0, std::max(place, 0)});
    // The step must be known to exist before its text is asked for.
    QVERIFY(step >= 0 && step < reading.StepCount());
    QCOMPARE(reading.StepText(step), stepText);
}

// Supplies main. The moc file is included after it because the class with Q_OBJECT is declared in
// this source file and not in a header.
QTEST_MAIN(TestPractice)
#include "test_practice.moc"
